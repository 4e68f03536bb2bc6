/*
 * Gives each layer the view's size and corner placement when constructed.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"

namespace engine {

Layer::Layer() {
    Node::setSize(viewSize());
    placeByCorner();
}

} // namespace engine

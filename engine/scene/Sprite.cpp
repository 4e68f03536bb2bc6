/*
 * Looks a picture up by name, lends the node its size, and draws it in the middle of the node's
 * box.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

Ref<Sprite> Sprite::create(std::string_view frameName, Vec2 position) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setFrame(frameName);
    sprite->setPosition(position);
    return sprite;
}

void Sprite::setFrame(std::string_view name) {
    frame = assets().frame(name);
    if (frame && !hasOwnSize)
        Node::setSize(frame->size);
}

void Sprite::setSize(Size newSize) {
    // setFrame calls Node::setSize directly, so taking on a frame's size does not set this flag.
    hasOwnSize = true;
    Node::setSize(newSize);
}

void Sprite::draw(DrawList& list, const Transform& toView, float alpha) const {
    if (frame)
        list.add(*frame, size().centre(), toView, {color(), alpha});
}

} // namespace engine

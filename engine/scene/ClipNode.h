#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only within the bounds of a stencil, a child that is never drawn but can run actions.
class ClipNode : public Node {
public:
    static Ref<ClipNode> create(Ref<Node> stencil) {
        auto node = std::make_shared<ClipNode>();
        stencil->setVisible(false);
        node->addChild(stencil);
        node->stencilNode = std::move(stencil);
        return node;
    }

    std::optional<Rect> clipBox() const override { return stencilNode->boundingBox(); }

private:
    Ref<Node> stencilNode;
};

} // namespace engine

#include "shell/ui/RuneClass.h"

#include "engine/scene/ClipNode.h"

#include <algorithm>

Ref<RuneClass> RuneClass::create(const Look& look, Vec2 position) {
    auto bar = std::make_shared<RuneClass>();
    bar->setFrame(look.background);
    bar->setSize(look.size);
    bar->setPosition(position);
    bar->type = look.direction;

    // The stencil is pinned at the edge where the filling starts, so scaling it uncovers the fill from there.
    const Vec2 pin =
        look.direction == Fills::Upwards ? Vec2{0.5f, 0} : Vec2{look.direction == Fills::ToTheRight ? 0 : 1, 0.5f};
    const Ref<Sprite> stencil = Sprite::create(look.stencil);
    stencil->setAnchor(pin);
    stencil->setPosition({(pin.x - 0.5f) * stencil->size().width, (pin.y - 0.5f) * stencil->size().height});
    bar->stencil = stencil.get();

    Node* window = bar->addChild(engine::ClipNode::create(stencil), 10);
    window->setPosition(look.size.centre());
    window->addChild(Sprite::create(look.fill));
    return bar;
}

void RuneClass::setValue(int newValue) {
    value = newValue;
    if (max <= 0)
        return;
    value = std::clamp(value, 0, max);
    growTo(static_cast<float>(value) / static_cast<float>(max), 0.5f, [] {});
}

void RuneClass::setEmpty() {
    stencil->stopActions();
    stencil->setScale(stencilScale(0));
}

void RuneClass::growTo(float share, float seconds, std::function<void()> then) {
    stencil->stopActions();
    stencil->run({scaleTo(seconds, stencilScale(share)), call(std::move(then))});
}

float RuneClass::shownShare() const {
    return type == Fills::Upwards ? stencil->scale().y : stencil->scale().x;
}

Vec2 RuneClass::stencilScale(float share) const {
    return type == Fills::Upwards ? Vec2{1, share} : Vec2{share, 1};
}

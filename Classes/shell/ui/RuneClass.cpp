#include "shell/ui/RuneClass.h"

#include "engine/scene/ClipNode.h"

#include <algorithm>
#include <cmath>

namespace {

// Bars are laid out on whole units, so an odd length leaves its spare half unit on the far side of the middle.
Vec2 wholeHalf(Size size) {
    return {std::floor(std::trunc(size.width) / 2), std::floor(std::trunc(size.height) / 2)};
}

} // namespace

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
    const Vec2 stencilHalf = wholeHalf(stencil->size());
    stencil->setPosition({(2 * pin.x - 1) * stencilHalf.x, (2 * pin.y - 1) * stencilHalf.y});
    bar->stencil = stencil.get();

    Node* window = bar->addChild(engine::ClipNode::create(stencil), 10);
    window->setPosition(wholeHalf(look.size));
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

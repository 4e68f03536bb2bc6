/*
 * Picks the picture for the button's present state and turns a touch into a call of its callback.
 * beginTouch sets held and pressed, moveTouch updates pressed as the finger leaves and returns,
 * and endTouch fires or not before letting go. A Menu steps in through takesTouches, which looks
 * at the button's direct parent.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

Ref<Button> Button::create(std::string_view normalFrame, Vec2 position, Callback callback) {
    auto button = std::make_shared<Button>();
    button->setNormalFrame(normalFrame);
    button->setPosition(position);
    button->setCallback(std::move(callback));
    return button;
}

void Button::setNormalFrame(std::string_view name) {
    normal = assets().frame(name);
    if (normal)
        setSize(normal->size);
}

void Button::setSelectedFrame(std::string_view name) {
    selected = assets().frame(name);
}

void Button::setDisabledFrame(std::string_view name) {
    disabled = assets().frame(name);
}

std::string_view Button::frameName() const {
    const Frame* frame = shownFrame();
    return frame ? frame->name : std::string_view();
}

const Frame* Button::shownFrame() const {
    if (!isEnabled() && disabled)
        return disabled.get();
    return pressed && selected ? selected.get() : normal.get();
}

bool Button::takesTouches() const {
    const auto* group = dynamic_cast<const Menu*>(parent());
    return isEnabled() && (!group || group->isEnabled());
}

void Button::beginTouch(Vec2) {
    held = pressed = true;
}

void Button::moveTouch(Vec2 point) {
    pressed = held && covers(point);
}

void Button::endTouch(Vec2 point) {
    // Tested before cancelTouch, which clears held. The callback runs last, so it finds the button
    // already released.
    const bool fires = held && isShown() && covers(point);
    cancelTouch();
    // A copy, since the callback may replace itself.
    if (const Callback action = callback; fires && action)
        action();
}

void Button::cancelTouch() {
    held = pressed = false;
}

void Button::draw(DrawList& list, const Transform& toView, float alpha) const {
    constexpr Color darkened{190, 190, 190};
    const Frame* frame = shownFrame();
    // The darkening takes the place of the node's colour, and a selected picture is drawn without
    // it.
    if (frame)
        list.add(*frame, size().centre(), toView, {pressed && frame == normal.get() ? darkened : color(), alpha});
}

Menu::Menu() {
    Node::setSize(viewSize());
    placeByCorner();
}

void Menu::setEnabled(bool flag) {
    enabled = flag;
    if (enabled)
        return;
    for (const Ref<Node>& child : children()) {
        // endTouch does not ask takesTouches again, so a button held at this moment would
        // otherwise still fire when the finger lifts.
        if (auto* button = dynamic_cast<Button*>(child.get()))
            button->cancelTouch();
    }
}

} // namespace engine

#include "desktop/TestBox.h"

namespace desktop {

namespace {

constexpr std::string_view closedLine = "desktop host: the box is closed";

// Hears the keys in place of the screens under the box.
class KeyHolder : public Layer {
public:
    explicit KeyHolder(std::function<void()> onBack) : back(std::move(onBack)) {
        setKeyEnabled(true);
        setHoldsKeys(true);
    }

    void onKeyReleased(engine::Key key) override {
        if (key == engine::Key::Back)
            back();
    }

private:
    std::function<void()> back;
};

} // namespace

TestBox::TestBox(PlayerClass& state, std::string_view question, std::function<void()> onConfirmed)
    : Popup(forms::small, closedLine), confirmed(std::move(onConfirmed)) {
    player = &state;
    // A finger already on the screen under it would otherwise still press what it is on.
    engine::Engine::current().input().cancelAllTouches();
    addShield(*this);
    addChild(std::make_shared<KeyHolder>(bind(&Popup::menuCloseCallback)));
    addLabel(*form, question, {207.5f, 165}, {.z = 600, .lineWidth = 430, .room = {0, 120}});
    addButton(Text::Confirm, {145, 40}, &TestBox::menuConfirmCallback);
    addButton(Text::Cancel, {280, 40}, &Popup::menuCloseCallback);
    open();
}

void TestBox::menuConfirmCallback() {
    if (const auto report = std::exchange(confirmed, {}))
        report();
    menuCloseCallback();
}

} // namespace desktop

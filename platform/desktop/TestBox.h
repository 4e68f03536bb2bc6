#pragma once

#include "shell/ui/Popup.h"

namespace desktop {

// The question that a test purchase, share or invitation asks before it counts, as a small popup of the game's own,
// in the player's language. It goes over whatever screen is shown and takes every tap and key while it is open, and
// the game goes on under it. Only its confirm button answers; its cancel button and the Escape key say nothing.
class TestBox : public Popup {
public:
    static Ref<TestBox> create(PlayerClass& state, std::string_view question, std::function<void()> onConfirmed) {
        return std::make_shared<TestBox>(state, question, std::move(onConfirmed));
    }

    TestBox(PlayerClass& state, std::string_view question, std::function<void()> onConfirmed);

private:
    void menuConfirmCallback();
    // Nothing owns it but the scene.
    void closefinish() override { removeFromParent(); }

    std::function<void()> confirmed;
};

} // namespace desktop

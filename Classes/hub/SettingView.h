#pragma once

#include "shell/ui/HubPopup.h"

// The settings: the player's name, music and effects, and the way back to the title screen.
class SettingView : public HubPopup {
public:
    static Ref<SettingView> create() { return std::make_shared<SettingView>(); }

    SettingView() : HubPopup(Command::Settings, forms::small, farewells::form, usualMenuTag, 0) {}

    void setPlayer(PlayerClass* state);

private:
    Button* addCheckBox(Text name, int y, bool on, void (SettingView::*handler)());
    // Flips a setting, applies it at once and has it saved.
    void toggle(Button& box, bool& setting, void (*apply)(bool));

    void menuChangeNameCallback();
    void menuNap1Callback();
    void menuSoundCallback();
    void menuSoundEffCallback();

    Button* musicBox = nullptr;
    Button* effectsBox = nullptr;
};

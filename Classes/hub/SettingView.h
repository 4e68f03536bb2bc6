#pragma once

#include "shell/ui/HubPopup.h"

// The settings: the player's name, music and effects, and the way back to the title screen.
class SettingView : public HubPopup {
public:
    static Ref<SettingView> create() { return std::make_shared<SettingView>(); }

    SettingView() : HubPopup(Command::Settings, forms::small, farewells::form) {}

    void setPlayer(PlayerClass* state);

private:
    // A check box that flips a setting, applies it at once and has it saved.
    void addSwitch(Text name, int y, bool& setting, void (*apply)(bool));
};

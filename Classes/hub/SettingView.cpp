/*
 * Shows the settings and changes them on the player's state directly. The two boxes are plain
 * buttons whose picture stands for a setting, and both go through toggle. Leaving for the name
 * popup or the title screen is left to the hub, which gets Command::Settings with the chosen exit.
 */
#include "hub/SettingView.h"

#include "shell/ui/Sounds.h"

namespace {

std::string_view checkBox(bool on) {
    return on ? "checkbox_on.png" : "checkbox_off.png";
}

} // namespace

void SettingView::setPlayer(PlayerClass* state) {
    player = state;
    showBanner();
    addTitle(Text::SettingsTitle, 250);
    addLabel(*form, player->profile->name, {80, 200}, {.edge = Edge::Left, .tag = 1, .room = {145, 0}});

    makeCompact(*addButton(Text::ChangeName, {280, 200}, &SettingView::menuChangeNameCallback));
    addButton(Text::BackToTitle, {150, 40}, &SettingView::menuNap1Callback);
    addButton(Text::Cancel, {275, 40}, &Popup::menuCloseCallback);
    // The pictures start from the same two flags that toggle flips later, so box and setting begin
    // in step.
    musicBox = addCheckBox(Text::Music, 140, player->sound, &SettingView::menuSoundCallback);
    effectsBox = addCheckBox(Text::Effects, 90, player->soundeff, &SettingView::menuSoundEffCallback);
    addCloseButton();
    open();
}

Button* SettingView::addCheckBox(Text name, int y, bool on, void (SettingView::*handler)()) {
    addLabel(*form, text(name), {150, y + 5}, {.edge = Edge::Left});
    return addButton(checkBox(on), {100, y}, handler);
}

// The setting is a reference into the player's state, so the new value is already there when
// SaveSettings is sent. The handler passed to apply gets the flipped value too.
void SettingView::toggle(Button& box, bool& setting, void (*apply)(bool)) {
    setting = !setting;
    apply(setting);
    box.setNormalFrame(checkBox(setting));
    send(Command::SaveSettings);
}

void SettingView::menuChangeNameCallback() {
    send(Command::Settings, SettingsExit::ToPlayerName);
}

void SettingView::menuNap1Callback() {
    setEnable(false);
    send(Command::Settings, SettingsExit::ToTitle);
}

void SettingView::menuSoundCallback() {
    toggle(*musicBox, player->sound, sounds::switchMusic);
}

void SettingView::menuSoundEffCallback() {
    toggle(*effectsBox, player->soundeff, sounds::switchEffects);
}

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

    Button* rename =
        addButton(Text::ChangeName, {280, 200}, [this] { send(Command::Settings, SettingsExit::ToPlayerName); });
    makeCompact(*rename);
    addButton(Text::BackToTitle, {150, 40}, [this] {
        setEnable(false);
        send(Command::Settings, SettingsExit::ToTitle);
    });
    addButton(Text::Cancel, {275, 40}, &Popup::menuCloseCallback);
    addSwitch(Text::Music, 140, player->sound, sounds::switchMusic);
    addSwitch(Text::Effects, 90, player->soundeff, sounds::switchEffects);
    addCloseButton();
    open();
}

void SettingView::addSwitch(Text name, int y, bool& setting, void (*apply)(bool)) {
    addLabel(*form, text(name), {150, y + 5}, {.edge = Edge::Left});
    Button* box = addButton(checkBox(setting), {100, y}, Button::Callback{});
    box->setCallback([this, box, &setting, apply] {
        setting = !setting;
        apply(setting);
        box->setNormalFrame(checkBox(setting));
        send(Command::SaveSettings);
    });
}

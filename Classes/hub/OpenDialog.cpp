/*
 * Shows a message and hands a confirmed question back to the listener, together with the type and
 * value that setItem stored.
 */
#include "hub/OpenDialog.h"

void OpenDialog::setPlayer(PlayerClass* state) {
    player = state;
    showBanner(&InterfaceJNI::addAds2);
}

void OpenDialog::setItem(DialogType newType, int newValue, std::string_view message, bool two) {
    type = newType;
    value = newValue;
    addShield(*form);
    addLabel(*form, message, {207.5f, 165}, {.z = 600, .tag = 14, .lineWidth = 430, .room = {0, 120}});
    if (two) {
        addButton(Text::Confirm, {145, 40}, &OpenDialog::menuNap1Callback);
        addButton(Text::Cancel, {280, 40}, &Popup::menuCloseCallback);
    } else {
        // With a single button, Confirm merely closes: buttonDelegate is reached from the
        // two-button form alone.
        addButton(Text::Confirm, {212.5f, 40}, &Popup::menuCloseCallback);
    }
    open();
}

void OpenDialog::menuNap1Callback() {
    setEnable(false);
    listener->buttonDelegate(type, value);
}

#pragma once

#include "shell/ui/Popup.h"

// The confirm dialog: a message with one button, or a question with two.
class OpenDialog : public Popup {
public:
    static Ref<OpenDialog> create() { return std::make_shared<OpenDialog>(); }

    OpenDialog() : Popup(forms::small, farewells::form, 110, 150) {}

    void setDialogDelegate(DialogDelegate* hub) { listener = hub; }
    void setPlayer(PlayerClass* state);
    void setItem(DialogType newType, int newValue, std::string_view message, bool two);

private:
    void menuNap1Callback();
    void closefinish() override { listener->closeDelegate(type); }

    DialogDelegate* listener = nullptr;
    DialogType type = DialogType::Message;
    int value = 0;
};

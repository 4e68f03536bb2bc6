#pragma once

#include "shell/ui/HubPopup.h"

// Names the profile: the first time for free, and after that for money.
class OpenName : public HubPopup {
public:
    static Ref<OpenName> create() { return std::make_shared<OpenName>(); }

    OpenName() : HubPopup(Command::PlayerName, forms::small, farewells::form, 110, 0) {}

    void setPlayer(PlayerClass* state);
    void dialogConfirmed() override { sendChangeName(); }

private:
    void openList();
    void menuNap1Callback();
    bool checkName(const std::string& name);
    void sendChangeName();
    int price() const;

    EditBox* nameBox = nullptr;
    Label* message = nullptr;
    std::string checkedName; // what the dialog is asking about
};

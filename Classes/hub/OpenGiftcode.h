#pragma once

#include "shell/ui/HubPopup.h"

// Redeems a gift code. The hub offers it until that has been done once.
class OpenGiftcode : public HubPopup {
public:
    static Ref<OpenGiftcode> create() { return std::make_shared<OpenGiftcode>(); }

    OpenGiftcode() : HubPopup(Command::GiftCode, forms::small, "remove input giftcode game", 110, 0) {}

    void setPlayer(PlayerClass* state);

private:
    void openList();
    void menuNap1Callback();
    void menuGuideCallback();
    // Empties the box and says so when it is neither of the codes.
    bool checkName(const std::string& code);

    EditBox* codeBox = nullptr;
};

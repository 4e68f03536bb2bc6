#pragma once

#include "shell/ui/HubPopup.h"

// The card form: the player picks a network and types a scratch card's PIN and serial, and the gateway says what the
// card is worth. The owner hears OkNap(card type, value in VND), or a message.
class OpenGoldNapthe : public ChildForm {
public:
    static Ref<OpenGoldNapthe> create() { return std::make_shared<OpenGoldNapthe>(); }

    OpenGoldNapthe() : ChildForm(forms::tall, {}, 110, 0) {}

    void setPlayer(PlayerClass* state);
    // Shows the card package with that index.
    void setValue(int index);

private:
    void openList();
    void openNap(int type);
    void menuNap1Callback();
    // Empties the box and complains unless its text could be a card's.
    bool checkName(EditBox& box, Text complaint);
    void checkNap(std::string_view pin, std::string_view serial);
    void ClientExec(engine::HttpRequest request);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void report(std::string_view replyText);

    int cardType = 0; // from 1
    std::vector<Button*> typeButtons;
    Label* tip = nullptr;
    EditBox* pinBox = nullptr;
    EditBox* serialBox = nullptr;
};

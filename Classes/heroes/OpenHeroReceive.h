#pragma once

#include "heroes/Recruiting.h"
#include "shell/ui/ControlObject.h"
#include "shell/ui/HubPopup.h"

// The board on which a draw's cards are turned over. They are the player's, and saved, before the first is seen.
class OpenHeroReceive : public HubPopup {
public:
    static constexpr int cardMenuTag = 20;

    static Ref<OpenHeroReceive> create() { return std::make_shared<OpenHeroReceive>(); }

    OpenHeroReceive() : HubPopup(Command::Reveal, forms::none, farewells::view, 22) {}

    void setPlayer(PlayerClass* state);
    // Makes a draw that has been paid for, and deals a card for each pick, face down.
    void receiveOpenHero(DrawKind kind);

private:
    void setHeroOpen(Menu& board, const Pick& pick);
    void setHeroView(ControlObject& card, float seconds);
    void menuHeroCallback(ControlObject& card);
    void menuOpenCallback();
    void updateButtons();

    Button* revealButton = nullptr;
    Button* closeButton = nullptr;
    std::vector<ControlObject*> cards; // a card's amount is the copies of its own pick
};

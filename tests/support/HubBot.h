#pragma once

#include "support/GameDriver.h"

// What a player bothers with between battles. Switching one off shows how much it matters.
struct Habits {
    bool recruits = true;
    bool equips = true;
    bool builds = true;
};

// Does the rounds of the hub as a player who never pays. It looks at the state, but acts by touches alone. Each
// errand starts and ends at the hub, with no popup open.
class HubBot {
public:
    explicit HubBot(GameDriver& driver, Habits kept = {}) : game(driver), habits(kept) {}

    // Once each time the game is opened: whatever the clock has brought.
    void doDailyRound();
    // Before each battle. Items are dear, so they are bought and packed only for a stage that has been lost.
    void prepare(bool withItems);

private:
    void claimQuests();
    void redeemGift();
    void dig();
    void recruit();
    void build(int buildingId, int wantedLevel);
    void train();
    void shop(int mostUnits);
    void packItems();
    void pickTeam();
    void equip();

    void clickSlot(int menuTag, int recordId);
    void clickRow(int rowId);
    void closePopup() { game.click("close.png"); }

    GameDriver& game;
    Habits habits;
};

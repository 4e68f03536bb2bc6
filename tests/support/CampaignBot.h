#pragma once

#include "support/BattleBot.h"
#include "support/HubBot.h"

// Plays the campaign as someone who opens the game three times a day, for four battles each time, and never pays.
// The clock jumps over the hours in between; all else is done by touches.
class CampaignBot {
public:
    explicit CampaignBot(GameDriver& driver, Hands hands = Hands::practised(), Habits habits = {})
        : game(driver), hub(driver, habits), battles(driver, hands) {}

    // From the hub, through one battle and back.
    void playNext();
    // Gives false if the stage is still not won when the count of battles reaches the limit.
    bool playUntilCleared(int stage, int battleLimit);

    int fought = 0;
    int lost = 0;

private:
    GameDriver& game;
    HubBot hub;
    BattleBot battles;
    int defeatsHere = 0; // at the highest stage unlocked
    int retreat = 0;     // how many worlds it has fallen back, to gather cards and gold
};

#pragma once

#include "shell/state/PlayerClass.h"

// The leaderboard is not online: its rows are bots, which this names on a first start and moves on at later ones.
class RankClass {
public:
    // Fills the player's `ranks`. The bot names and the heroes must have been loaded.
    void setPlayer(PlayerClass* state);

    // A row is listed with this much less combat power than its file holds, for the gaps in its team.
    static int handicap(const RankObject& row);

private:
    void fill(RankObject& row);
    void age(RankObject& row);
    void drawTeam(RankObject& row);

    void addNameId();
    int getNameId();
    void addHeroId();
    int getHeroId();

    std::vector<int> namePool; // positions in the list of bot names
    std::vector<int> heroPool;
    PlayerClass* player = nullptr;
};

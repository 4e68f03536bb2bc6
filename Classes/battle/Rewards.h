// What a battle that has been fought to its end gives the player.
#pragma once

#include "shell/state/PlayerClass.h"

struct Rewards {
    struct Cards {
        const HeroObjectOpen* hero = nullptr; // null where the world names a hero that does not exist
        int count = 0;
    };
    struct Veteran {
        const HeroObjectOpen* hero = nullptr;
        bool levelledUp = false;
    };

    int piece = 0; // of the collection, or 0
    std::array<Cards, 5> cards;
    bool levelledUp = false;
    std::vector<Veteran> veterans; // the heroes that gained experience
};

// Changes the records by the tallies of the battle, won or lost, and tells what was gained. It saves nothing.
Rewards grantRewards(PlayerClass& player);
// The quests that this result fulfils, at the level that the profile has after it.
std::vector<int> questsFulfilled(int stage, bool won, int level);

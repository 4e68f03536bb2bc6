#pragma once

#include "battle/play.h"
#include "support/GameDriver.h"

#include <algorithm>

// Plays a battle with the mouse, by one simple rule: every card that can be paid for goes to the lane where the
// enemies most outnumber the heroes. It is meant to keep a battle busy, not to play it well.
class Skirmisher {
public:
    explicit Skirmisher(GameDriver& driver) : game(driver), battle(driver.the<play>()) {}

    void playSecond() {
        game.wait(1);
        if (battle.isOver() || battle.field().enemies.empty())
            return;
        for (const auto* hand : {&battle.hand().heroCards, &battle.hand().itemCards}) {
            if (!hand->empty())
                game.drag(hand->front()->position(), freeStandIn(weakestLane()));
        }
    }

    void playToTheEnd() {
        while (!battle.isOver())
            playSecond();
    }

private:
    int weakestLane() const {
        std::array<int, laneCount> balance{};
        for (const MapObject* unit : battle.field().units)
            ++balance[unit->lane];
        for (const MapObject* enemy : battle.field().enemies)
            balance[enemy->lane] -= standsPerLane;
        return static_cast<int>(std::ranges::min_element(balance) - balance.begin());
    }

    // Or the foremost, if none is free.
    Vec2 freeStandIn(int lane) const {
        int index = lane * standsPerLane;
        while (index % standsPerLane < standsPerLane - 1 && battle.hand().getField(index)->occupant != 0)
            ++index;
        return battle.hand().getField(index)->position();
    }

    GameDriver& game;
    const play& battle;
};

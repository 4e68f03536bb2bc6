#pragma once

#include "battle/play.h"
#include "support/GameDriver.h"

#include <random>

// How well a player handles the cards.
struct Hands {
    float secondsPerMove;
    double slipChance; // that a card is dropped on any stand at all

    static constexpr Hands practised() { return {1, 0}; }
    static constexpr Hands newcomer() { return {4, 0.3}; }
};

// Plays battles as a sensible player would. It looks at the field, but acts by touches alone.
class BattleBot {
public:
    explicit BattleBot(GameDriver& driver, Hands skill = Hands::practised(), std::uint32_t seed = 1)
        : game(driver), hands(skill), slips(seed) {}

    // From the hub to an unlocked stage, through its battle and back to the hub. Gives true for a win.
    bool playStage(int stage);

    // The three parts of that.
    void enter(int stage);
    bool fight();
    void leave();
    // One turn of a fight: at most one card, and the time that the hands take over it.
    void playTurn();

private:
    using Card = ControlHeroObjectView;

    void makeMove(const play& battle);
    bool tryCard(const play& battle, const Card& card);

    GameDriver& game;
    Hands hands;
    std::mt19937 slips; // its own, so as to leave the game's draws alone
};

// The running values of a battle, and their pictures.
#pragma once

#include "battle/BattleControl.h"
#include "battle/BattleRules.h"
#include "shell/ui/RuneClass.h"

// The lives. Every enemy that gets past the left edge takes one.
class ControlHeartPlay : public BattleControl {
public:
    void addHeartControl(Node& screen);
    void updateHeart();

    int lives() const { return static_cast<int>(hearts.size()); }

private:
    std::vector<Sprite*> hearts; // the full ones
};

// The MP that pays for cards: bowls of rice, to the player.
class ControlMpPlay : public BattleControl {
public:
    void addMpControl(Node& screen);
    void updateMp(int delta);

    int mp() const { return amount; }

private:
    void showAmount();

    Node* host = nullptr;
    Label* mpLabel = nullptr;
    std::vector<Sprite*> pips;
    int amount = 0;
};

// The share of the enemies killed, the star grade that it earns, and the tip about the hero being dragged.
class ControlStarPlay : public BattleControl {
public:
    void addStarControl(Node& screen);
    // Counts one kill.
    void updateScore();
    // 0 hides it.
    void updateTip(int heroId);

private:
    Sprite* gradePicture = nullptr;
    RuneClass* killBar = nullptr;
    Sprite* tipPanel = nullptr;
    Label* tipLabel = nullptr;
};

#pragma once

#include "battle/ControlViewPlay.h"

// Draws the enemies of a stage, the "monsters", and sends one of them in every few seconds.
class ControlMonterPlay : public BattleControl {
public:
    void setView(ControlViewPlay* reserves) { view = reserves; }
    void addMonterControl();
    // Once a second.
    void updateMonterTime();

private:
    ControlViewPlay* view = nullptr;
    int spawnTimer = 5;
};

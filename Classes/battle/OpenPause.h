#pragma once

#include "battle/BattlePopup.h"

// Holds the battle, explains its rules, and offers to go on or to give up.
class OpenPause : public BattlePopup {
public:
    static Ref<OpenPause> create() { return std::make_shared<OpenPause>(); }

    OpenPause() : BattlePopup(forms::none, farewells::view) {}

    void setPlayer(PlayerClass* state);

private:
    void menuExitCallback();
    void closefinish() override { send(BattleOp::PauseChoice, choice); }

    int choice = pauseChoice::resume;
};

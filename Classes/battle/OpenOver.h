#pragma once

#include "battle/BattlePopup.h"
#include "battle/Rewards.h"

// The result of a battle. By the time it shows, the rewards have been granted and saved.
class OpenOver : public BattlePopup {
public:
    static Ref<OpenOver> create() { return std::make_shared<OpenOver>(); }

    OpenOver() : BattlePopup(forms::none, "REMOVE OVER GAME") {}
    ~OpenOver() override;

    void setPlayer(PlayerClass* state);

private:
    void addVerdict();
    void addSpoils(const Rewards& rewards);
    void addPiece(int piece);
    void addLevel(bool levelledUp);
    void addVeterans(const Rewards& rewards);
    void addButtons();
    void closefinish() override { send(BattleOp::Leave); }
};

#pragma once

#include "shell/state/PlayerClass.h"
#include "shell/ui/Layout.h"

// The offer to end a running timer for money: its price, its button, the question and the charge.
class FinishNowOffer {
public:
    FinishNowOffer() = default;
    // It starts withdrawn.
    FinishNowOffer(PlayerClass& state, Node& form, Vec2 pricePosition, int priceTag, Button& finishButton);

    // Shows the price for that much time, green with a live button if the player can pay it.
    void show(std::int64_t secondsLeft);
    void withdraw();

    // The confirm dialog's text. It fixes the most that pay() will take.
    std::string ask(std::int64_t secondsLeft);
    // Charges the price of the time now left, but no more than was asked, even if the clock has been set back since.
    // Gives false, and takes nothing, when the money does not cover it.
    bool pay(std::int64_t secondsLeft);

private:
    PlayerClass* player = nullptr;
    AmountLine price;
    Button* button = nullptr;
    int asked = 0;
};

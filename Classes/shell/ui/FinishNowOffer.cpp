/*
 * Prices the time left on a timer with finishNowCost, shows that price, quotes it in a question
 * and takes it from the player's money. ask() has to come before pay(), since the quote it stores
 * is the upper limit of the charge.
 */
#include "shell/ui/FinishNowOffer.h"

#include "shell/state/Timers.h"

#include <algorithm>

FinishNowOffer::FinishNowOffer(PlayerClass& state, Node& form, Vec2 pricePosition, int priceTag, Button& finishButton)
    : player(&state),
      price(form, {}, icons::money, pricePosition, {.tag = priceTag}, {.gap = {30, -5}, .z = 15, .tag = priceTag + 1}),
      button(&finishButton) {
    withdraw();
}

void FinishNowOffer::show(std::int64_t secondsLeft) {
    const int cost = finishNowCost(secondsLeft);
    const bool affordable = player->profile->money >= cost;
    price.setText(std::to_string(cost));
    price.setColor(greenIf(affordable));
    button->setEnabled(affordable);
}

void FinishNowOffer::withdraw() {
    price.setText({});
    button->setEnabled(false);
}

std::string FinishNowOffer::ask(std::int64_t secondsLeft) {
    asked = finishNowCost(secondsLeft);
    return fmt::format("{} {} {}", player->text(Text::FinishQuestionBefore), asked,
                       player->text(Text::FinishQuestionAfter));
}

bool FinishNowOffer::pay(std::int64_t secondsLeft) {
    // Asked at 45 seconds, the quote is (45 + 19) / 20 = 3. Answered at 25 seconds it costs 2; if
    // a changed clock now gives 65 seconds, the price of 4 is cut to 3.
    const int cost = std::min(finishNowCost(secondsLeft), asked);
    if (player->profile->money < cost)
        return false;
    // This changes the profile in memory only; saving and redrawing the balance are left to the
    // caller.
    player->profile->money -= cost;
    return true;
}

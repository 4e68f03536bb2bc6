// The shop's rules. An offer is an item record with `isshop` set.
#pragma once

#include "shell/state/PlayerClass.h"

inline constexpr int secondsBetweenRestocks = 600;
inline constexpr int earlyRestockPrice = 200;

int drawsPerRestock(const PlayerClass& player);
// Replaces every offer. An item that is drawn again adds a unit to its offer, at the price of its first draw.
void drawOffers(PlayerClass& player, int draws);

// The balance that the item is paid from.
int& purseFor(CharObject& profile, const ItemObjectOpen& item);
// There are that many on offer, and the balance covers them.
bool canBuy(CharObject& profile, const ItemObjectOpen& item, int quantity);

/*
 * Holds the arithmetic for balances, levels, hero strength and combat power. Balances change
 * through addTo, which keeps them between 0 and largestAmount. Total power adds up the cards in
 * battle slots and the building levels, using the lcUnit that cardPower gave each stock
 * beforehand.
 */
#include "shell/state/Rules.h"

#include <algorithm>

int bounded(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, largestAmount));
}

void addTo(int& balance, std::int64_t amount) {
    // The 64-bit amount widens the sum, so it is bounded before it is narrowed to an int.
    balance = bounded(balance + amount);
}

int experienceNeeded(int level) {
    level = std::clamp(level, 0, highestLevel);
    return level * (level + 1) * 100 + 150;
}

bool gainExperience(int& level, int& exp, int gained) {
    const int before = level;
    addTo(exp, gained);
    // One gain can bring several levels, and the rest carries over: level 1 with 1,100 pays 350,
    // then 750, and ends at level 3 with 0.
    while (level < highestLevel && exp >= experienceNeeded(level))
        exp -= experienceNeeded(level++);
    return level > before;
}

int attackOf(const HeroObjectOpen& hero) {
    return hero.upc1 + 2 * hero.it1 + hero.it3 + hero.it4;
}

int healthOf(const HeroObjectOpen& hero) {
    return hero.upc2 + 10 * hero.it2 + 5 * hero.it3 + 5 * hero.it4;
}

void giveHeroCards(PlayerClass& player, int heroId, int cards) {
    if (HeroObjectOpen* hero = player.heroes.find(heroId))
        addTo(hero->count, cards);
}

int cardPower(const HeroObjectOpen& hero) {
    return hero.star * 300 + powerPerEquipmentLevel * (hero.it1 + hero.it2 + hero.it3 + hero.it4);
}

int cardPower(const ItemObjectOpen& item) {
    return item.star * 250;
}

namespace {

void forEachStock(PlayerClass& player, auto visit) {
    for (const auto& hero : player.heroes)
        visit(*hero);
    for (const auto& item : player.items)
        visit(*item);
}

} // namespace

void freeEmptySlots(PlayerClass& player) {
    forEachStock(player, [](CardStock& cards) {
        if (cards.countwar < 1)
            cards.status = 0;
    });
}

// Slots count from 1; asking for 0 would find a hero that is in none.
const HeroObjectOpen* heroInSlot(const PlayerClass& player, int slot) {
    // Heroes take their slots in the table's order, so of two that claim one slot the later keeps it.
    const auto& heroes = player.heroes.inOrder();
    const auto found =
        std::ranges::find_if(heroes.rbegin(), heroes.rend(), [slot](const auto& hero) { return hero->status == slot; });
    return found == heroes.rend() ? nullptr : found->get();
}

// Takes lcUnit as it stands, so after a change of star or equipment it must be set anew first.
void recomputeCombatPower(PlayerClass& player) {
    freeEmptySlots(player);
    int power = 0;
    forEachStock(player, [&power](const CardStock& cards) {
        // Cards in a slot count by number: 10 cards of 900 add 9,000. The product is 64 bits wide
        // because it may not fit an int.
        if (cards.status > 0)
            addTo(power, std::int64_t{cards.countwar} * cards.lcUnit);
    });
    for (const auto& house : player.houses)
        addTo(power, std::int64_t{house->lv} * powerPerBuildingLevel);
    player.profile->lc = power;
}

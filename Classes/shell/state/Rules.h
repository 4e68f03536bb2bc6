// The rules that more than one part of the game goes by.
#pragma once

#include "shell/state/PlayerClass.h"

// No balance, count or sum of experience grows past this, so that adding two of them cannot overflow.
inline constexpr int largestAmount = 999'999'999;
// The last level whose experience still fits into that.
inline constexpr int highestLevel = 3000;

inline constexpr int powerPerEquipmentLevel = 20;
inline constexpr int powerPerBuildingLevel = 50;

// The amount, kept within 0 and largestAmount.
int bounded(std::int64_t amount);
// Adds to a balance or a count, or takes from it, within the same bounds.
void addTo(int& balance, std::int64_t amount);

// The experience that it takes to get from this level to the next, for the profile and for heroes alike.
int experienceNeeded(int level);
// Gives true when it led to a new level.
bool gainExperience(int& level, int& exp, int gained);

// With its equipment.
int attackOf(const HeroObjectOpen& hero);
int healthOf(const HeroObjectOpen& hero);

// Adds cards to a hero's reserve, if there is such a hero.
void giveHeroCards(PlayerClass& player, int heroId, int cards);

int cardPower(const HeroObjectOpen& hero);
int cardPower(const ItemObjectOpen& item);
// A hero or an item with no card set aside for battle gives up its slot.
void freeEmptySlots(PlayerClass& player);
// The hero in battle-team slot 1..5, or null. Where two claim the slot, the later in the table has it.
const HeroObjectOpen* heroInSlot(const PlayerClass& player, int slot);
// Frees the empty slots, then sums the profile's combat power anew from the battle cards and the buildings.
void recomputeCombatPower(PlayerClass& player);

// Of a profile or a bot: so short a name stands for none.
inline bool isBlankName(const std::string& name) {
    return name.size() <= 3;
}

constexpr int worldOfStage(int stage) {
    return (stage - 1) / stagesPerWorld + 1;
}

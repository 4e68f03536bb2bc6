// A hero's four pieces of equipment, which are known by their type, 1 to 4.
#pragma once

#include "shell/state/Records.h"

inline constexpr int equipmentTypeCount = 4;

struct EquipmentBonus {
    int attack;
    int health;
};

int equipmentLevel(const HeroObjectOpen& hero, int type);
// All that a piece adds at that level.
EquipmentBonus equipmentBonus(int type, int level);
// A piece's tier: the quality grade whose colour its name is shown in.
int getItemType(int level);

// In gold, from this level to the next.
constexpr int equipmentUpgradeCost(int level) {
    return level * (level + 1) * 200 + 1000;
}
// Equipment never outgrows the hero who carries it.
bool canUpgradeEquipment(const CharObject& profile, const HeroObjectOpen& hero, int type);
// Takes the gold and raises the level, and with it the power of the hero's cards.
void upgradeEquipment(CharObject& profile, HeroObjectOpen& hero, int type);

/*
 * Reads, prices and raises the equipment levels that a hero keeps in four separate fields.
 */
#include "heroes/Equipment.h"

#include "shell/state/Rules.h"

#include <algorithm>

namespace {

auto& levelOf(auto& hero, int type) {
    // Any type other than 1 to 3 ends up at it4, so callers must keep to 1 to 4.
    return type == 1 ? hero.it1 : type == 2 ? hero.it2 : type == 3 ? hero.it3 : hero.it4;
}

} // namespace

int equipmentLevel(const HeroObjectOpen& hero, int type) {
    return levelOf(hero, type);
}

EquipmentBonus equipmentBonus(int type, int level) {
    // A hero with no strength of their own has just what the piece gives.
    HeroObjectOpen nobody;
    levelOf(nobody, type) = level;
    return {attackOf(nobody), healthOf(nobody)};
}

int getItemType(int level) {
    // Levels 1 to 9 give tier 1 and level 10 gives 2; only level 0 gives 0.
    return level == 0 ? 0 : std::clamp(level / 5, 1, highestGrade);
}

bool canUpgradeEquipment(const CharObject& profile, const HeroObjectOpen& hero, int type) {
    const int level = equipmentLevel(hero, type);
    return level < hero.lv && profile.gold >= equipmentUpgradeCost(level);
}

void upgradeEquipment(CharObject& profile, HeroObjectOpen& hero, int type) {
    int& level = levelOf(hero, type);
    // The cost depends on the old level, so it is taken before the raise: from level 2 it is 2 * 3
    // * 200 + 1000 = 2200. canUpgradeEquipment must have held.
    addTo(profile.gold, -equipmentUpgradeCost(level));
    ++level;
    hero.lcUnit = cardPower(hero);
}

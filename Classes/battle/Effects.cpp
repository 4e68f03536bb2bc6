/*
 * Keeps the timed effects of a unit and works out its values from them. Each effect is both a
 * child sprite, its icon, and an entry in unit.effects. The getters fold over that list at every
 * call and leave the unit's base values alone, so an expired item effect needs no undoing.
 * Freezing and slowing work through flags instead, which countEffectsDown clears when their time
 * is up.
 */
#include "battle/Effects.h"

#include "shell/ui/Layout.h"

#include <algorithm>

namespace {

constexpr std::size_t roomForEffects = 3;
constexpr int slowSeconds = 3;

// Folds the strengths of the unit's effects of one type into `start`, each with the sign of its side.
int fold(const MapObject& unit, int type, Side side, int start, auto combine) {
    for (const EffectObject* effect : unit.effects) {
        if (effect->type == type)
            start = combine(start, effect->value * static_cast<int>(side));
    }
    return start;
}

// "Sắp xếp vị trí", to put in place: the icons stand in a row over the middle of the unit.
void sapxepVitri(MapObject& unit) {
    // Icons are 30 apart and centred on x 40: one stands at 40, two at 25 and 55, three at 10, 40
    // and 70.
    int x = 55 - 15 * static_cast<int>(unit.effects.size());
    for (EffectObject* effect : unit.effects)
        effect->setPosition({std::exchange(x, x + 30), effect->position().y});
}

EffectObject& addEffect(MapObject& unit, int type, int seconds, std::string_view iconEnding, int y = 120) {
    EffectObject* effect = unit.effects.emplace_back(unit.addChild(std::make_shared<EffectObject>(), 100));
    effect->setFrame(numbered("skillhieuung", type, iconEnding));
    effect->setPosition({40, y});
    effect->type = type;
    effect->seconds = seconds;
    return *effect;
}

// Sets the remaining time afresh instead of adding to it. False tells the caller that there is no
// such effect yet and it has to add one.
bool renew(MapObject& unit, int type, int seconds) {
    const auto found = std::ranges::find(unit.effects, type, &EffectObject::type);
    if (found == unit.effects.end())
        return false;
    (*found)->seconds = seconds;
    return true;
}

} // namespace

int getSatthuong(const MapObject& unit, Side side) {
    // Each step rounds towards zero. An attack of 200 under two effects of 10 becomes 220 and then
    // 242 for the player's side, but 180 and then 162 for the enemy's.
    return fold(unit, itemType::attack, side, unit.attack,
                [](int attack, int percent) { return attack * (100 + percent) / 100; });
}

int getChimang(const MapObject& unit, Side side) {
    return fold(unit, itemType::critical, side, unit.crit, std::plus());
}

int getPhongthu(const MapObject& unit, int damage, Side side) {
    // The share is cut to a whole number after each effect: 50 damage against two effects of 15
    // gives 7 and then 14.
    const int warded = fold(unit, itemType::defence, side, 0,
                            [damage](int share, int percent) { return (share * 100 + damage * percent) / 100; });
    // Or a blow would heal a hero who wears enough armour.
    return std::min(warded, damage);
}

bool addItemEffect(MapObject& unit, const ItemObjectOpen& item, Side side) {
    // Freeze and slow effects take up this room too, though they are themselves added without
    // asking for it.
    if (unit.effects.size() >= roomForEffects)
        return false;
    addEffect(unit, item.type, item.timeref, side == Side::Player ? "" : "_dis").value = item.effectValue;
    sapxepVitri(unit);
    return true;
}

void freeze(MapObject& enemy, int seconds) {
    if (renew(enemy, itemType::freeze, seconds))
        return;
    addEffect(enemy, itemType::freeze, seconds, "", 80);
    enemy.frozen = true;
    enemy.walking = enemy.waiting = false;
}

void slowDown(MapObject& enemy) {
    if (renew(enemy, EffectObject::slow, slowSeconds))
        return;
    addEffect(enemy, EffectObject::slow, slowSeconds, "_dis");
    sapxepVitri(enemy);
    enemy.slowed = true;
    // With walking cleared, heroMove starts the walking animation anew at the enemy's next step.
    enemy.walking = enemy.waiting = false;
}

void countEffectsDown(MapObject& unit) {
    for (EffectObject* effect : unit.effects) {
        if (--effect->seconds > 0)
            continue;
        if (effect->type == EffectObject::slow)
            unit.slowed = false;
        if (effect->type == itemType::freeze)
            unit.frozen = false;
        effect->removeFromParent();
    }
    // Erasing waits until the loop is over, because it would invalidate the iteration. The row
    // closes up only if something expired.
    if (std::erase_if(unit.effects, [](const EffectObject* effect) { return effect->seconds <= 0; }) > 0)
        sapxepVitri(unit);
}

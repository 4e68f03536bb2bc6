// The frame tick of the battle screen: heroes act, projectiles fly, enemies act.
#include "battle/play.h"

#include "shell/state/Rules.h"
#include "shell/ui/Sounds.h"

#include <algorithm>
#include <ranges>

namespace {

// Only kills count towards this limit, so a blast can wound more enemies than it kills. If the
// first of five in reach survives and the next three die, the fifth is not touched.
constexpr int killsPerBomb = 3;

// The nearest foe ahead of a unit in its lane, the earlier of two that are as near; or null.
MapObject* searchMin(const MapObject& unit, Side side, const std::vector<MapObject*>& foes) {
    MapObject* nearest = nullptr;
    float least = 0;
    for (MapObject* foe : foes) {
        // The side serves as the sign of the direction in which the unit faces, so foes in front
        // give a positive distance on either side. With a sign of -1, a unit at 300 has a foe at
        // 250 ahead by 50.
        const float ahead = (foe->position().x - unit.position().x) * static_cast<float>(side);
        if (foe->lane == unit.lane && ahead >= 0 && (!nearest || ahead < least)) {
            nearest = foe;
            least = ahead;
        }
    }
    return nearest;
}

bool canAttack(const MapObject& unit, const MapObject* target) {
    // A null target gives false, so the result of searchMin can be passed straight in. With a
    // range of 100, a target at exactly 100 is out of reach.
    return target && unit.distanceTo(*target) < static_cast<float>(unit.range);
}

// Healing and blasts reach a hair further than attacks: the edge of the range counts.
bool isAround(const MapObject& unit, const MapObject& other) {
    return unit.distanceTo(other) <= static_cast<float>(unit.range);
}

// 2 for a critical hit, and else 1.
int rollCritical(const MapObject& attacker, Side side) {
    // The critical rate is set against a roll on a scale from 0 to 100: at a rate of 30, a roll of
    // 30 or less doubles the damage.
    return getChimang(attacker, side) >= rollFrom(0, 100, dice().fraction()) ? 2 : 1;
}

// The critical roll is part of the result, so all shots of a volley, or all enemies in a blast,
// share a single roll.
int rollDamage(const MapObject& hero) {
    return getSatthuong(hero, Side::Player) * rollCritical(hero, Side::Player);
}

// Gives true if the enemy survives.
bool wound(MapObject& enemy, int damage) {
    // Defence gives part of the damage back: 100 hp, 30 damage and a defence result of 10 leave
    // 80.
    enemy.setHp(enemy.hp - damage + getPhongthu(enemy, damage, Side::Enemy));
    return enemy.hp > 0;
}

void beginAction(MapObject& unit) {
    // A slowed unit waits twice as long, so a cooldown of 40 becomes 80. The flag is read only
    // here, so slowing does not stretch a wait that has already begun.
    unit.beginWait(unit.slowed ? 2 * unit.cooldown : unit.cooldown);
    MapClass::heroAniByIndex(unit, Movement::Attack);
}

void takeWaitStep(MapObject& hero) {
    // Running out takes a frame of its own. A wait of 3 is counted down in three frames, the
    // fourth clears the flag, and the unit acts in the fifth.
    if (hero.wait == 0) {
        hero.waiting = false;
        return;
    }
    --hero.wait;
    if (hero.fuse)
        hero.fuse->setText(std::to_string(hero.wait));
}

void knockBack(MapObject& enemy) {
    enemy.knockedBack = true;
    enemy.knockCounter = enemy.knockback;
    // The wait is dropped, so an enemy hit in the middle of its cooldown can strike as soon as the
    // knockback has ended.
    enemy.waiting = false;
    enemy.wait = 0;
}

MapObject* enemyAt(Vec2 point, const std::vector<MapObject*>& enemies) {
    const auto found = std::ranges::find_if(enemies, [point](const MapObject* enemy) {
        // The point is moved into the coordinates of the box, with the enemy's position at the
        // centre of it. Where enemies overlap, the first in the list is hit.
        return engine::Rect::of(FieldObject::box).contains(point - enemy->position() + FieldObject::box.centre());
    });
    return found == enemies.end() ? nullptr : *found;
}

HitEffect hitEffectOf(int shooterId) {
    switch (shooterId) {
    case role::netCaster:
        return HitEffect::Net;
    case role::gunner:
        return HitEffect::Gunshot;
    case role::drummer:
        return HitEffect::Drumbeat;
    default:
        return HitEffect::Strike;
    }
}

} // namespace

// Where a pass removes things, it walks a copy of its list. What is removed stays alive until the frame is over.
void play::update() {
    // A pass that gives true stops the later ones, so nothing more happens in that frame. Each
    // true comes from checkEnd, which has just set playWin.
    if (updateHeroes() || updateFires() || updateEnemies())
        endGame(player->playWin);
}

bool play::updateHeroes() {
    for (MapObject* hero : std::vector(battlefield.units)) {
        if (hero->isTower())
            continue;
        // A unit does one thing in a frame: it waits, heals, blows up or shoots. The healer needs
        // no target, while shooting needs an enemy ahead and in range.
        if (hero->waiting) {
            takeWaitStep(*hero);
        } else if (hero->unitId == role::healer) {
            addSun(*hero);
        } else if (hero->isBomb()) {
            const bool decided = hero->unitId == role::radiusBomb ? addNo1(*hero) : addNo2(*hero);
            // A bomb is spent whether or not it hit anything. It has to leave the field before
            // endGame runs, or endGameHoi would count it as a card to give back.
            removeUnit(*hero);
            if (decided)
                return true;
        } else if (canAttack(*hero, searchMin(*hero, Side::Player, battlefield.enemies))) {
            shoot(*hero);
        }
    }
    return false;
}

void play::shoot(MapObject& hero) {
    beginAction(hero);
    delegate->openSound(sounds::attack);
    // Damage is settled when the shot is fired, not when it lands, and each shot of the volley
    // carries the full amount.
    const int damage = rollDamage(hero);
    for (const Shot shot : volleyOf(hero.unitId))
        battlefield.addFire(hero.unitId, damage, shot, hero.position());
}

void play::addSun(MapObject& healer) {
    beginAction(healer);
    const int amount = getSatthuong(healer, Side::Player);
    for (MapObject* unit : battlefield.units) {
        if (unit->unitType == 0 || !isAround(healer, *unit))
            continue;
        battlefield.addSkill(HitEffect::Heal, unit->position());
        // Heals by a tenth of the full hp at most: with maxHp 500, an amount of 80 heals 50 and an
        // amount of 30 heals 30. The healer is in the list too, at distance 0, so it also heals
        // itself unless its unitType is 0.
        unit->setHp(unit->hp + std::min(unit->maxHp / 10, amount));
        delegate->openSound(sounds::powerUp);
    }
}

bool play::addNo1(const MapObject& bomb) {
    return explode(bomb, [&bomb](const MapObject& enemy) { return isAround(bomb, enemy); });
}

bool play::addNo2(const MapObject& bomb) {
    return explode(bomb, [&bomb](const MapObject& enemy) { return enemy.lane == bomb.lane; });
}

bool play::explode(const MapObject& bomb, const std::function<bool(const MapObject&)>& reaches) {
    battlefield.addSkill(HitEffect::Strike, bomb.position());
    const int damage = rollDamage(bomb);
    int kills = 0;
    // kill takes enemies out of the list while the blast is still going through it, hence the
    // copy.
    for (MapObject* enemy : std::vector(battlefield.enemies)) {
        if (!reaches(*enemy))
            continue;
        battlefield.addSkill(HitEffect::Strike, enemy->position());
        if (wound(*enemy, damage))
            continue;
        if (kill(*enemy, bomb.unitId))
            return true;
        if (++kills == killsPerBomb)
            break;
    }
    return false;
}

bool play::updateFires() {
    for (FireObject* fire : std::vector(battlefield.fires)) {
        // The shot moves first and is then tested where it has arrived. One that can move no
        // further is dropped without a hit.
        if (!MapClass::fireMove(*fire)) {
            battlefield.removeFireEp(*fire);
        } else if (MapObject* enemy = enemyAt(fire->position(), battlefield.enemies)) {
            // The shot that decides the battle is the last thing to happen on the field.
            if (hit(*fire, *enemy))
                return true;
            battlefield.addSkill(hitEffectOf(fire->shooterId), fire->position());
            battlefield.removeFireEp(*fire);
        }
    }
    return false;
}

bool play::hit(const FireObject& fire, MapObject& enemy) {
    logLine("Kiem fire {}:{}  con {}", fire.damage, enemy.hp, battlefield.fires.size());
    if (!wound(enemy, fire.damage))
        return kill(enemy, fire.shooterId);
    // Only an enemy that survived gets this far, so knockback and slowing are never put on one
    // that has been removed.
    if (fire.shooterId == role::drummer)
        knockBack(enemy);
    if (fire.shooterId == role::netCaster || fire.shooterId == role::rainCaller)
        slowDown(enemy);
    logLine("barhp fire {}:{}", enemy.healthBar->value, enemy.healthBar->max);
    return false;
}

bool play::kill(MapObject& enemy, int killerId) {
    starControl.updateScore();
    checkBonus(killerId, enemy.bonus);
    // The enemy has to be off the field before checkEnd looks, or the last one would keep the
    // battle going. Its bonus is read before that.
    battlefield.removeHeroEp(enemy);
    delegate->openSound(sounds::die);
    return checkEnd();
}

void play::checkBonus(int killerId, int bonus) {
    // The first roll gets a line of its own because C++ does not fix the order in which arguments
    // are evaluated. With both rolls inside the call, the same random numbers could give different
    // rewards.
    const float expRoll = dice().fraction();
    const KillReward reward = killReward(player->selectedId, bonus, expRoll, dice().fraction());
    updateMP(reward.mp);
    addTo(player->rewardExp, reward.exp);
    addTo(player->rewardGold, reward.gold);
    // The experience goes to the hero's record, not to the unit, so a shot still earns it after
    // its shooter has fallen.
    if (HeroObjectOpen* killer = player->heroes.find(killerId))
        addTo(killer->warExp, reward.heroExp);
}

bool play::updateEnemies() {
    // This pass walks the list itself, not a copy. That works because strike removes only from the
    // other list and leak, which removes from this one, ends the pass at once.
    for (MapObject* enemy : battlefield.enemies) {
        if (enemy->frozen)
            continue;
        if (enemy->knockedBack) {
            MapClass::heroHitmove(*enemy);
            continue;
        }
        // A waiting enemy looks for no target, so canAttack gets null and it cannot strike before
        // its wait is out.
        MapObject* target = enemy->waiting ? nullptr : searchMin(*enemy, Side::Enemy, battlefield.units);
        if (canAttack(*enemy, target)) {
            if (strike(*enemy, *target))
                return true;
        } else if ((enemy->waiting || target) && enemy->wait > 0) {
            // Being slowed or frozen cuts a wait short only where the lane ahead is clear.
            --enemy->wait;
        } else if (enemy->position().x < 0) {
            // The enemies behind it miss this frame.
            return leak(*enemy);
        } else {
            // After a wait the enemy takes one step before it can strike again: with a wait of 2,
            // two frames count down, the third clears the flag and moves it, and the fourth may
            // attack.
            enemy->waiting = false;
            MapClass::heroMove(*enemy);
        }
    }
    return false;
}

bool play::strike(MapObject& enemy, MapObject& target) {
    beginAction(enemy);
    delegate->openSound(sounds::attack);
    const int attack = getSatthuong(enemy, Side::Enemy);
    const int damage = attack - getPhongthu(target, attack, Side::Player);
    // Defence is taken off before the critical factor: an attack of 50 against a defence result of
    // 20 does 30, or 60 when critical. For heroes the factor comes first, in rollDamage.
    target.setHp(target.hp - damage * rollCritical(enemy, Side::Enemy));
    if (target.hp > 0)
        return false;
    removeUnit(target);
    delegate->openSound(sounds::die);
    return checkEnd();
}

bool play::leak(MapObject& enemy) {
    battlefield.removeHeroEp(enemy);
    // The heart goes before checkEnd, which reads the lives to see whether this enemy was one too
    // many.
    heartControl.updateHeart();
    if (checkEnd())
        return true;
    delegate->openSound(sounds::visible);
    return false;
}

void play::removeUnit(MapObject& unit) {
    if (!unit.isTower())
        heroControl.updateField(unit.stand);
    battlefield.removeHeroEp(unit);
}

void play::checkSkillItem(const ItemObjectOpen& item, int lane) {
    const auto affect = [&](MapObject& unit, Side side) {
        const bool lasts =
            item.type == itemType::attack || item.type == itemType::defence || item.type == itemType::critical;
        // Towers take no lasting effects, though the healing below does reach them. The picture is
        // shown only if addItemEffect accepts the item for this unit and side.
        if (lasts && !unit.isTower() && addItemEffect(unit, item, side))
            battlefield.addSkill(item.type == itemType::defence ? HitEffect::Shield : HitEffect::Boost,
                                 unit.position());
    };
    const auto inLane = std::views::filter([lane](const MapObject* unit) { return unit->lane == lane; });

    for (MapObject* unit : battlefield.units | inLane) {
        affect(*unit, Side::Player);
        if (item.type == itemType::heal) {
            // The share is of the present hp, not of the full hp, and is rounded down: 200 hp with
            // an effectValue of 25 become 250, and a badly hurt unit gains little.
            unit->setHp(unit->hp + unit->hp * item.effectValue / 100);
            battlefield.addSkill(HitEffect::Heal, unit->position());
        }
    }
    for (MapObject* enemy : battlefield.enemies | inLane) {
        affect(*enemy, Side::Enemy);
        if (item.type == itemType::freeze) {
            freeze(*enemy, item.timeref);
            MapClass::heroAniByIndex(*enemy, Movement::Idle);
        }
    }
}

/*
 * Creates the units and projectiles as children of the background sprite and moves them one
 * frame's step per call. iniMap has to run first, since everything else hangs on the background.
 * Towers, heroes and enemies all pass through addUnit, which places them and enters them in units
 * or enemies. Enemies start at x 900 and walk left towards the towers at x 50. The lists hold bare
 * pointers, so the remove methods take an object out of its list as well as off its parent.
 */
#include "battle/MapClass.h"

#include "shell/state/Rules.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float towerX = 50;
constexpr float entryX = 900;
constexpr float knockBackLimit = 700;
constexpr float walkingPace = 0.6f;
constexpr float knockBackPace = 2;
constexpr float figureScale = 0.7f;

// What is lower on the screen is nearer, and effects and projectiles pass in front of the units of their lane.
constexpr int unitDepth = 1500;
constexpr int effectDepth = 1530;
constexpr int fireDepth = 1550;

// A smaller y gives a higher z. At y 200 a unit gets 1300, an effect 1330 and a projectile 1350;
// at y 100 a unit gets 1400.
constexpr int zAt(int depth, Vec2 position) {
    return static_cast<int>(static_cast<float>(depth) - position.y);
}

// maxHp must be set before this call, because both the bar's maximum and the starting health come
// from it. The bar must exist before setHp, which writes to it.
void addHealthBar(MapObject& unit, std::string_view fill, Vec2 position, int z) {
    const RuneClass::Look look{"mvnamechar.png", fill, "mvnamecharhp_dis.png", {60, 14}};
    unit.healthBar = unit.addChild(RuneClass::create(look, position), z, 11);
    unit.healthBar->setMax(unit.maxHp);
    unit.setHp(unit.maxHp);
}

} // namespace

void MapClass::iniMap(Node& screen, std::string_view frame) {
    background = addPicture(screen, frame, screenCentre, {.tag = 0});
}

MapObject& MapClass::addUnit(std::vector<MapObject*>& side, std::string_view frame, int lane, float x) {
    const Vec2 position{x, laneY(lane)};
    MapObject* unit = background->addChild(std::make_shared<MapObject>(), zAt(unitDepth, position));
    unit->setFrame(frame);
    unit->setPosition(position);
    unit->lane = lane;
    side.push_back(unit);
    return *unit;
}

void MapClass::addPlaceEp(int lane) {
    MapObject& tower = addUnit(units, "tower1.png", lane, towerX);
    tower.setSize({54, 80});
    tower.setAnchor({0.5f, 0.35f});
    // unitId is left at 0, which is how isTower knows a tower.
    tower.maxHp = towerHealth(player->selectedId);
    addHealthBar(tower, "mvnamecharhp.png", {27, -10}, 7);
}

void MapClass::addHeroEp(const HeroObjectOpen& record, int lane, const FieldObject* stand) {
    const bool isHero = stand != nullptr;
    MapObject& unit = addUnit(isHero ? units : enemies, "mvherostand.png", lane, isHero ? stand->position().x : entryX);
    unit.setSize(FieldObject::box);
    unit.unitId = record.id;
    unit.unitType = record.type;
    unit.crit = record.upc4;
    unit.knockback = record.upc7;
    unit.bonus = record.upc8;
    if (isHero) {
        unit.stand = stand->standIndex;
        unit.attack = attackOf(record);
        unit.maxHp = healthOf(record);
        unit.range = record.upc5;
        unit.cooldown = record.upc6;
    } else {
        rollEnemy(unit);
    }
    // Comes after both branches, since each sets the cooldown. A new unit thus starts by waiting
    // one full cooldown.
    unit.beginWait(unit.cooldown);

    const Figure figure = isHero ? Figure::Hero : Figure::Soldier;
    unit.armature = unit.addChild(delegate->getAnimationDelegate(figure, record.id, {40, 40}), 10, 0);
    // The negative horizontal scale mirrors an enemy's figure, so that it faces the other way from
    // the heroes.
    unit.armature->setScale({isHero ? figureScale : -figureScale, figureScale});
    addHealthBar(unit, isHero ? "mvnamecharhp.png" : "mvnamecharhp2.png", {40, 27}, 16);
    // The fuse shows the wait that beginWait has just set, so it can't be made any earlier.
    if (isHero && unit.isBomb())
        unit.fuse = addLabel(unit, std::to_string(unit.wait), {40, 110},
                             {.font = fonts::numbers, .scale = 0.6f, .z = 600, .tag = 12});
}

void MapClass::rollEnemy(MapObject& enemy) const {
    // Attack and health come from one draw and so belong together; range and cooldown are drawn
    // separately.
    const EnemyStrength strength = enemyStrength(player->selectedId, dice().fraction());
    enemy.attack = strength.attack;
    enemy.maxHp = strength.hp;
    enemy.range = rollFrom(50, 50, dice().fraction());
    enemy.cooldown = rollFrom(250, 100, dice().fraction());
}

void MapClass::removeHeroEp(MapObject& unit) {
    // Erasing from both lists spares the caller from knowing the side, as std::erase does nothing
    // where the unit is absent.
    std::erase(units, &unit);
    std::erase(enemies, &unit);
    unit.removeFromParent();
}

void MapClass::heroMove(MapObject& enemy) {
    // Starts the animation on the first step only; restarting it each frame would hold it at its
    // beginning.
    if (!std::exchange(enemy.walking, true))
        heroAniByIndex(enemy, Movement::Walk);
    enemy.setPosition(enemy.position() - Vec2{enemy.slowed ? walkingPace / 2 : walkingPace, 0});
}

void MapClass::heroHitmove(MapObject& enemy) {
    enemy.setPosition(enemy.position() + Vec2{knockBackPace, 0});
    // The push ends past x 700 or when the counter drops below zero, whichever comes first. A
    // counter of 10 allows 11 steps, or 22 points.
    if (enemy.position().x > knockBackLimit || --enemy.knockCounter < 0) {
        enemy.knockedBack = false;
        enemy.knockCounter = 0;
    }
}

void MapClass::heroAniByIndex(MapObject& unit, Movement movement) {
    // In the order of Movement, whose value is the index. An attack plays once and the others
    // loop; a tower has no armature and is passed over.
    static constexpr std::string_view names[] = {"daiji", "paobu", "pugong"};
    if (unit.armature)
        unit.armature->play(names[static_cast<int>(movement)], {.loop = movement != Movement::Attack});
}

void MapClass::addFire(int shooterId, int damage, Shot shot, Vec2 from) {
    const Vec2 muzzle = from + Vec2{0, 20};
    FireObject* fire = background->addChild(std::make_shared<FireObject>(), zAt(fireDepth, muzzle));
    fire->setFrame(numbered("dan", shooterId));
    fire->setPosition(muzzle);
    fire->shooterId = shooterId;
    fire->damage = damage;

    // The pictures point upwards.
    fire->setRotation(static_cast<float>(90 + shot.spread));
    // The vertical part is negated because y grows upwards. A spread of 0 flies level to the
    // right; one of 30 flies at about (0.87, -0.5) times the speed, to the right and down.
    const double dip = shot.spread * std::numbers::pi / 180;
    fire->velocity = Vec2{std::cos(dip), -std::sin(dip)} * shot.speed;
    fires.push_back(fire);
}

bool MapClass::fireMove(FireObject& fire) {
    fire.setPosition(fire.position() + fire.velocity);
    // Only x is tested. The projectile stays in the list, and removing it is left to the caller.
    return fire.position().x >= -50 && fire.position().x <= 850;
}

void MapClass::removeFireEp(FireObject& fire) {
    std::erase(fires, &fire);
    fire.removeFromParent();
}

void MapClass::addSkill(HitEffect effect, Vec2 at) {
    // In the order of HitEffect, whose value is the index, so the two must change together.
    static constexpr std::string_view names[] = {"buff_12",          "buff_11",          "buff_10",
                                                 "skill_last_10005", "skill_last_10007", "skill_last_20007",
                                                 "skill_last_10017"};
    // The depth is taken from this lowered point too, not from `at`.
    const Vec2 foot = at - Vec2{0, 40};
    playOnce(*background, names[static_cast<int>(effect)], foot, zAt(effectDepth, foot), "remove skill");
}

// What stands and flies on the battlefield: pictures that carry their own values.
#pragma once

#include "battle/BattleRules.h"
#include "shell/state/Records.h"
#include "shell/ui/RuneClass.h"

// A timed effect on a unit, and its icon.
struct EffectObject : Sprite {
    // Of the slow effect, which no item has. It is also the number of its icon.
    static constexpr int slow = 6;

    int type = 0;  // the type of the item that it came from, or `slow`
    int value = 0; // that item's strength
    int seconds = 0;
};

// A tower, a hero or an enemy.
struct MapObject : Sprite {
    bool isTower() const { return unitId == 0; }
    bool isBomb() const { return unitId == role::radiusBomb || unitId == role::laneBomb; }
    float distanceTo(const MapObject& other) const { return engine::distance(position(), other.position()); }
    // Within the maximum, and shown on the bar.
    void setHp(int newHp);
    void beginWait(int frames);

    int unitId = 0;   // the hero's or the enemy's id; 0 for a tower
    int unitType = 0; // the healer passes over type 0
    int lane = 0;
    int stand = 0; // under a hero
    int attack = 0;
    int maxHp = 0;
    int crit = 0;
    int range = 0;
    int cooldown = 0;  // frames of waiting after each action
    int knockback = 0; // frames for which a drumbeat pushes it back
    int bonus = 0;     // for killing it
    int hp = 0;
    int wait = 0;
    int knockCounter = 0;
    bool walking = false;
    bool waiting = false;
    bool knockedBack = false;
    bool frozen = false;
    bool slowed = false;

    // Its children.
    Armature* armature = nullptr; // a tower has none
    RuneClass* healthBar = nullptr;
    Label* fuse = nullptr; // a bomb's countdown
    std::vector<EffectObject*> effects;
};

// A projectile.
struct FireObject : Sprite {
    int shooterId = 0;
    int damage = 0;
    Vec2 velocity; // per frame
};

// A place where a hero can stand.
struct FieldObject : Sprite {
    static constexpr Size box{80, 80};

    void setSelected(bool selected) { setFrame(selected ? "mvherostand_select.png" : "mvherostand.png"); }

    int standIndex = 0;
    int standLane = 0;
    int occupant = 0; // a hero's id, or 0
};

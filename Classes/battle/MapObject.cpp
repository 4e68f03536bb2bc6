/*
 * Caps a unit's health, mirrors it on its bar, and starts its waits.
 */
#include "battle/MapObject.h"

#include <algorithm>

void MapObject::setHp(int newHp) {
    // There is no lower bound, so a heavy blow can leave hp negative.
    hp = std::min(newHp, maxHp);
    healthBar->setValue(hp);
}

void MapObject::beginWait(int frames) {
    waiting = true;
    walking = false;
    wait = frames;
}

// The timed effects on a unit: what they make of its values, and how they come and go.
#pragma once

#include "battle/MapObject.h"

// An item helps the player's side by as much as it hinders the enemy's.
enum class Side { Player = 1, Enemy = -1 };

// "Sát thương": the unit's attack. Several effects compound.
int getSatthuong(const MapObject& unit, Side side);
// "Chí mạng": its chance of a critical hit, in percent.
int getChimang(const MapObject& unit, Side side);
// "Phòng thủ": how much of this damage its defence wards off, which for an enemy is less than nothing.
int getPhongthu(const MapObject& unit, int damage, Side side);

// Of an attack, defence or critical item. Gives false when the unit has no room for it.
bool addItemEffect(MapObject& unit, const ItemObjectOpen& item, Side side);
// A second one of these only renews the first.
void freeze(MapObject& enemy, int seconds);
void slowDown(MapObject& enemy);
// Once a second.
void countEffectsDown(MapObject& unit);

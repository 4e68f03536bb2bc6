/*
 * Looks up a hero or building by id and has the hub show its description, doing nothing when there
 * is no such record.
 */
#include "shell/ui/HubPopup.h"

void ServedPopup::describeHero(int id) {
    if (const HeroObjectOpen* hero = player->heroes.find(id))
        delegate->openMessage(hero->des);
}

void ServedPopup::describeBuilding(int id) {
    if (const HouseObjectOpen* house = player->houses.find(id))
        delegate->openMessage(house->des);
}

Button* ServedPopup::addGuideButton(Vec2 position, int buildingId) {
    // The button keeps the id, not the record, so the lookup happens at each press.
    return addButton("btguide.png", position, [this, buildingId] { describeBuilding(buildingId); });
}

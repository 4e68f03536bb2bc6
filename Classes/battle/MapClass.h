#pragma once

#include "battle/BattleControl.h"
#include "battle/MapObject.h"

enum class Movement { Idle, Walk, Attack };
enum class HitEffect { Heal, Boost, Shield, Strike, Net, Drumbeat, Gunshot };

// The battlefield: the background, and the units and projectiles on it. It makes, moves and removes them; what they
// do to each other is up to the battle screen. The lists are in order of arrival, and borrow from the background.
class MapClass : public BattleControl {
public:
    void iniMap(Node& screen, std::string_view frame);

    void addPlaceEp(int lane); // a tower
    // A hero on a stand, or, without a stand, an enemy beyond the right edge.
    void addHeroEp(const HeroObjectOpen& record, int lane, const FieldObject* stand);
    void removeHeroEp(MapObject& unit);
    static void heroMove(MapObject& enemy);
    static void heroHitmove(MapObject& enemy);
    static void heroAniByIndex(MapObject& unit, Movement movement);

    void addFire(int shooterId, int damage, Shot shot, Vec2 from);
    // Gives false once it has left the field.
    static bool fireMove(FireObject& fire);
    void removeFireEp(FireObject& fire);

    void addSkill(HitEffect effect, Vec2 at);

    Sprite* background = nullptr;
    std::vector<MapObject*> units; // the player's: towers and heroes
    std::vector<MapObject*> enemies;
    std::vector<FireObject*> fires;

private:
    MapObject& addUnit(std::vector<MapObject*>& side, std::string_view frame, int lane, float x);
    void rollEnemy(MapObject& enemy) const;
};

#pragma once

#include "engine/base/IdMap.h"
#include "shell/state/Records.h"
#include "shell/state/Text.h"

#include <vector>

// The ids of the buildings, by what each is for.
namespace building {
inline constexpr int citadel = 1;    // caps the level of the others
inline constexpr int barracks = 2;   // battle-team capacity
inline constexpr int market = 3;     // offers per restock
inline constexpr int storehouse = 4; // battle-item capacity
inline constexpr int drillYard = 5;  // training
} // namespace building

namespace language {
inline constexpr int english = 0; // and any other value but the next
inline constexpr int vietnamese = 1;
} // namespace language

// The whole state of the game. The root layer owns the one there is, and every screen works on it directly.
struct PlayerClass {
    PlayerClass();
    PlayerClass(const PlayerClass&) = delete;
    PlayerClass& operator=(const PlayerClass&) = delete;
    ~PlayerClass();

    // Empty when the table has no such entry.
    const std::string& text(Text index) const;
    // 0 when there is no such building.
    int buildingLevel(int id) const;

    CharObject* profile = nullptr; // the first of `profiles`; never null once loading has ended

    bool sound = false;              // music on
    bool soundeff = false;           // effects on
    bool isAuto = false;             // kept for the settings file's sake
    bool adsFlag = false;            // advertisements are shown
    bool adsOff = false;             // the package that turns them off has been bought
    int languge = language::english; // spelt as in the settings file

    std::vector<engine::Ref<CharObject>> profiles;
    std::vector<std::string> texts;
    engine::IdMap<HeroObjectOpen> heroes;
    engine::IdMap<ItemObjectOpen> items;
    engine::IdMap<ArchiObjectOpen> quests;
    engine::IdMap<HouseObjectOpen> houses;
    engine::IdMap<CollectObjectOpen> collects;

    int selectedId = 0; // what the hub chose for the next screen: a stage or a building

    // The battle that is being fought, or else the last one.
    int playMap = 0;
    int playTime = 0;
    bool playWin = false;
    int starGrade = 0;
    int killCount = 0;
    int enemyTotal = 0;
    int rewardExp = 0;
    int rewardGold = 0;

    std::vector<engine::Ref<RankObject>> ranks;
    std::vector<engine::Ref<WorldObject>> worlds;
    std::vector<engine::Ref<HeroObjectOpenReceive>> heroReceives; // the training queue, front first
    std::vector<std::string> playerNames;                         // the names of the leaderboard's bots
};

/*
 * Reads the leaderboard's rows, fills those without a name, moves on those whose time has come and
 * saves the list if a row changed. Names and heroes come from pools of numbers that lose what is
 * drawn. The name pool is filled once before the rows are gone through, the hero pool anew for
 * each team.
 */
#include "shell/state/RankClass.h"

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "shell/state/Rules.h"
#include "shell/state/SaveFiles.h"
#include "shell/state/Timers.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr StoredTime ageingInterval = 3600;
constexpr int powerPerEmptySlot = 5000;

bool chance(float share) {
    return engine::dice().fraction() < share;
}

// From `base` to `base + span`; the top comes out only rarely.
int roll(int span, int base = 0) {
    return static_cast<int>(engine::dice().fraction() * static_cast<float>(span) + static_cast<float>(base));
}

int takeFrom(std::vector<int>& pool) {
    const int size = static_cast<int>(pool.size());
    // The remainder folds the rare top roll back into range: with 5 entries, a roll of 5 takes
    // position 0. The pool must not be empty.
    const auto position = pool.begin() + roll(size) % size;
    const int taken = *position;
    pool.erase(position);
    return taken;
}

int drawCups(int level) {
    constexpr std::array perLevelOfDecade{20, 35, 50, 60, 70};
    const int perLevel = perLevelOfDecade[static_cast<std::size_t>(std::min(level / 10, 4))];
    // The span is negative, so it runs down from the top: level 55 uses 70 per level and gives
    // 3,780 to 3,920. Low levels are lifted to 100.
    return std::max(roll(-2 * perLevel, (level + 1) * perLevel), 100);
}

// Out of 1000. The bots slow down as the player gets on, so that they can be caught.
int levelUpChance(int playerLevel) {
    constexpr std::array<std::pair<int, int>, 5> chanceUpToLevel{
        {{30, 370}, {35, 300}, {40, 230}, {45, 160}, {50, 100}}};
    // The pairs rise by level, so the first that reaches the player's level applies: level 33
    // gives 300.
    for (const auto& [level, perThousand] : chanceUpToLevel) {
        if (playerLevel <= level)
            return perThousand;
    }
    return 50;
}

} // namespace

void RankClass::setPlayer(PlayerClass* state) {
    player = state;
    addNameId();
    const StoredTime now = engine::clockTime();
    bool changed = false;

    saves::readRanks(*player);
    for (const auto& row : player->ranks) {
        if (isBlankName(row->name)) {
            fill(*row);
            changed = true;
        }
        // A clock set back since the row last moved would hold it still for as long.
        changed |= keepWithinLength(row->timeupdate, now, ageingInterval);
        if (row->timeupdate < now) {
            engine::logLine("update change");
            // Counted from now and not from the old time, so a row moves on once, however many
            // hours have passed.
            row->timeupdate = now + ageingInterval;
            age(*row);
            changed = true;
        }
        // Taken off after filling and ageing, since both can change the gaps: two empty slots cost
        // 10,000.
        row->lc -= handicap(*row);
    }
    if (changed)
        saves::writeRanks(*player);
}

int RankClass::handicap(const RankObject& row) {
    return powerPerEmptySlot * static_cast<int>(std::ranges::count(row.hero, 0));
}

void RankClass::fill(RankObject& row) {
    // With no names the pool would stay empty even after a refill, and takeFrom would divide by
    // zero.
    if (!player->playerNames.empty())
        row.name = player->playerNames[static_cast<std::size_t>(getNameId())];
    row.lc = 100'000 + 100 * roll(1000);
    row.lc += 20 * roll(10);
    row.lv = roll(25, 55);
    row.cup = drawCups(row.lv);
    drawTeam(row);
}

void RankClass::age(RankObject& row) {
    // The change runs from -500 to 9,500, so power mostly grows; addTo keeps it from falling below
    // 0.
    if (chance(0.3f))
        addTo(row.lc, 10 * roll(1000) - 500);
    if (roll(1000) < levelUpChance(player->profile->lv))
        row.lv = std::min(row.lv + 1, highestLevel);
    if (chance(0.3f))
        row.cup = drawCups(row.lv);
    if (chance(0.5f))
        drawTeam(row);
}

void RankClass::drawTeam(RankObject& row) {
    // Refilled for each team, so a hero can appear in several teams but not twice in one.
    addHeroId();
    for (int& hero : row.hero)
        hero = getHeroId();
}

void RankClass::addNameId() {
    namePool.resize(player->playerNames.size());
    std::iota(namePool.begin(), namePool.end(), 0);
}

// Names repeat only when there are more rows than names.
int RankClass::getNameId() {
    if (namePool.empty())
        addNameId();
    return takeFrom(namePool);
}

void RankClass::addHeroId() {
    heroPool.clear();
    for (const auto& hero : player->heroes)
        heroPool.push_back(hero->id);
}

int RankClass::getHeroId() {
    // A slot stays empty one time in ten, and also once the heroes run out; the emptiness test
    // guards takeFrom.
    return chance(0.1f) || heroPool.empty() ? 0 : takeFrom(heroPool);
}

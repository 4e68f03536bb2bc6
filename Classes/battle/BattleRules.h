// The numbers of a battle. A parameter `r` is a random fraction from 0 to 1, both included.
#pragma once

#include <span>

inline constexpr int battleSeconds = 240;
inline constexpr int startingLives = 3;
inline constexpr int highestMp = 10;
inline constexpr int laneCount = 4;
inline constexpr int standsPerLane = 4;
inline constexpr int standCount = laneCount * standsPerLane;

constexpr int laneY(int lane) {
    return (lane + 2) * 64;
}

// The ids of the heroes, by what each does in battle. Any other only stands in the way.
namespace role {
inline constexpr int healer = 1;
inline constexpr int archer = 2;
inline constexpr int radiusBomb = 3;
inline constexpr int netCaster = 4;
inline constexpr int gunner = 5;
inline constexpr int drummer = 6;
inline constexpr int twinShot = 7;
inline constexpr int fanShot = 8;
inline constexpr int rainCaller = 10;
inline constexpr int laneBomb = 11;
} // namespace role

namespace itemType {
inline constexpr int attack = 1;
inline constexpr int defence = 2;
inline constexpr int heal = 3;
inline constexpr int critical = 4;
inline constexpr int freeze = 5;
} // namespace itemType

struct Shot {
    float speed = 3;
    int spread = 0; // degrees below the line of the lane
};

// The projectiles of one attack.
std::span<const Shot> volleyOf(int heroId);

struct EnemyStrength {
    int attack = 0;
    int hp = 0;

    bool operator==(const EnemyStrength&) const = default;
};

// Later stages open up stronger bands of enemies; `r` chooses among those that are open.
EnemyStrength enemyStrength(int stage, float r);
int enemyCount(int stage);
int towerHealth(int stage);

struct KillReward {
    int mp = 0;
    int exp = 0;
    int gold = 0;
    int heroExp = 0; // for the hero who struck the blow

    bool operator==(const KillReward&) const = default;
};

KillReward killReward(int stage, int bonus, float expR, float goldR);
// What every hero of the team gains at the end.
int teamExperience(int stage, bool won);
// The star grade for having killed this share of the enemies.
int gradeOf(int percentage);

// A whole number from `first` to just below `first + span`, or that bound itself for an `r` of 1.
constexpr int rollFrom(int first, int span, float r) {
    return first + static_cast<int>(r * static_cast<float>(span));
}

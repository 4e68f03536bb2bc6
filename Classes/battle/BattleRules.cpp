/*
 * Computes a battle's numbers from the stage and from random fractions that the caller passes in,
 * so equal arguments give equal results and no state is kept.
 */
#include "battle/BattleRules.h"

#include "shell/state/Records.h"

#include <algorithm>

std::span<const Shot> volleyOf(int heroId) {
    static constexpr Shot single[] = {{}};
    static constexpr Shot twin[] = {{}, {.speed = 2}};
    static constexpr Shot fan[] = {{}, {.spread = -10}, {.spread = 10}};
    switch (heroId) {
    case role::archer:
    case role::netCaster:
    case role::gunner:
    case role::drummer:
    case role::rainCaller:
        return single;
    case role::twinShot:
        return twin;
    case role::fanShot:
        return fan;
    default:
        return {};
    }
}

EnemyStrength enemyStrength(int stage, float r) {
    // At stage 10 the span is 40, so an r of 0.75 rolls 30 and lands in the second band: attack
    // 35, hp 360. From stage 65 on the span stays at 95.
    const int roll = rollFrom(0, 30 + 5 * std::min(stage / 5, 13), r);
    if (roll < 30)
        return {stage + 20, 3 * stage + 250};
    if (roll < 55)
        return {stage + 25, 6 * stage + 300};
    if (roll < 75)
        return {2 * stage + 30, 9 * stage + 350};
    if (roll < 90)
        return {2 * stage + 35, 12 * stage + 400};
    return {3 * stage + 40, 15 * stage + 450};
}

int enemyCount(int stage) {
    // Whole fives of stages count: stage 12 brings 15 enemies, and the limit of 90 is reached at
    // stage 85.
    return std::min((stage / 5 + 1) * 5, 90);
}

int towerHealth(int stage) {
    return stage * 5 + 300;
}

KillReward killReward(int stage, int bonus, float expR, float goldR) {
    return {.mp = bonus / 2,
            .exp = rollFrom(20, 20, expR) + bonus * 5 + stage * 4,
            .gold = rollFrom(5, 20, goldR) + bonus * 5,
            .heroExp = 20 + bonus * 5 + stage * 5};
}

int teamExperience(int stage, bool won) {
    return stage * (won ? 20 : 10);
}

// One for every ten percent begun above forty.
int gradeOf(int percentage) {
    // The quotient is 0 for 40, 1 for 41 to 50 and 2 for 51.
    return std::clamp((percentage - 31) / 10, 0, highestGrade);
}

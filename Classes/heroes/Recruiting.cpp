/*
 * Holds the terms of the two pools and carries out payment and draw as separate steps: payForDraw
 * changes only the profile, drawHeroes only picks and gives out cards. The pools name their
 * balance and free-draw time by member pointers, so the same code serves both.
 */
#include "heroes/Recruiting.h"

#include "engine/Engine.h"
#include "shell/state/Rules.h"

using engine::dice;

namespace {

constexpr RecruitPool premiumPool{3, highestGrade, &CharObject::money, 100, 200, &CharObject::timesummond1, 7200};
constexpr RecruitPool goldPool{1, 4, &CharObject::gold, 4000, 8000, &CharObject::timesummond2, 3600};

constexpr int picksOfTenDraw = 10;
constexpr int mostPicksOfSingleDraw = 4;

int drawCopies() {
    const int roll = dice().below(100);
    // A roll of 91 or more gives 3 copies, 61 to 90 gives 2, and 60 or less gives 1.
    return roll > 90 ? 3 : roll > 60 ? 2 : 1;
}

} // namespace

const RecruitPool& poolOf(DrawKind kind) {
    return kind == DrawKind::PremiumSingle || kind == DrawKind::PremiumTen ? premiumPool : goldPool;
}

int priceOf(DrawKind kind) {
    return isTenDraw(kind) ? poolOf(kind).tenPrice : poolOf(kind).singlePrice;
}

Wait freeDrawWait(CharObject& profile, DrawKind kind) {
    const RecruitPool& pool = poolOf(kind);
    return {profile.*pool.nextFreeDraw, pool.secondsBetweenFreeDraws};
}

bool payForDraw(CharObject& profile, DrawKind kind, StoredTime now) {
    const RecruitPool& pool = poolOf(kind);
    if (!isTenDraw(kind) && profile.*pool.nextFreeDraw <= now) {
        // Counted from now, not from when the draw fell due, so missed free draws don't add up. A
        // gold draw due at 1000 and used at 5000 is next free at 8600.
        profile.*pool.nextFreeDraw = now + pool.secondsBetweenFreeDraws;
        return true;
    }
    if (profile.*pool.balance < priceOf(kind))
        return false;
    profile.*pool.balance -= priceOf(kind);
    return true;
}

std::vector<Pick> drawHeroes(PlayerClass& player, DrawKind kind) {
    const int pickCount = isTenDraw(kind) ? picksOfTenDraw : 1 + dice().below(mostPicksOfSingleDraw);
    const RecruitPool& pool = poolOf(kind);
    std::vector<int> candidates;
    for (const auto& hero : player.heroes) {
        if (hero->star >= pool.lowestGrade && hero->star <= pool.topGrade)
            candidates.push_back(hero->id);
    }
    // There must be a candidate before the dice pick from the list.
    if (candidates.empty())
        return {};

    std::vector<Pick> picks;
    for (int i = 0; i < pickCount; ++i) {
        const Pick pick{dice().pick(candidates), drawCopies()};
        giveHeroCards(player, pick.heroId, pick.copies);
        picks.push_back(pick);
    }
    return picks;
}

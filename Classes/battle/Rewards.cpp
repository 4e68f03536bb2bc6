/*
 * Applies the outcome of a battle to the player's records and reports what was given. grantRewards
 * changes stage progress, pieces, cards, experience and gold in place, so a second call would pay
 * out twice. questsFulfilled changes nothing and just returns quest ids.
 */
#include "battle/Rewards.h"

#include "battle/BattleRules.h"
#include "engine/Engine.h"
#include "shell/state/Rules.h"

#include <algorithm>
#include <map>

namespace {

// Stages further than this behind the highest unlocked one give no piece, and only one card of each hero.
constexpr int pieceReach = 5;
constexpr int extraCardsReach = 2;
constexpr int albumPieces = 12;

// Returns the id of the piece, or 0 for none. Entries with an id above 12 stay in the draw but win
// nothing, which lowers the chance of a piece.
int drawPiece(PlayerClass& player) {
    if (player.collects.empty())
        return 0;
    CollectObjectOpen& piece = *engine::dice().pick(player.collects.inOrder());
    if (piece.id > albumPieces)
        return 0;
    addTo(piece.count, 1);
    return piece.id;
}

void giveWorldCards(PlayerClass& player, bool extraCards, Rewards& rewards) {
    const auto world = std::ranges::find(player.worlds, worldOfStage(player.selectedId), &WorldObject::id);
    if (world == player.worlds.end())
        return;
    // Card slots match the world's list by index. Where no hero is found the slot keeps its null
    // hero, which the result screen shows as an empty cell.
    for (std::size_t i = 0; i < rewards.cards.size(); ++i) {
        if (HeroObjectOpen* hero = player.heroes.find((*world)->it[i])) {
            rewards.cards[i] = {hero, extraCards ? rollFrom(1, player.starGrade, engine::dice().fraction()) : 1};
            addTo(hero->count, rewards.cards[i].count);
        }
    }
}

} // namespace

Rewards grantRewards(PlayerClass& player) {
    CharObject& profile = *player.profile;
    Rewards rewards;
    // Winning the newest stage unlocks the next one, and this must come before the distance is
    // taken. Winning stage 10 as the newest gives 11 - 10 = 1 stage behind.
    if (player.playWin && profile.vuotaiid == player.selectedId)
        ++profile.vuotaiid;
    const int stagesBehind = profile.vuotaiid - player.selectedId;
    if (player.playWin && stagesBehind <= pieceReach)
        rewards.piece = drawPiece(player);
    // Not tied to a victory: a lost battle gives cards too. With stage 12 unlocked, stage 10 is 2
    // behind and still gets the larger roll, while stage 9 gives single cards.
    giveWorldCards(player, stagesBehind <= extraCardsReach, rewards);

    rewards.levelledUp = gainExperience(profile.lv, profile.exp, player.rewardExp);
    addTo(profile.gold, player.rewardGold);
    for (const auto& hero : player.heroes) {
        // Heroes without experience from this battle are left out of the veterans.
        if (hero->warExp > 0)
            rewards.veterans.push_back({hero.get(), gainExperience(hero->lv, hero->exp, hero->warExp)});
    }
    return rewards;
}

std::vector<int> questsFulfilled(int stage, bool won, int level) {
    static const std::map<int, int> forWinning{{1, 1}, {5, 5}, {10, 11}, {15, 12}, {20, 13}, {25, 14}, {30, 15}};
    static const std::map<int, int> forFighting{{15, 7}, {30, 9}};
    constexpr int forLevelFive = 3;

    // Keeps no memory of earlier battles, so a repeated stage yields the same ids again. Winning
    // stage 15 at level 8 gives 12 and 7; losing it gives just 7.
    std::vector<int> quests;
    if (won && forWinning.contains(stage))
        quests.push_back(forWinning.at(stage));
    if (level == 5)
        quests.push_back(forLevelFive);
    else if (forFighting.contains(stage))
        quests.push_back(forFighting.at(stage));
    return quests;
}

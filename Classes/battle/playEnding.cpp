// How a battle ends, and what becomes of the cards.
#include "battle/play.h"

#include "battle/OpenOver.h"
#include "shell/state/Rules.h"
#include "shell/ui/Sounds.h"

#include <algorithm>

namespace {

std::int64_t cardsLeftOf(int id, const std::vector<ControlHeroObjectView*>& hand, const Reserve& reserve) {
    const auto entry = std::ranges::find(reserve, id, &ControlHeroUse::useId);
    // An id without an entry in the reserve counts as 0 there: two cards in the hand and three in
    // the reserve make 5.
    return std::ranges::count(hand, id, &ControlHeroObjectView::cardId) +
           (entry == reserve.end() ? 0 : entry->cardsLeft());
}

} // namespace

// Cards in the hand do not keep a battle going.
bool play::checkEnd() {
    // Towers alone do not count as heroes left, so a field with nothing but towers and an empty
    // reserve ends the battle.
    const bool heroesLeft =
        !viewControl.heroReserve.empty() || !std::ranges::all_of(battlefield.units, &MapObject::isTower);
    const bool enemiesLeft = !viewControl.enemyReserve.empty() || !battlefield.enemies.empty();
    if (lives() > 0 && heroesLeft && enemiesLeft)
        return false;
    // Without lives it is a loss whatever else holds. If the last hero and the last enemy are both
    // gone, a starGrade above 0 still makes it a win.
    player->playWin = lives() > 0 && !enemiesLeft && (heroesLeft || player->starGrade > 0);
    return true;
}

void play::endGame(bool win) {
    over = true;
    player->playWin = win;
    setEnable(false);
    delegate->openSound(sounds::end);
    for (const auto& hero : player->heroes) {
        // Heroes with a status above 0 get the team's share on top of what their kills earned.
        if (hero->status > 0)
            addTo(hero->warExp, teamExperience(player->selectedId, win));
    }
    endGameHoi();
    for (const auto* side : {&battlefield.units, &battlefield.enemies}) {
        for (MapObject* unit : *side)
            MapClass::heroAniByIndex(*unit, Movement::Idle);
    }
    removeChildByTag(reserveListTag);
    addPopup<OpenOver>(resultTag);
}

// No reward, and nothing is saved.
void play::giveUp() {
    over = true;
    endGameHoi();
    recomputeCombatPower(*player);
    beginEnd();
}

void play::endGameHoi() {
    for (const auto& hero : player->heroes) {
        // Cards on the field, in the hand and in the reserve come back, less those drawn as a
        // bonus: 2, 1 and 3 with 1 bonus card give 5. The sum is added to countwar, so this may
        // run only once in a battle.
        if (hero->status > 0)
            addTo(hero->countwar, std::ranges::count(battlefield.units, hero->id, &MapObject::unitId) +
                                      cardsLeftOf(hero->id, heroControl.heroCards, viewControl.heroReserve) -
                                      viewControl.bonusDrawn[hero->id]);
    }
    for (const auto& item : player->items) {
        if (item->status > 0)
            addTo(item->countwar, cardsLeftOf(item->id, heroControl.itemCards, viewControl.itemReserve));
    }
}

void play::beginEnd() {
    // The way out leads through the loading screen, which unloads the battle's assets and then
    // opens the hub.
    if (isOnStage())
        handOver(Screen::BattleLoading, unloadBattle);
}

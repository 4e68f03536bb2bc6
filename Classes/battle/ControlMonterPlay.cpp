/*
 * Fills the enemy reserve for the selected stage, then counts seconds and asks the battle screen
 * for one spawn at a time until the reserve is empty.
 */
#include "battle/ControlMonterPlay.h"

#include "battle/BattleRules.h"
#include "shell/ui/Figures.h"

void ControlMonterPlay::addMonterControl() {
    logLine("cap xin = {}", player->selectedId);
    for (int draw = 0; draw < enemyCount(player->selectedId); ++draw) {
        const int roll = rollFrom(0, soldierFigureCount, dice().fraction());
        // Maps 0 to the highest figure, so the ids run from 1 to soldierFigureCount, even for a
        // fraction of 1.
        const int id = roll == 0 ? soldierFigureCount : roll;
        // An enemy borrows some of its values from the hero with the same id.
        if (player->heroes.find(id)) {
            ++player->enemyTotal;
            ++entryOf(view->enemyReserve, id).useCount;
        }
    }
    view->updateUse(reserveView::enemies);
}

void ControlMonterPlay::updateMonterTime() {
    if (view->enemyReserve.empty() || --spawnTimer > 0)
        return;
    spawnTimer = rollFrom(5, 5, dice().fraction());
    const int id = takeFrom(view->enemyReserve);
    view->updateUse(reserveView::enemies);
    // A fraction of 1 rolls 4, which the remainder turns into lane 0.
    const int lane = rollFrom(0, laneCount, dice().fraction()) % laneCount;
    delegate->actionPlayDelegate(BattleOp::Spawn, lane, id, 0);
}

// What the quest list and the leaderboard share.
#pragma once

#include "shell/ui/ListApp.h"

inline constexpr Size wideRowCell{660, 75};

// Empties the list, has `addRows` fill it, and shows the new rows.
inline void refillList(ListApp& list, const PlayerClass& player, const std::function<void()>& addRows) {
    logLine("ol1");
    list.rows.clear();
    logLine("ol2");
    logLine("ol2={}", player.quests.size());
    addRows();
    logLine("ol3");
    list.setPro(false);
}

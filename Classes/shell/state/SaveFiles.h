// Reading and writing the saved game; docs/saves.md describes the files. Nothing here fails in a way that the caller
// has to handle: what cannot be read or written is logged, and the game goes on with what it has.
#pragma once

#include "shell/state/PlayerClass.h"

namespace saves {

// The settings, the profiles, the ads flag, the training queue and the worlds. There is always a profile afterwards.
void readSavedGame(PlayerClass& player);
// The names of the leaderboard's bots.
void loadPlayerName(PlayerClass& player);
// These two replace what was there, in the player's language.
void readTexts(PlayerClass& player);
void readRecords(PlayerClass& player); // heroes, items, collection pieces, quests and buildings
// Only the names and descriptions of those records (collection pieces have none), so that the progress in memory stays
// as it is.
void readTranslations(PlayerClass& player);
// Blank rows on a first start.
void readRanks(PlayerClass& player);

void writeConfig(const PlayerClass& player);
void writeProfiles(const PlayerClass& player);
void writeHeroes(const PlayerClass& player);
void writeItems(const PlayerClass& player);
void writeQuests(const PlayerClass& player);
void writeHouses(const PlayerClass& player);
void writeCollects(const PlayerClass& player);
void writeTrainingQueue(const PlayerClass& player);
void writeRanks(const PlayerClass& player);

} // namespace saves

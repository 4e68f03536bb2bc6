#pragma once

#include "shell/state/PlayerClass.h"

// Loads all that has a language: the text table, and the profile's heroes, items, collection, quests and buildings.
class LoadClass {
public:
    // Replaces those records with the ones last saved, so nobody may be holding one, and sets the combat power.
    void setPlayer(PlayerClass* player);
    // At a change of language: the texts, and the names and descriptions of those records. Their progress stays as
    // it is in memory, which is what the next save writes, whatever the disk holds now.
    void setLanguage(PlayerClass* player);
};

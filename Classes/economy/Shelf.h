// The shop and both top-up popups lay their wares out alike: in cells, several to a row of the list.
#pragma once

#include "shell/ui/ListApp.h"

inline constexpr float shelfHeight = 170;

// Appends cell number `index`, and a new row if that begins one. The cell has no button yet.
AppObject& addShelfCell(ListApp& list, std::size_t index, std::size_t columns, int rowId);
// The button at the foot of a cell, which sends the command with the cell's id.
void addShelfButton(AppObject& cell, ActionDelegate* hub, Command code, Text caption, bool active = true);

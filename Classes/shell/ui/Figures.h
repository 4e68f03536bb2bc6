// Which armature is whose, and where its files are.
#pragma once

#include "shell/ui/Delegates.h"

inline constexpr int heroFigureCount = 11;
inline constexpr int soldierFigureCount = 5;

// An id with no figure of its own gets the last one of its kind.
std::string_view figureName(Figure kind, int id);
void loadFigure(Figure kind, int id);

void loadEffect(std::string_view folder, std::string_view name);
void unloadEffect(std::string_view folder, std::string_view name);

// An effect at a position, playing its first movement.
Ref<Armature> playEffect(std::string_view name, Vec2 position);
// The halo that draws the eye to a button.
Ref<Armature> makeGlow(Vec2 position, Vec2 scale);

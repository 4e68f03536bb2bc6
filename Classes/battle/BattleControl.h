#pragma once

#include "battle/ActionPlayDelegate.h"
#include "shell/ui/Layout.h"

// The base of the parts that the battle screen is made of. They are no nodes: each puts its pictures on the screen
// and keeps the state that goes with them.
class BattleControl {
public:
    void setDelegate(ActionPlayDelegate* battle) { delegate = battle; }
    void setPlayer(PlayerClass* state) { player = state; }

protected:
    ActionPlayDelegate* delegate = nullptr;
    PlayerClass* player = nullptr;
};

// Grows a node from nothing while it bounces three times on its resting place.
void effDisplay(Node& node, Vec2 rest);
// Plays an effect that takes itself away afterwards, leaving `farewell` in the log if there is one.
Armature* playOnce(Node& parent, std::string_view effect, Vec2 position, int z, std::string_view farewell = {});

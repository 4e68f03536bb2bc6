#pragma once

#include "battle/ActionPlayDelegate.h"
#include "shell/ui/Popup.h"

// A popup of the battle screen, which reports to it in ops.
class BattlePopup : public Popup {
public:
    void setDelegate(ActionPlayDelegate* battle) { delegate = battle; }

protected:
    using Popup::Popup;

    void send(BattleOp op, int kind = 0) { delegate->actionPlayDelegate(op, 0, kind, 0); }

    // A lacquer board for a popup that has no form. Its quarters are one picture, mirrored, to spare texture memory.
    void addBacking() {
        for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
            Sprite* quarter = addPicture(*this, "mvboardquarter.png", {400, 258});
            quarter->setAnchor({1, 0});
            quarter->setScale(mirror);
        }
    }

    ActionPlayDelegate* delegate = nullptr;
};

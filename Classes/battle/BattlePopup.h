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

    ActionPlayDelegate* delegate = nullptr;
};

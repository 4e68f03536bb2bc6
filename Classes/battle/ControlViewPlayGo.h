#pragma once

#include "battle/BattlePopup.h"
#include "battle/ControlViewPlay.h"
#include "shell/ui/Slot.h"

// Lists the heroes or the enemies that are still to come, while the battle goes on.
class ControlViewPlayGo : public BattlePopup {
public:
    static Ref<ControlViewPlayGo> create() { return std::make_shared<ControlViewPlayGo>(); }

    ControlViewPlayGo() : BattlePopup(forms::plain, farewells::form, usualMenuTag, 0) {}

    void setPlayer(PlayerClass* state);
    // `kind` is one of reserveView. The popup keeps to the first kind that it is given.
    void openView(const Reserve& reserve, int kind);

private:
    void closefinish() override { send(BattleOp::ReserveView, reserveView::closed); }

    std::vector<Slot*> cells;
    int shownKind = reserveView::closed;
};

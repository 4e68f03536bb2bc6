#pragma once

#include "heroes/LoadoutPopup.h"

// The bag, and the items that are packed for battle. A slot opens the hub's item info view, whose button makes the
// move.
class BagView : public LoadoutPopup {
public:
    static Ref<BagView> create() { return std::make_shared<BagView>(); }

    BagView();

    void setPlayer(PlayerClass* state);
    // The item info view's answer, for the slot that was pressed last.
    void actionItem(ItemMove move);
    void menuCloseCallback() override;

private:
    void menuHeroCallback(Slot& slot) override { select(slot, ItemMove::IntoBattle); }
    void menuPlaceCallback(Slot& slot) override { select(slot, ItemMove::BackToBag); }
    void select(const Slot& slot, ItemMove offered);
    void leave(BagExit exit);

    const Slot* selectedSlot = nullptr;
};

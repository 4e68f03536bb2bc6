#pragma once

#include "heroes/Loadout.h"
#include "shell/ui/HubPopup.h"
#include "shell/ui/Slot.h"

// What the roster and the bag have in common: a grid of reserves, a row of battle slots, and the tally of that row.
class LoadoutPopup : public HubPopup {
public:
    static constexpr int reserveMenuTag = 221;
    static constexpr int battleMenuTag = 220;
    static constexpr int tallyTag = 33;

protected:
    struct Arrangement {
        std::string_view iconStem;
        SlotStyle reserveStyle;
        int reserveSlotCount;
        int reserveColumns;
        Vec2 firstReserveSlot;
        SlotStyle battleStyle;
        Vec2 firstBattleSlot;
        Vec2 tally;
    };

    LoadoutPopup(Command code, std::string_view farewellLine, const Arrangement& places)
        : HubPopup(code, forms::large, farewellLine), arrangement(places) {}

    void addSlots(Loadout shown);
    // Moves one card if it can, and brings the slots and the combat power up to date.
    void moveCard(CardStock& cards, bool intoBattle);

    // A press on a reserve slot, and on a battle slot.
    virtual void menuHeroCallback(Slot& slot) = 0;
    virtual void menuPlaceCallback(Slot& slot) = 0;

    std::vector<Slot*> reserveSlots;

private:
    void updateSlots();
    void updateCountWar();
    void show(Slot& slot, const Loadout::Holding& kind, int count) const;

    Arrangement arrangement;
    Loadout loadout;
    std::vector<Slot*> battleSlots;
    Label* tally = nullptr;
};

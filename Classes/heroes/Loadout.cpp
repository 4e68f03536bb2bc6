/*
 * Moves cards between reserve and battle by changing the player's own records, through the
 * pointers in the held list. A kind's status is its slot number, or 0 when it is not in battle.
 */
#include "heroes/Loadout.h"

#include "shell/state/Rules.h"

#include <algorithm>

const Loadout::Holding* Loadout::inSlot(int slot) const {
    const auto found = std::ranges::find_if(held, [slot](const Holding& kind) { return kind.cards->status == slot; });
    return found == held.end() ? nullptr : &*found;
}

int Loadout::used() const {
    int sum = 0;
    for (const Holding& kind : held) {
        if (kind.cards->status > 0)
            addTo(sum, kind.cards->countwar);
    }
    return sum;
}

int Loadout::lowestFreeSlot() const {
    for (int slot = 1; slot <= teamSlotCount; ++slot) {
        if (!inSlot(slot))
            return slot;
    }
    return 0;
}

bool Loadout::setAside(CardStock& cards) const {
    // A kind already in battle stays in its slot; a new one takes the lowest free number.
    const int slot = cards.status > 0 ? cards.status : lowestFreeSlot();
    if (slot == 0 || cards.count < 1 || used() >= limit)
        return false;
    cards.status = slot;
    --cards.count;
    addTo(cards.countwar, 1);
    return true;
}

bool Loadout::takeBack(CardStock& cards) {
    if (cards.status == 0 || cards.countwar < 1)
        return false;
    addTo(cards.count, 1);
    // The last card to leave frees the slot for another kind.
    if (--cards.countwar == 0)
        cards.status = 0;
    return true;
}

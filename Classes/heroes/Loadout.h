#pragma once

#include "engine/base/IdMap.h"
#include "shell/state/Records.h"

#include <vector>

// What goes into battle, of heroes or of items: five slots with one kind of card in each, and a limit on the cards in
// all of them together. Cards move one at a time, and every one is either here or in its reserve.
class Loadout {
public:
    // A kind of card that the player holds at least one of.
    struct Holding {
        int id;
        CardStock* cards;
    };

    Loadout() = default;
    template <class R>
    Loadout(const engine::IdMap<R>& table, int mostCards) : limit(mostCards) {
        for (const auto& record : table) {
            if (record->count + record->countwar > 0)
                held.push_back({record->id, record.get()});
        }
    }

    // In the table's order. No move changes the list.
    const std::vector<Holding>& holdings() const { return held; }
    // What is in slot 1..5, or null.
    const Holding* inSlot(int slot) const;
    int used() const;
    int capacity() const { return limit; }

    // These give false, and change nothing, when the move cannot be made.
    bool setAside(CardStock& cards) const;
    static bool takeBack(CardStock& cards);

private:
    // 0 when all are taken.
    int lowestFreeSlot() const;

    std::vector<Holding> held;
    int limit = 0;
};

#pragma once

#include "shell/ui/Slot.h"
#include "support/PopupTest.h"

// A test that knows its way around the popups' slots.
class HeroesTest : public PopupTest {
protected:
    Slot& slotAt(int menuTag, int index) const { return *part<Menu>(menuTag).childByTag<Slot>(index); }
    Slot& slotOf(int menuTag, int id) const {
        for (Slot* slot : all<Slot>(&part<Menu>(menuTag))) {
            if (slot->recordId == id)
                return *slot;
        }
        throw std::runtime_error(fmt::format("no slot shows {}", id));
    }
    // Such as "2x3 - 1x1 - -": three cards of 2, an empty slot, and so on.
    std::string row(int menuTag) const {
        std::string words;
        for (const Slot* slot : all<Slot>(&part<Menu>(menuTag)))
            words += slot->recordId == 0 ? " -" : fmt::format(" {}x{}", slot->recordId, slot->caption->text());
        return words.substr(1);
    }
};

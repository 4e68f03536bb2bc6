#pragma once

#include "hub/city.h"
#include "shell/state/Rules.h"
#include "shell/ui/HubPopup.h"
#include "shell/ui/Slot.h"
#include "support/GameTest.h"

// A test that starts at the hub of a new game, and knows its way around the popups' slots.
class HeroesTest : public GameTest {
protected:
    void SetUp() override { startAtHub(); }

    HeroObjectOpen& hero(int id) const { return *player().heroes.find(id); }
    ItemObjectOpen& item(int id) const { return *player().items.find(id); }
    void setLevel(int buildingId, int level) const { player().houses.find(buildingId)->lv = level; }
    bool hubIsFree() const { return the<city>().isEnabled() && !find<HubPopup>(); }

    // Of the open popup's form.
    template <class T = Label>
    T& part(int tag) const {
        return *the<HubPopup>().childByTag(Popup::formTag)->childByTag<T>(tag);
    }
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

    std::string headerText(int tag) const { return the<city>().childByTag<Label>(tag)->text(); }
    std::string shownPower() const { return headerText(67); }
    std::string shownMoney() const { return headerText(70); }
    std::string shownGold() const { return headerText(71); }

    // Writes what the test has set up, as if it had been played for.
    void saveAll() const {
        root().saveData();
        root().saveHeroOpen();
        root().saveItemOpen();
        root().saveHouseOpen();
        root().saveCollectOpen();
    }
};

#pragma once

#include "hub/city.h"
#include "shell/state/Rules.h"
#include "shell/ui/HubPopup.h"
#include "support/GameTest.h"

// A test of the hub's popups, which starts at the hub of a new game.
class PopupTest : public GameTest {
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

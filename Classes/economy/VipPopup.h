#pragma once

#include "shell/ui/HubPopup.h"
#include "shell/ui/Slot.h"

// What one way of topping up counts as a VIP level, and gives for it. Both ways add to the same total, each in its own
// unit, and each reads the whole total as its own.
struct VipTerms {
    using Gift = std::array<int, 3>; // hero ids

    int step = 0;                       // of the total, for each level
    std::array<Gift, highestVip> gifts; // by the level before the gift
    Text needs = Text::None;
    Text total = Text::None;
    std::string_view separator;   // between a caption and its number
    std::string_view unit;        // after a sum
    bool describesHeroes = false; // a tap on a hero of the gift tells of it
    std::string_view fillingLog;  // its lines, separated by blanks
};

// What the two top-up popups share: a list of packages, and beside it the VIP panel with the next gift.
class VipPopup : public HubPopup {
public:
    // A store purchase has been credited. It counts toward either popup's total, so whichever is open fills anew. The
    // value is its price units, or the id of a package that gives no money.
    void updateRechage(int value);

protected:
    static constexpr int badgeTag = 12;

    VipPopup(Command code, std::string_view farewellLine, const VipTerms& vipTerms)
        : HubPopup(code, forms::large, farewellLine), terms(vipTerms) {}

    // Builds the whole popup, with the packages that openlistmap() adds, and opens it.
    void build(Text title);
    virtual void openlistmap() = 0;
    // The next package's cell, with its picture and its button.
    AppObject& addPackage(Command code, int rowId);
    // Lists the packages and fills the VIP panel anew, as on opening, so that a top-up shows at once: the "×2" of a
    // used first top-up goes, and the total, the level that it needs and the gift follow it.
    void fill();

private:
    bool isGiftDue() const;
    void viewUI();
    void updateUI();
    void receiveGiftNapthe();

    const VipTerms& terms;
    ListApp* packageList = nullptr;
    std::vector<AppObject*> packageCells;
    std::vector<Slot*> rewardSlots;
    Button* giftButton = nullptr;
    Sprite* vipBadge = nullptr;
    Label* levelLabel = nullptr;
    Label* neededLabel = nullptr;
    Label* totalLabel = nullptr;
};

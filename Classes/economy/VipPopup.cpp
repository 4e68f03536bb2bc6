/*
 * Drives the package list and the VIP panel of a top-up popup. build makes the widgets, and fill
 * then empties the list, has the derived class add its packages through openlistmap, and brings
 * the panel up to date. The profile's countnap tells which level has been paid for, and its vip
 * which level has been reached by taking gifts. A gift is due while the second lags behind the
 * first, and each claim raises it by one.
 */
#include "economy/VipPopup.h"

#include "economy/Shelf.h"
#include "economy/split.h"
#include "shell/host/StorePackages.h"
#include "shell/state/Rules.h"

#include <algorithm>

namespace {

constexpr std::size_t packagesPerRow = 3;
constexpr int cardsPerGiftHero = 10;

struct VipQuest {
    int level;
    int questId;
};
// A level that is not listed, such as 2, has no quest, and the search in receiveGiftNapthe then
// finds nothing.
constexpr std::array<VipQuest, 3> vipQuests{{{1, 6}, {3, 8}, {5, 10}}};

// The level that this total has paid for.
int checkVip(int total, int step) {
    // Division drops a level that is only partly paid: 250 at a step of 100 gives 2. The step must
    // not be zero. The cap keeps a large total from promising a level that has no gift.
    return std::min(total / step, highestVip);
}

} // namespace

void VipPopup::build(Text title) {
    logLine("---hd 1--");
    addTitle(title);
    giftButton = addButton(Text::Receive, {600, 100}, &VipPopup::receiveGiftNapthe);
    addCloseButton();
    packageList = addList(delegate, {490, 375}, {20, 20}, {490, shelfHeight});
    // Has to come before fill, whose updateUI writes to the labels and slots made here.
    viewUI();
    fill();
    logLine("---hd 3--");
    open();
}

void VipPopup::fill() {
    logLine("ol1");
    packageList->rows.clear();
    // addPackage takes both the cell's place and its picture's number from this size, so a new
    // listing must start from none.
    packageCells.clear();
    logLine("ol2");
    openlistmap();
    packageList->setPro(false);
    logLine("ol3");
    updateUI();
}

void VipPopup::updateRechage(int value) {
    if (value != 0 && value != adsOffPackage)
        fill();
}

AppObject& VipPopup::addPackage(Command code, int rowId) {
    AppObject& cell = addShelfCell(*packageList, packageCells.size(), packagesPerRow, rowId);
    packageCells.push_back(&cell);
    // The cell is already counted here, so places begin at 0 but pictures at 1.
    addPicture(cell, numbered("napthe", static_cast<int>(packageCells.size())), {75, 90}, {.z = 10, .tag = 10});
    addShelfButton(cell, delegate, code, Text::TopUp);
    return cell;
}

bool VipPopup::isGiftDue() const {
    // With vip at 1, a total of 300 and a step of 100, level 3 is paid for, so two gifts are due,
    // one claim after the other.
    return player->profile->vip < checkVip(player->profile->countnap, terms.step);
}

void VipPopup::viewUI() {
    constexpr Size room{165, 0};
    vipBadge = addPicture(*form, "vip0.png", {600, 330}, {.z = 50, .tag = 150});
    levelLabel = addLabel(*form, {}, {600, 280}, {.tag = 151, .room = room});
    neededLabel = addLabel(*form, {}, {600, 250}, {.tag = 152, .room = room});
    totalLabel = addLabel(*form, {}, {600, 220}, {.tag = 153, .room = room});

    SlotStyle style{.scale = 0.75f};
    style.count.color = colors::magenta;
    style.count.z = 15;
    Slot::Handler onTap;
    if (terms.describesHeroes)
        onTap = [this](Slot& slot) { describeHero(slot.recordId); };
    Menu* slots = addMenu(221);
    for (int i = 0; i < std::ssize(terms.gifts.front()); ++i)
        rewardSlots.push_back(Slot::addTo(*slots, i, {540 + 55 * i, 170}, style, onTap));
}

void VipPopup::updateUI() {
    for (const std::string& line : split(terms.fillingLog, ' '))
        logLine("{}", line);
    const int vip = player->profile->vip;
    vipBadge->setFrame(numbered("vip", vip));
    giftButton->setEnabled(isGiftDue());
    // Cleared first, so that no old hero remains at the highest level or where a gift's hero is
    // not found.
    for (Slot* slot : rewardSlots)
        slot->clear();
    // The gifts are indexed by the present level and end at highestVip - 1, so the highest level
    // must return before the lookup below.
    if (vip >= highestVip) {
        levelLabel->setText(text(Text::TopVip));
        neededLabel->setText({});
        totalLabel->setText({});
        return;
    }

    levelLabel->setText(fmt::format("{}{}{}", text(Text::NextVip), terms.separator, vip + 1));
    neededLabel->setText(
        fmt::format("{}{}{}{}", text(terms.needs), terms.separator, (vip + 1) * terms.step, terms.unit));
    neededLabel->setColor(greenIf(isGiftDue()));
    totalLabel->setText(fmt::format("{}: {}{}", text(terms.total), player->profile->countnap, terms.unit));
    const VipTerms::Gift& gift = terms.gifts[static_cast<std::size_t>(vip)];
    for (std::size_t i = 0; i < gift.size(); ++i) {
        if (const HeroObjectOpen* hero = player->heroes.find(gift[i]))
            rewardSlots[i]->show(*hero, std::to_string(cardsPerGiftHero));
    }
}

void VipPopup::receiveGiftNapthe() {
    // This also guards the index below, since a gift can be due only under highestVip.
    if (!isGiftDue())
        return;
    int& vip = player->profile->vip;
    for (const int heroId : terms.gifts[static_cast<std::size_t>(vip)])
        giveHeroCards(*player, heroId, cardsPerGiftHero);
    // Raised after the gift is given, because gifts are kept by the level before: from level 0 the
    // player gets gifts[0] and reaches level 1, which sends quest 6.
    ++vip;

    refreshHeader(HeaderPart::Vip);
    send(Command::SaveProfiles);
    send(Command::SaveHeroes);
    showMessage(fmt::format("{} {} {}", text(Text::VipGiftBefore), vip, text(Text::VipGiftAfter)));
    if (const auto quest = std::ranges::find(vipQuests, vip, &VipQuest::level); quest != vipQuests.end())
        send(Command::AchieveQuest, quest->questId);
    updateUI();
}

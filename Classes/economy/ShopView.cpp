/*
 * Runs a shop whose offers are the player's items marked isshop. On opening it lists the offers it
 * finds, or restocks first if shoptime has passed. Free and paid restocks both go through
 * beginLoad, which sets the next shoptime or takes the money, and then through receiveGetShop,
 * which draws, saves and lists the offers. A purchase goes from checkBuyItem to the quantity form,
 * and comes back through OkNap to sendBuyItem. The cells and unitsLeft mirror the list, so
 * openlistmap rebuilds them along with it.
 */
#include "economy/ShopView.h"

#include "economy/Offers.h"
#include "economy/Shelf.h"
#include "economy/ShopViewGo.h"
#include "shell/state/Rules.h"
#include "shell/state/Timers.h"
#include "shell/ui/Slot.h"

#include <algorithm>

namespace {

constexpr std::size_t offersPerRow = 4;
constexpr int unitsTag = 11;
constexpr int firstPurchaseQuest = 4;
// A restock that is due waits until the form has settled, so that the player sees the goods arrive.
constexpr float dueRestockDelay = 0.6f;

// The price and its coin are centred as one.
void addPrice(AppObject& cell, std::string_view price, std::string_view coinFrame) {
    constexpr float gap = 10;
    Label* label = addLabel(cell, price, {}, {.edge = Edge::Left, .tag = 1, .room = {92, 0}});
    Sprite* coin = addPicture(cell, coinFrame, {}, {.scale = 0.5f, .z = 15});
    const float coinWidth = coin->boundingBox().width();
    // Half the width of label, gap and coin together, measured from the cell's middle at x 75. A
    // label of 60 and a coin of 30 give 50: the label starts at 25, and the coin's centre is at
    // 110, so that it ends at 125.
    const float half = (label->boundingBox().width() + gap + coinWidth) / 2;
    label->setPosition({75 - half, 45});
    coin->setPosition({75 + half - coinWidth / 2, 40});
}

} // namespace

void ShopView::setPlayer(PlayerClass* state) {
    player = state;
    logLine("---hd 1--");
    addTitle(Text::Shop);
    addLabel(*form, fmt::format("{} {}", text(Text::Fee), earlyRestockPrice), {432, 388},
             {.edge = Edge::Right, .tag = 1});
    addPicture(*form, icons::money, {450, 385}, {.scale = 0.5f, .z = 15});
    addButton(Text::Restock, {520, 385}, &ShopView::menuRefreshCallback)->setScale(0.8f);
    addGuideButton({600, 385}, building::market);
    addCloseButton();
    logLine("---hd 2--");

    // Needed before the first listing, because updateCountWar prints the units left against it.
    slots = drawsPerRestock(*player);
    stock = addLabel(*form, {}, {20, 40}, {.edge = Edge::Left, .z = 1600, .tag = 33});
    list = addList(delegate, {650, 300}, {20, 60}, {650, shelfHeight});
    countdown = addLabel(*form, {}, {20, 380}, {.edge = Edge::Left, .color = colors::red, .z = 0, .tag = 66});

    readClock();
    // A shoptime equal to the clock already counts as due, here as in updateSecond and beginLoad.
    if (player->profile->shoptime > timeNow) {
        showCountdown();
        everySecond(&ShopView::updateSecond);
        openlistmap();
    } else {
        // The form stays frozen through the delay, until updateBegin has restocked and frees it.
        setEnable(false);
        after(dueRestockDelay, bind(&ShopView::updateBegin));
    }
    logLine("---hd 3--");
    open();
}

void ShopView::updateSecond() {
    readClock();
    showCountdown();
    // The clock was read just above, so beginLoad sees the same time and takes its free branch.
    if (player->profile->shoptime <= timeNow)
        beginLoad();
}

void ShopView::readClock() {
    timeNow =
        readClockFor({{player->profile->shoptime, secondsBetweenRestocks}}, [this] { send(Command::SaveProfiles); });
}

void ShopView::showCountdown() {
    const std::uint32_t left = secondsUntil(player->profile->shoptime, timeNow);
    countdown->setText(left > 0 ? fmt::format("{}: {}", text(Text::RestockIn), minutesSeconds(left)) : "");
}

void ShopView::updateBegin() {
    beginLoad();
    setEnable(true);
}

void ShopView::menuRefreshCallback() {
    setEnable(false);
    const bool affordable = player->profile->money >= earlyRestockPrice;
    // The form is frozen while the question stands. The price is checked again in beginLoad, since
    // the clock runs on and the balance may be another by the time of the answer.
    delegate->viewDialog(DialogType::Restock, 0, text(affordable ? Text::RestockQuestion : Text::CannotAfford),
                         affordable);
}

void ShopView::sendRefreshItem() {
    beginLoad();
    setEnable(true);
}

// It leaves the shop as frozen or as free as it was: the free restock may fall due under a form or a question.
void ShopView::beginLoad() {
    CharObject& profile = *player->profile;
    // The last clock reading decides whether the restock costs anything, not the caller. A paid
    // one leaves shoptime alone, so the free one still comes when it was due. Without enough money
    // it returns before anything is drawn or saved.
    if (profile.shoptime > timeNow) {
        if (profile.money < earlyRestockPrice)
            return showMessage(text(Text::CannotAfford));
        profile.money -= earlyRestockPrice;
        refreshHeader(HeaderPart::Balances);
    } else {
        timeNow = clockTime();
        // Counted from now and not from the old shoptime, so a long absence brings one restock and
        // not a series of them.
        profile.shoptime = timeNow + secondsBetweenRestocks;
    }
    // When the shop opened with a restock due, this is what starts the countdown, as setPlayer
    // starts it just for a shoptime still ahead.
    everySecond(&ShopView::updateSecond);
    receiveGetShop();
}

void ShopView::receiveGetShop() {
    drawOffers(*player, slots);
    send(Command::SaveItems);
    send(Command::SaveProfiles);
    openlistmap();
    // An open quantity form keeps pointing at its item, whose offer the draw may have changed, so
    // it has to show its figures again.
    if (auto* quantityForm = childByTag<ShopViewGo>(ChildForm::childTag))
        quantityForm->showOffer();
}

void ShopView::openlistmap() {
    logLine("ol1");
    list->rows.clear();
    // These point at cells that belong to the rows, so they must go whenever the rows do.
    cells.clear();
    unitsLeft = 0;
    for (const Ref<ItemObjectOpen>& item : player->items) {
        if (item->isshop)
            addShopItem(*item);
    }
    list->setPro(false);
    // The loop has already summed the units. A delta of zero just prints them.
    updateCountWar(0);
}

void ShopView::addShopItem(const ItemObjectOpen& item) {
    // The number of cells so far is the new cell's index, so the cell is pushed after this call.
    // The fifth offer has index 4, and 4 % 4 = 0 begins a second row.
    AppObject& cell = addShelfCell(*list, cells.size(), offersPerRow, item.id);
    addItemPortrait(cell, item, {75, 90});
    addPrice(cell, fmt::format("{} {}", text(Text::Price), item.pricem), icons::currency(item.ism));
    addShelfButton(cell, delegate, Command::ShopBuy, Text::Buy);
    showUnits(cell, item);
    cells.push_back(&cell);
    unitsLeft += item.countshop;
}

void ShopView::showUnits(AppObject& cell, const ItemObjectOpen& item) {
    // The number and the sold-out picture share one tag, so whichever a former call left is taken
    // away before the new one is added.
    cell.removeChildByTag(unitsTag);
    if (item.countshop > 0) {
        addLabel(cell, std::to_string(item.countshop), {112, 72}, {.edge = Edge::Right, .tag = unitsTag});
    } else {
        addPicture(cell, "mvitememptyvong.png", {75, 90}, {.z = 8, .tag = unitsTag});
        cell.setDisable();
    }
}

void ShopView::updateCountWar(int delta) {
    unitsLeft += delta;
    stock->setText(fmt::format("{}: {}/{}", text(Text::Stock), unitsLeft, slots));
    stock->setColor(greenIf(unitsLeft < slots));
}

void ShopView::checkBuyItem(int itemId) {
    const ItemObjectOpen* item = player->items.find(itemId);
    // An unknown id is ignored, and so is a press while the shop is frozen, which keeps a second
    // quantity form from opening over the first.
    if (!item || !isEnabled())
        return;
    setEnable(false);
    ShopViewGo* quantityForm = addChild(ShopViewGo::create(), 500, ChildForm::childTag);
    quantityForm->setDelegate(delegate);
    quantityForm->setNaptheDelegate(this);
    quantityForm->setPlayer(player);
    // Comes last, because it fills the form at once and needs the player and the buttons that
    // setPlayer provides.
    quantityForm->openWorld(*item);
}

void ShopView::OkNap(int itemId, int quantity) {
    CancelNap();
    ItemObjectOpen& item = *player->items.find(itemId);
    // Asked again at the moment of purchase, against the offer and the balance as they are now.
    if (canBuy(*player->profile, item, quantity))
        sendBuyItem(item, quantity);
    else
        showMessage(text(Text::CannotAfford));
}

void ShopView::CancelNap() {
    removeChildByTag(ChildForm::childTag);
    setEnable(true);
}

// Checks nothing itself, so canBuy must have passed. Three units at a price of 20 take 60 from the
// purse of the item's currency, add 3 to count, and take 3 from both countshop and unitsLeft.
void ShopView::sendBuyItem(ItemObjectOpen& item, int quantity) {
    purseFor(*player->profile, item) -= quantity * item.pricem;
    refreshHeader(HeaderPart::Balances);
    addTo(item.count, quantity);
    item.countshop -= quantity;
    updateCountWar(-quantity);
    // A cell's rowId is its item's id. Just this cell is redrawn, and the list stays as it is.
    if (const auto cell = std::ranges::find(cells, item.id, &AppObject::rowId); cell != cells.end())
        showUnits(**cell, item);

    send(Command::SaveItems);
    send(Command::SaveProfiles);
    showMessage(fmt::format("{} {} {}", text(Text::Bought), quantity, item.name));
    send(Command::AchieveQuest, firstPurchaseQuest);
}

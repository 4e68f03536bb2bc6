/*
 * Shows the player's items in bag slots and battle slots, and moves them between the two. A
 * pressed slot is remembered by select, which asks the hub to show the item; the answer comes back
 * through actionItem. Moves are not saved one by one: both ways out of the bag, leave and
 * menuCloseCallback, send the save.
 */
#include "heroes/BagView.h"

#include <algorithm>

namespace {

int battleItemCapacity(int storehouseLevel) {
    // Level 3 gives 8 places, and from level 45 on the cap of 50 holds.
    return std::min(storehouseLevel + 5, 50);
}

} // namespace

BagView::BagView()
    : LoadoutPopup(
          Command::Bag, farewells::view,
          {.iconStem = "itemicon",
           .reserveStyle = {.frame = "mvitemvong", .emptyIcon = "mvitemvonglock.png", .cover = "mvitemvong0lock.png"},
           .reserveSlotCount = 30,
           .reserveColumns = 10,
           .firstReserveSlot = {57, 235},
           .battleStyle = {.frame = "mvitemvong", .emptyGrade = 1, .emptyIcon = "mvitemvonglock.png"},
           .firstBattleSlot = {220, 345},
           .tally = {190, 300}}) {}

void BagView::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::BagTitle);
    addButton(Text::Recruit, {480, 40}, [this] { leave(BagExit::ToRecruiting); });
    addButton(Text::Shop, {610, 40}, [this] { leave(BagExit::ToShop); });
    addGuideButton({540, 345}, building::storehouse);
    addCloseButton();
    addSlots({player->items, battleItemCapacity(player->buildingLevel(building::storehouse))});
    open();
}

void BagView::select(const Slot& slot, ItemMove offered) {
    selectedSlot = &slot;
    delegate->viewItemOpen(slot.recordId, offered);
}

void BagView::actionItem(ItemMove move) {
    // The view is still there while the bag closes, but a move made then would come too late for the save.
    if (!selectedSlot || isClosing())
        return;
    // The slot's id is read now and not when it was pressed. An id without an item moves nothing.
    if (ItemObjectOpen* item = player->items.find(selectedSlot->recordId))
        moveCard(*item, move == ItemMove::IntoBattle);
}

void BagView::leave(BagExit exit) {
    setEnable(false);
    send(Command::SaveItems);
    send(Command::LeaveBag, exit);
}

void BagView::menuCloseCallback() {
    // Saves before the closing begins, after which actionItem refuses further moves.
    send(Command::SaveItems);
    Popup::menuCloseCallback();
}

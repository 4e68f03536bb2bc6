/*
 * Lets the player choose how many units of one offer to buy, and hands the item's id and the
 * quantity to the owner, which does the buying. setPlayer has to run before openWorld, since it
 * makes the buttons that showOffer switches. Steps of the quantity and restocks alike end in
 * showOffer, which works out every figure anew from the item.
 */
#include "economy/ShopViewGo.h"

#include "economy/Offers.h"
#include "shell/ui/Slot.h"

#include <algorithm>

void ShopViewGo::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::Shop);
    buyButton = addButton(Text::Buy, {212.5f, 40}, [this] { owner->OkNap(item->id, quantity); });
    enlargeCaption(*buyButton);
    addButton("btguide.png", {320, 40}, [this] { delegate->openMessage(item->des); });
    moreButton = addButton("btadd.png", {285, 225}, [this] { changeQuantity(1); });
    moreButton->setDisabledFrame("btadd_dis.png");
    fewerButton = addButton("btdown.png", {130, 225}, [this] { changeQuantity(-1); });
    fewerButton->setDisabledFrame("btdown_dis.png");
    addCloseButton();
}

void ShopViewGo::openWorld(const ItemObjectOpen& offered) {
    // A pointer and not a copy, so that showOffer reads the offer's present values. The item must
    // outlive the form.
    item = &offered;
    addItemPortrait(*form, *item, {70, 360});
    addLabel(*form, item->name, {130, 385},
             {.edge = Edge::Left, .color = qualityColor(item->star), .z = 5, .tag = 1, .room = {205, 0}});
    price = {*form, {}, icons::gold, {130, 350}, formLine(2, colors::green)};
    unitsLabel = addLabel(*form, {}, {40, 300}, formLine(2));
    addLabel(*form, text(Text::ChooseQuantity), {40, 270}, {.edge = Edge::Left, .z = 5, .tag = 2, .room = {340, 0}});
    quantityLabel = addLabel(*form, {}, {207.5f, 230}, {.z = 5, .tag = 77});
    addPicture(*form, "mvline.png", {207.5f, 180}, {.z = 5});
    balance = {*form, {}, icons::gold, {40, 150}, formLine(2)};
    total = {*form, {}, icons::gold, {40, 120}, formLine(78, colors::magenta), {.tag = 79}};
    showOffer();
    open();
}

void ShopViewGo::changeQuantity(int step) {
    quantity += step;
    showOffer();
}

void ShopViewGo::showOffer() {
    // If a restock leaves 3 units while 5 are chosen, the quantity drops to 3. With no units left
    // the upper bound is still 1, because std::clamp needs a range that is not reversed.
    quantity = std::clamp(quantity, 1, std::max(item->countshop, 1));
    const auto show = [this](AmountLine& line, Text caption, int amount) {
        line.setText(fmt::format("{}: {}", text(caption), amount));
        line.setIcon(icons::currency(item->ism));
    };
    show(price, Text::Price, item->pricem);
    show(balance, Text::Available, purseFor(*player->profile, *item));
    show(total, Text::Total, quantity * item->pricem);
    unitsLabel->setText(fmt::format("{}: {}", text(Text::Available), item->countshop));
    quantityLabel->setText(std::to_string(quantity));

    buyButton->setEnabled(canBuy(*player->profile, *item, quantity));
    // The buttons stop at the same bounds as the clamp: at 3 of 3 units no more can be added, and
    // at 1 none taken away.
    moreButton->setEnabled(quantity < item->countshop);
    fewerButton->setEnabled(quantity > 1);
}

#include "economy/OpenGoldPurchace.h"

#include "shell/host/StorePackages.h"

namespace {

constexpr VipTerms storeTerms{
    .step = 250,
    .gifts = {{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {5, 6, 7}, {6, 7, 8}, {7, 8, 9}, {8, 8, 8}, {8, 8, 9}}},
    .needs = Text::StoreVipNeeds,
    .total = Text::StoreVipTotal,
    .separator = ": ",
    .describesHeroes = true,
    .fillingLog = "111 222 223 224 333 444 555 666",
};

} // namespace

OpenGoldPurchace::OpenGoldPurchace() : VipPopup(Command::Store, "REMOVE OPEN GOLD PERCHACVE GAME", storeTerms) {}

void OpenGoldPurchace::setPlayer(PlayerClass* state) {
    player = state;
    build(Text::TopUp);
    addButton(Text::ScratchCard, {600, 40}, &OpenGoldPurchace::menuNapthe2Callback);
}

void OpenGoldPurchace::menuNapthe2Callback() {
    setEnable(false);
    send(Command::Store, 1);
}

void OpenGoldPurchace::openlistmap() {
    for (int id = 1; isMoneyPackage(id); ++id)
        addShopItem(id);
    if (player->adsFlag)
        addShopItem(adsOffPackage);
}

void OpenGoldPurchace::addShopItem(int packageId) {
    AppObject& cell = addPackage(Command::StorePackage, packageId);
    const int units = priceUnits(packageId);
    const Label* price = addLabel(cell, std::to_string(units), {75, 40},
                                  {.font = fonts::numbers, .scale = 0.75f, .color = colors::green});
    addPicture(cell, "mvdolla.png", {85 + price->size().width / 2, 40}, {.scale = 0.5f, .z = 10, .tag = 10});
    if (!isMoneyPackage(packageId))
        return;

    const bool doubled = player->profile->isnappc[static_cast<std::size_t>(packageId - 1)];
    addCount(cell, fmt::format("{}{}", units * moneyPerPriceUnit, doubled ? "X2" : ""), {115, 119}, 11);
    addPicture(cell, icons::money, {128, 119}, {.scale = 0.5f, .z = 12, .tag = 10});
    if (doubled)
        addPicture(cell, "mvx2.png", {25, 125}, {.z = 12, .tag = badgeTag});
}

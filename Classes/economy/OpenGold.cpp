#include "economy/OpenGold.h"

#include "economy/CardGateway.h"
#include "economy/OpenGoldNapthe.h"
#include "shell/state/Rules.h"

#include <algorithm>

namespace {

constexpr VipTerms cardTerms{
    .step = 25'000,
    .gifts = {{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 1}, {5, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 1}}},
    .needs = Text::CardVipNeeds,
    .total = Text::CardVipTotal,
    .separator = " ",
    .unit = "VND",
    .fillingLog = "111 222 333 444 555 666",
};

// Uses up the first-time bonus of the card's value, whichever package the player came in by.
bool takeBonus(CharObject& profile, int value) {
    const auto index = static_cast<std::size_t>(std::ranges::find(cardValues, value) - cardValues.begin());
    return index < cardValues.size() && std::exchange(profile.isnap[index], false);
}

} // namespace

OpenGold::OpenGold() : VipPopup(Command::CardTopUp, farewells::view, cardTerms) {}

void OpenGold::setPlayer(PlayerClass* state) {
    player = state;
    build(Text::ScratchCard);
}

void OpenGold::openlistmap() {
    for (std::size_t index = 0; index < cardValues.size(); ++index)
        addShopItem(index);
}

void OpenGold::addShopItem(std::size_t index) {
    AppObject& cell = addPackage(Command::CardPackage, static_cast<int>(index));
    addLabel(cell, fmt::format("{}VND", cardValues[index]), {75, 45}, {.color = colors::green, .tag = 11});
    if (player->profile->isnap[index])
        addPicture(cell, "mvx2.png", {40, 122}, {.z = 12, .tag = badgeTag});
}

void OpenGold::setOpenGold(int index) {
    if (!isEnabled())
        return;
    setEnable(false);
    OpenGoldNapthe* cardForm = addChild(OpenGoldNapthe::create(), 1000, ChildForm::childTag);
    cardForm->setDelegate(delegate);
    cardForm->setNaptheDelegate(this);
    cardForm->setPlayer(player);
    cardForm->setValue(index);
}

void OpenGold::OkNap(int, int value) {
    CancelNap();
    receiveNapthe(value);
}

void OpenGold::CancelNap() {
    removeChildByTag(ChildForm::childTag);
    setEnable(true);
}

void OpenGold::receiveNapthe(int value) {
    CharObject& profile = *player->profile;
    const int base = value / dongPerMoney;
    const bool doubled = takeBonus(profile, value);
    addTo(profile.countnap, value);
    addTo(profile.money, doubled ? 2 * base : base);
    send(Command::SaveProfiles);
    player->adsFlag = false;

    OpenMess(fmt::format("Nạp thẻ {}VND thành công.Nhận {}{} vàng", value, base, doubled ? " x2" : ""));
    refreshHeader(HeaderPart::Balances);
    fill();
}

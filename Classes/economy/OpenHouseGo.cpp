#include "economy/OpenHouseGo.h"

#include "shell/state/Rules.h"
#include "shell/state/Timers.h"

#include <algorithm>

namespace {

constexpr int longestUpgrade = 20 * 60 * 60;

int levelCap(const PlayerClass& player, const HouseObjectOpen& house) {
    return house.id == building::citadel ? player.profile->lv : player.buildingLevel(building::citadel);
}

int upgradeCost(const HouseObjectOpen& house) {
    return house.id == building::citadel ? (house.lv + 1) * 1500 : house.lv * 500 + 1000;
}

StoredTime upgradeSeconds(const HouseObjectOpen& house) {
    return static_cast<StoredTime>(std::min(1080 * house.lv + 2220, longestUpgrade));
}

} // namespace

void OpenHouseGo::setPlayer(PlayerClass* state) {
    player = state;
    upgradeButton = addButton(Text::Upgrade, {145, 40}, &OpenHouseGo::menuNap1Callback);
    finishNow = {*player, *form, {280, 90}, 11, *addButton(Text::FinishNow, {280, 40}, &OpenHouseGo::menuNap2Callback)};
    addCloseButton();
    open();
}

void OpenHouseGo::openHouse(HouseObjectOpen& shown) {
    house = &shown;
    addTitle(house->name);
    addPicture(*form, numbered("mvhouse", house->id), {100, 350}, {.z = 10, .tag = 5});
    status = addLabel(*form, {}, {190, 375}, {.edge = Edge::Left, .z = 10, .tag = 32, .room = {150, 0}});
    countdown = addLabel(*form, {}, {290, 345}, {.color = colors::red, .z = 10, .tag = 33});
    Label* description = addLabel(*form, house->des, {26, 290},
                                  {.edge = Edge::Left, .z = 5, .tag = 34, .lineWidth = 440, .room = {0, 100}});
    description->setAnchor({0, 1});
    levelLine = addLabel(*form, {}, {26, description->boundingBox().bottom - 20}, formLine(35));
    addPicture(*form, "mvline.png", {207.5f, 150}, {.z = 5});
    goldLine = {*form, {}, icons::gold, {26, 130}, formLine(38), {.tag = 39}};
    costLine = {*form, {}, icons::gold, {26, 100}, formLine(36, colors::magenta), {.tag = 37}};

    readClock();
    if (secondsLeft() > 0)
        followUpgrade();
    else
        finishUp();
}

bool OpenHouseGo::canUpgrade() const {
    return !house->isup && house->lv < levelCap(*player, *house) && player->profile->gold >= upgradeCost(*house);
}

void OpenHouseGo::readClock() {
    timeNow =
        readClockFor({{house->timeup, upgradeSeconds(*house), house->isup}}, [this] { send(Command::SaveBuildings); });
}

std::uint32_t OpenHouseGo::secondsLeft() const {
    return house->isup ? secondsUntil(house->timeup, timeNow) : 0;
}

void OpenHouseGo::showTerms() {
    const int cap = levelCap(*player, *house);
    levelLine->setText(fmt::format("{}: {}/{}", text(Text::LevelOfCap), house->lv, cap));
    levelLine->setColor(greenIf(house->lv < cap));
    goldLine.setText(fmt::format("{}: {}", text(Text::Available), player->profile->gold));
    costLine.setText(fmt::format("{}: {}", text(Text::UpgradeCost), upgradeCost(*house)));
    upgradeButton->setEnabled(canUpgrade());
}

void OpenHouseGo::menuNap1Callback() {
    if (!canUpgrade())
        return showTerms();
    player->profile->gold -= upgradeCost(*house);
    timeNow = clockTime();
    house->timeup = timeNow + upgradeSeconds(*house);
    house->isup = true;
    refreshHeader(HeaderPart::Balances);
    send(Command::SaveProfiles);
    send(Command::SaveBuildings);
    followUpgrade();
}

void OpenHouseGo::followUpgrade() {
    showTerms();
    finishNow.show(secondsLeft());
    everySecond(&OpenHouseGo::updateSecond);
}

void OpenHouseGo::updateSecond() {
    readClock();
    if (secondsLeft() == 0)
        return finishUp();
    status->setText(text(Text::Upgrading));
    countdown->setText(hoursMinutesSeconds(secondsLeft()));
    finishNow.show(secondsLeft());
}

void OpenHouseGo::menuNap2Callback() {
    setEnable(false);
    delegate->viewDialog(DialogType::FinishBuilding, tagOf(command()), finishNow.ask(secondsLeft()), true);
}

void OpenHouseGo::updateFinishOk() {
    if (finishNow.pay(secondsLeft())) {
        finishUp();
        refreshHeader(HeaderPart::Balances);
        send(Command::SaveProfiles);
    }
    setEnable(true);
}

void OpenHouseGo::finishUp() {
    unscheduleAll();
    if (std::exchange(house->isup, false)) {
        ++house->lv;
        send(Command::SaveBuildings);
        send(Command::Building, house->id);
        recomputeCombatPower(*player);
        refreshHeader(HeaderPart::Power);
    }
    showTerms();
    status->setText({});
    countdown->setText({});
    finishNow.withdraw();
}

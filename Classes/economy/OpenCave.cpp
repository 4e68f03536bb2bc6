#include "economy/OpenCave.h"

#include "shell/state/Rules.h"
#include "shell/state/Timers.h"

namespace {

constexpr int singlePrice = 40;
constexpr int tenPrice = 380;
constexpr StoredTime secondsBetweenFreeDraws = 1800;

struct Prize {
    int gold;
    Color color;
};
constexpr std::array<Prize, 3> prizes{{{2000, {255, 180, 0}}, {500, colors::white}, {1000, colors::magenta}}};

void addPrice(Node& form, int price, Vec2 position) {
    AmountLine(form, std::to_string(price), icons::money, position,
               {.font = fonts::numbers, .scale = 0.5f, .z = 600, .tag = 12}, {.gap = {20, 0}, .tag = 13});
}

} // namespace

void OpenCave::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::CaveTitle);
    addLabel(*form, text(Text::CaveHint), {210, 367}, {.color = colors::green, .z = 10, .lineWidth = 475});
    addPicture(*form, "mvcave.png", {210, 222});
    addPrice(*form, singlePrice, {130, 80});
    addPrice(*form, tenPrice, {265, 80});
    singleButton = addButton(Text::CaveOne, {145, 40}, &OpenCave::menuHero1Callback);
    addButton(Text::CaveTen, {280, 40}, &OpenCave::menuHero1_10Callback);
    addCloseButton();
    countdown = addLabel(*form, {}, {66, 81}, {.scale = 0.7f, .color = colors::red, .z = 600, .tag = 11});
    results = addList(delegate, {380, 230}, {20, 110}, {380, 30}, Command::CaveCell);
    results->setTag(5);
    showCountdown();
    everySecond(&OpenCave::updateSecond);
    open();
}

std::uint32_t OpenCave::secondsToFreeDraw() {
    StoredTime& nextFreeDraw = player->profile->timebuysilver;
    const StoredTime now =
        readClockFor({{nextFreeDraw, secondsBetweenFreeDraws}}, [this] { send(Command::SaveProfiles); });
    return secondsUntil(nextFreeDraw, now);
}

void OpenCave::updateSecond() {
    showCountdown();
    captionSingleDraw(secondsToFreeDraw() == 0);
}

void OpenCave::showCountdown() {
    const std::uint32_t left = secondsToFreeDraw();
    countdown->setText(left > 0 ? hoursMinutesSeconds(left) : "");
}

void OpenCave::captionSingleDraw(bool free) {
    Label& caption = captionOf(*singleButton);
    caption.setText(text(free ? Text::Free : Text::CaveOne));
    caption.setColor(free ? colors::green : colors::white);
}

void OpenCave::menuHero1Callback() {
    const bool free = secondsToFreeDraw() == 0;
    if (free)
        player->profile->timebuysilver = clockTime() + secondsBetweenFreeDraws;
    if (receiveBuySilver(1, free ? 0 : singlePrice))
        captionSingleDraw(false);
}

void OpenCave::menuHero1_10Callback() {
    receiveBuySilver(10, tenPrice);
}

bool OpenCave::receiveBuySilver(int draws, int price) {
    CharObject& profile = *player->profile;
    if (profile.money < price) {
        showMessage(text(Text::CannotAfford));
        return false;
    }
    profile.money -= price;
    countdown->setText({});
    results->rows.clear();
    for (int draw = 0; draw < draws; ++draw) {
        const Prize& prize = dice().pick(prizes);
        addTo(profile.gold, prize.gold);
        openGold(prize.gold, prize.color);
    }
    results->setPro(false);
    refreshHeader(HeaderPart::Balances);
    send(Command::SaveProfiles);
    return true;
}

void OpenCave::openGold(int amount, Color color) {
    AppObject& row = results->addRow("mvlistinfo.png");
    addLabel(row, text(Text::Receive), {20, 20}, {.edge = Edge::Left, .color = color, .z = 600, .tag = 10});
    addLabel(row, std::to_string(amount), {320, 20}, {.edge = Edge::Right, .color = color, .z = 600, .tag = 11});
    addPicture(row, icons::gold, {350, 15}, {.scale = 0.5f, .z = 500, .tag = 12});
}

/*
 * Shows the two recruiting pools side by side, each with a single and a ten draw, and keeps their
 * countdowns going once a second. A press pays through payForDraw and then sends the kind of draw
 * on with the Recruit command. The displayed wait and the payment both work from timeNow, which
 * readClock sets.
 */
#include "heroes/OpenHero.h"

#include "shell/state/Timers.h"

void OpenHero::setPlayer(PlayerClass* state) {
    player = state;
    logLine("---hd 1--");
    addTitle(Text::Recruit);
    logLine("---hd 2--");
    logLine("---hd 3--");
    // Has to come before addPool, which works out the first countdown from timeNow.
    readClock();
    premium = addPool(DrawKind::PremiumSingle, DrawKind::PremiumTen, icons::money, 150, 11);
    gold = addPool(DrawKind::GoldSingle, DrawKind::GoldTen, icons::gold, 540, 16);
    addPicture(*form, "mvline.png", {350, 210})->setRotation(90);
    addCloseButton();
    everySecond(&OpenHero::updateSecond);
    open();
}

OpenHero::PoolView OpenHero::addPool(DrawKind single, DrawKind ten, std::string_view currency, int x,
                                     int countdownTag) {
    const RecruitPool& pool = poolOf(single);
    // Grades stand 50 apart from x - 70: in the pool at 150 that starts with grade 3, grade 3 is
    // at 80 and grade 4 at 130.
    for (int grade = pool.lowestGrade; grade <= pool.topGrade; ++grade)
        addPicture(*form, numbered("donghanh", grade), {x - 70 + 50 * (grade - pool.lowestGrade), 360}, {.tag = 15});
    addPicture(*form, currency == icons::money ? "mvpooljade.png" : "mvpoolgold.png", {x, 235});
    addPicture(*form, "mvruouct.png", {x, 240}, {.tag = 15});
    Button* singleButton = addDrawButton(single, currency, x - 60, countdownTag + 1);
    addDrawButton(ten, currency, x + 70, countdownTag + 1);

    const std::uint32_t wait = secondsUntil(player->profile->*pool.nextFreeDraw, timeNow);
    Label* countdown = addLabel(*form, wait > 0 ? minutesSeconds(wait) : "", {x - 60, 30},
                                {.color = colors::red, .z = 600, .tag = countdownTag});
    return {&pool, singleButton, countdown};
}

Button* OpenHero::addDrawButton(DrawKind kind, std::string_view currency, int x, int priceTag) {
    AmountLine(*form, std::to_string(priceOf(kind)), currency, {x, 120}, {.z = 600, .tag = priceTag},
               {.tag = priceTag + 1});
    return addButton(isTenDraw(kind) ? Text::RecruitTen : Text::RecruitOne, {x, 70},
                     [this, kind] { menuDrawCallback(kind); });
}

void OpenHero::readClock() {
    CharObject& profile = *player->profile;
    timeNow =
        readClockFor({freeDrawWait(profile, DrawKind::PremiumSingle), freeDrawWait(profile, DrawKind::GoldSingle)},
                     [this] { send(Command::SaveProfiles); });
}

void OpenHero::updateSecond() {
    readClock();
    showWait(premium, hoursMinutesSeconds);
    showWait(gold, minutesSeconds);
}

// The wording is passed in because the pools format their waits differently. At zero the countdown
// is blank and the single button's caption turns to Free.
void OpenHero::showWait(const PoolView& view, std::string (*wording)(std::int64_t)) {
    const std::uint32_t wait = secondsUntil(player->profile->*view.pool->nextFreeDraw, timeNow);
    view.countdown->setText(wait > 0 ? wording(wait) : "");
    Label& caption = captionOf(*view.singleButton);
    caption.setText(text(wait > 0 ? Text::RecruitOne : Text::Free));
    caption.setColor(wait > 0 ? colors::white : colors::green);
}

// A press is judged by the last tick and not by a new clock reading. If the free draw is due at
// 1000 and the last tick was at 999, the press is still charged. When the price can't be met, the
// popup stays enabled and no command is sent.
void OpenHero::menuDrawCallback(DrawKind kind) {
    if (!payForDraw(*player->profile, kind, timeNow))
        return showMessage(text(Text::CannotAfford));
    setEnable(false);
    send(Command::Recruit, kind);
}

/*
 * Places a hero's picture and card count in a centred row, waits, then shrinks it while it flies
 * off and removes itself.
 */
#include "battle/DialogItemGet.h"

#include "shell/ui/Layout.h"

DialogItemGet::~DialogItemGet() {
    logLine("remove DialogItemGet");
}

void DialogItemGet::setDialog(const HeroObjectOpen& hero, int count, int index, int total) {
    setFrame(numbered("mvitemvong", hero.star));
    setSize({60, 60});
    // Dividing by 2.0 keeps the half step for even totals. Three dialogs stand at x 335, 400 and
    // 465, two at 367.5 and 432.5.
    setPosition(Vec2{400, 350} + Vec2{65 * (index - (total - 1) / 2.0), 0});
    addPicture(*this, numbered("heroiconvong", hero.id), {30, 30}, {.z = -5});
    addCount(*this, fmt::format("+{}", count), {56, 9}, 600, 11);
    // The extra 0.2 seconds per index make the row leave one after another.
    run({delay(1.5f + 0.2f * static_cast<float>(index)), call([this] { DialogItemGetstep(); })});
}

void DialogItemGet::DialogItemGetstep() {
    constexpr float flightSeconds = 0.35f;
    run({scaleTo(flightSeconds, 0.2f)});
    run({moveTo(flightSeconds, {645, 60}), call([this] { removeFromParent(); })});
}

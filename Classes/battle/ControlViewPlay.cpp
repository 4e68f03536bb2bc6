/*
 * Keeps count of the cards and enemies still to come: entries are found or added by id, drawn from
 * until they are empty, and summed up for the labels. viewUse must come before updateUse, which
 * writes to those labels.
 */
#include "battle/ControlViewPlay.h"

#include "shell/state/Rules.h"

#include <algorithm>

// The reference holds only until the reserve next grows or shrinks.
ControlHeroUse& entryOf(Reserve& reserve, int id) {
    const auto found = std::ranges::find(reserve, id, &ControlHeroUse::useId);
    return found != reserve.end() ? *found : reserve.emplace_back(ControlHeroUse{.useId = id});
}

int takeFrom(Reserve& reserve) {
    ControlHeroUse& entry = dice().pick(reserve);
    --(entry.bonusCount > 0 ? entry.bonusCount : entry.useCount);
    // Copied first, since the erase below may remove the entry it is read from. Without that erase
    // a later pick could find an entry with no cards.
    const int id = entry.useId;
    std::erase_if(reserve, [](const ControlHeroUse& each) { return each.cardsLeft() == 0; });
    return id;
}

void ControlViewPlay::viewUse(Node& screen) {
    constexpr LabelStyle count{.font = fonts::numbers, .scale = 0.5f, .z = 2000, .room = {44, 0}};
    heroCountLabel = addLabel(screen, {}, {655, 60}, count);
    enemyCountLabel = addLabel(screen, {}, {765, 60}, count);
}

void ControlViewPlay::updateUse(int kind) {
    int cards = 0;
    for (const ControlHeroUse& entry : reserveOf(kind))
        addTo(cards, entry.cardsLeft());
    Label* label = kind == reserveView::heroes ? heroCountLabel : enemyCountLabel;
    label->setText(std::to_string(cards));
    label->setColor(greenIf(cards > 0));
    if (kind == reserveView::heroes)
        logLine("vp1");
    delegate->actionPlayDelegate(BattleOp::ReserveView, 0, kind, 0);
}

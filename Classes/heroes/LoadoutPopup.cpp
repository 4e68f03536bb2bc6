/*
 * Draws a loadout as reserve slots, battle slots and a tally, and redraws them after a card has
 * moved. A press reaches the derived popup through the two menu callbacks, which can pass the card
 * on to moveCard. The player must be set before addSlots is called.
 */
#include "heroes/LoadoutPopup.h"

#include "shell/state/Rules.h"

void LoadoutPopup::addSlots(Loadout shown) {
    freeEmptySlots(*player);
    loadout = std::move(shown);

    Menu* reserves = addMenu(reserveMenuTag);
    for (int i = 0; i < arrangement.reserveSlotCount; ++i) {
        const Vec2 place = gridPosition(i, arrangement.reserveColumns, arrangement.firstReserveSlot);
        reserveSlots.push_back(
            Slot::addTo(*reserves, i, place, arrangement.reserveStyle, [this](Slot& slot) { menuHeroCallback(slot); }));
    }
    Menu* battle = addMenu(battleMenuTag);
    for (int i = 0; i < teamSlotCount; ++i) {
        const Vec2 place = gridPosition(i, teamSlotCount, arrangement.firstBattleSlot);
        battleSlots.push_back(
            Slot::addTo(*battle, i, place, arrangement.battleStyle, [this](Slot& slot) { menuPlaceCallback(slot); }));
    }
    tally = addLabel(*form, {}, arrangement.tally, {.edge = Edge::Left, .z = 1600, .tag = tallyTag});
    updateSlots();
}

void LoadoutPopup::moveCard(CardStock& cards, bool intoBattle) {
    const bool moved = intoBattle ? loadout.setAside(cards) : Loadout::takeBack(cards);
    if (!moved)
        return;
    updateSlots();
    // The power is computed again before the header is told to show it.
    recomputeCombatPower(*player);
    refreshHeader(HeaderPart::Power);
}

void LoadoutPopup::updateSlots() {
    const std::vector<Loadout::Holding>& held = loadout.holdings();
    // Reserve slot i stays with holding i, since moves never change that list. A kind whose
    // reserve is used up therefore keeps its place and is shown locked with 0.
    for (std::size_t i = 0; i < held.size() && i < reserveSlots.size(); ++i)
        show(*reserveSlots[i], held[i], held[i].cards->count);
    for (Slot* slot : battleSlots) {
        // Slot indexes start at 0 and battle positions at 1, so index 0 shows the kind whose
        // status is 1.
        if (const Loadout::Holding* kind = loadout.inSlot(slot->index + 1))
            show(*slot, *kind, kind->cards->countwar);
        else
            slot->clear();
    }
    updateCountWar();
}

void LoadoutPopup::updateCountWar() {
    tally->setText(fmt::format("{}: {}/{}", text(Text::InBattle), loadout.used(), loadout.capacity()));
    tally->setColor(greenIf(loadout.used() < loadout.capacity()));
}

void LoadoutPopup::show(Slot& slot, const Loadout::Holding& kind, int count) const {
    slot.show(kind.id, numbered(arrangement.iconStem, kind.id), kind.cards->star, std::to_string(count));
    slot.setLocked(count < 1);
}

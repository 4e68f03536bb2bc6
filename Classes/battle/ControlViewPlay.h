#pragma once

#include "battle/BattleControl.h"

#include <map>

// The cards of one hero or item that are still to be dealt, or the enemies of one kind that are still to come.
struct ControlHeroUse {
    int cardsLeft() const { return useCount + bonusCount; }

    int useId = 0;
    int useCount = 0;
    int bonusCount = 0; // cards that are only lent for this battle
};

// One entry for each id, for as long as it has cards left.
using Reserve = std::vector<ControlHeroUse>;

// Appends an empty entry if the id has none.
ControlHeroUse& entryOf(Reserve& reserve, int id);
// Takes a card from any entry, a lent one first, and gives its id. The reserve must not be empty.
int takeFrom(Reserve& reserve);

// The three reserves of a battle, with the counts on the two buttons that show them.
class ControlViewPlay : public BattleControl {
public:
    void viewUse(Node& screen);
    // Tells of a change in the reserve of one of reserveView.
    void updateUse(int kind);
    const Reserve& reserveOf(int kind) const { return kind == reserveView::heroes ? heroReserve : enemyReserve; }

    Reserve heroReserve;
    Reserve enemyReserve;
    Reserve itemReserve;
    // The cards lent of each hero. They are owed at the end, when the hero's entry may be long gone.
    std::map<int, int> bonusDrawn;

private:
    Label* heroCountLabel = nullptr;
    Label* enemyCountLabel = nullptr;
};

#pragma once

#include "battle/ControlHeroObject.h"
#include "battle/ControlViewPlay.h"
#include "battle/MapObject.h"

#include <optional>

// The deploy bar: it deals hero and item cards into the hand, and lets the player drag them onto the field's stands
// and lanes. Points are in design units.
class ControlHeroPlay : public BattleControl {
public:
    using Card = ControlHeroObjectView;

    void setView(ControlViewPlay* reserves) { view = reserves; }
    // These two take the battle cards from their records, which get back what is left when the battle is over.
    void addHeroControl(Node& screen);
    void addItemControl(Node& screen);
    void addRoad(Node& battlefield);

    // Once a second.
    void updateHeroTime(Node& screen, int mp);
    void updateItemTime(Node& screen, int mp);
    void checkMp(int mp);

    void checkTouchHeroBegin(Vec2 point);
    void checkTouchHeroMove(Vec2 point);
    void checkTouchHeroCancel(Vec2 point); // the drop
    // Ends the drag, if there is one, with the card in its slot again.
    void putBack();

    // Null when there is no such stand.
    const FieldObject* getField(int index) const;
    // Frees the stand.
    void updateField(int index);

    // The hand, in the order of dealing.
    std::vector<Card*> heroCards;
    std::vector<Card*> itemCards;

private:
    using Slots = std::array<ControlHeroObject*, 2>;

    void drawBonusCards();
    void showBonusCards(Node& screen) const;
    void deal(Node& screen, Ref<Card> card, ControlHeroObject& slot, int mp);
    void checkTouchRoadMove(Vec2 point, bool heroes);
    // The target of a drop there: a free stand for a hero, a lane for an item.
    std::optional<int> checkTouchRoadCancel(Vec2 point, bool heroes) const;
    void playCard(const Card& card, int target);
    std::vector<Card*>& handOf(const Card& card) { return card.isHero ? heroCards : itemCards; }

    ControlViewPlay* view = nullptr;
    Slots heroSlots{};
    Slots itemSlots{};
    std::vector<FieldObject*> stands;
    std::vector<Sprite*> laneLines;
    Card* dragged = nullptr;
};

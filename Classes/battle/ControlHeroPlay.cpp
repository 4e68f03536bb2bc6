/*
 * Moves cards from the reserves into slots and from there onto the field. Once a second the timers
 * of empty slots run down, and a due slot gets a card from its reserve. A touch picks up an
 * enabled card, and a drop on a valid target becomes a Deploy or UseItem op for the battle screen.
 * Slots, cards, stands and lines are children of the nodes passed in, held here as plain pointers.
 * The view must be set before the reserves are filled, and addRoad must run before a card is
 * dropped.
 */
#include "battle/ControlHeroPlay.h"

#include "battle/DialogItemGet.h"

#include <algorithm>

namespace {

constexpr int bonusCards = 5;
constexpr int refillSeconds = 3;
constexpr Vec2 nowhere{-1000, -1000};

void addSlots(Node& screen, std::span<ControlHeroObject*> slots, int x) {
    for (ControlHeroObject*& slot : slots) {
        slot = screen.addChild(std::make_shared<ControlHeroObject>(), 100);
        slot->setFrame("mvitemplay.png");
        slot->setSize({83, 83});
        slot->setPosition({std::exchange(x, x + 90), 45});
        slot->refillTimer = rollFrom(2, 3, dice().fraction());
    }
}

void fillReserve(Reserve& reserve, const auto& records) {
    for (const auto& record : records) {
        // A record without battle cards loses its status. One with a status above 0 hands over all
        // its cards and keeps 0, so they are not counted in both places.
        if (record->countwar < 1)
            record->status = 0;
        else if (record->status > 0)
            reserve.push_back({.useId = record->id, .useCount = std::exchange(record->countwar, 0)});
    }
}

// Counts the empty slots down, as far as the first whose time has come.
ControlHeroObject* dueSlot(std::span<ControlHeroObject*> slots, const Reserve& reserve) {
    if (reserve.empty())
        return nullptr;
    for (ControlHeroObject* slot : slots) {
        // The early return leaves the slots behind this one uncounted for the second. The caller
        // must fill the slot it gets, or it is due again next time.
        if (!slot->filled && --slot->refillTimer <= 0)
            return slot;
    }
    return nullptr;
}

auto lyingAt(Vec2 point) {
    return [point](const Node* node) { return node->boundingBox().contains(point); };
}

} // namespace

void ControlHeroPlay::addHeroControl(Node& screen) {
    logLine("1");
    addSlots(screen, heroSlots, 150);
    logLine("2");
    // Comes before the bonus draw: fillReserve appends without looking for the id, so a lent card
    // drawn first could leave two entries for one hero.
    fillReserve(view->heroReserve, player->heroes);
    logLine("3");
    drawBonusCards();
    logLine("4");
    view->updateUse(reserveView::heroes);
    logLine("5");
    showBonusCards(screen);
    logLine("7");
}

// Of any hero at all, so the player gets to try those that are still to be won.
void ControlHeroPlay::drawBonusCards() {
    for (int draw = 0; draw < bonusCards && !player->heroes.empty(); ++draw) {
        // The same hero can come up twice, and then has one entry with a bonusCount of 2.
        const int id = dice().pick(player->heroes.inOrder())->id;
        ++entryOf(view->heroReserve, id).bonusCount;
        ++view->bonusDrawn[id];
    }
}

void ControlHeroPlay::showBonusCards(Node& screen) const {
    // Counts heroes, not cards. It matches the number of dialogs shown below only while no lent
    // card has been dealt.
    const int total = static_cast<int>(view->bonusDrawn.size());
    logLine("6");
    int index = 0;
    for (const ControlHeroUse& entry : view->heroReserve) {
        if (entry.bonusCount > 0)
            screen.addChild(DialogItemGet::create(), 5000)
                ->setDialog(*player->heroes.find(entry.useId), entry.bonusCount, index++, total);
    }
}

void ControlHeroPlay::addItemControl(Node& screen) {
    addSlots(screen, itemSlots, 360);
    fillReserve(view->itemReserve, player->items);
}

void ControlHeroPlay::addRoad(Node& battlefield) {
    for (int lane = 0; lane < laneCount; ++lane) {
        laneLines.push_back(addPicture(battlefield, "mvmapline.png", {400, laneY(lane)}, {.z = 5}));
        laneLines.back()->setVisible(false);
    }
    for (int index = 0; index < standCount; ++index) {
        FieldObject* stand = stands.emplace_back(battlefield.addChild(std::make_shared<FieldObject>()));
        // Stand 6 is in lane 1, column 2, at x 308 and y 192. The index equals its place in
        // stands, which getField and playCard rely on.
        stand->standIndex = index;
        stand->standLane = index / standsPerLane;
        stand->setSelected(false);
        stand->setSize(FieldObject::box);
        stand->setPosition({180 + 64 * (index % standsPerLane), laneY(stand->standLane)});
    }
}

void ControlHeroPlay::updateHeroTime(Node& screen, int mp) {
    if (ControlHeroObject* slot = dueSlot(heroSlots, view->heroReserve)) {
        deal(screen, Card::create(*player->heroes.find(takeFrom(view->heroReserve))), *slot, mp);
        view->updateUse(reserveView::heroes);
    }
}

void ControlHeroPlay::updateItemTime(Node& screen, int mp) {
    if (ControlHeroObject* slot = dueSlot(itemSlots, view->itemReserve))
        deal(screen, Card::create(*player->items.find(takeFrom(view->itemReserve))), *slot, mp);
}

void ControlHeroPlay::deal(Node& screen, Ref<Card> card, ControlHeroObject& slot, int mp) {
    slot.filled = true;
    card->slot = &slot;
    card->checkMp(mp);
    card->setPosition(slot.position());
    effDisplay(*card, slot.position());
    handOf(*card).push_back(screen.addChild(card, 200));
}

void ControlHeroPlay::checkMp(int mp) {
    for (const auto* hand : {&heroCards, &itemCards}) {
        for (Card* card : *hand)
            card->checkMp(mp);
    }
}

void ControlHeroPlay::checkTouchHeroBegin(Vec2 point) {
    putBack();
    for (const auto* hand : {&heroCards, &itemCards}) {
        for (Card* card : *hand) {
            // The first match wins, heroes before items; a card that the MP does not cover is
            // passed over.
            if (!dragged && card->cardEnabled && lyingAt(point)(card))
                dragged = card;
        }
    }
    if (!dragged)
        return;
    // A card may be caught while it is still popping up; without this its bounce would pull it off
    // the finger and it could stay small.
    dragged->stopActions();
    dragged->setScale(1);
    dragged->setPosition(point);
    if (dragged->isHero)
        delegate->actionPlayDelegate(BattleOp::Tip, 0, dragged->cardId, 0);
}

void ControlHeroPlay::checkTouchHeroMove(Vec2 point) {
    if (!dragged)
        return;
    checkTouchRoadMove(point, dragged->isHero);
    dragged->setPosition(point);
}

// Lanes light up for both kinds of card, stands only for heroes and only while free. Called with a
// point outside the field and false, it clears the marks, as putBack needs.
void ControlHeroPlay::checkTouchRoadMove(Vec2 point, bool heroes) {
    for (FieldObject* stand : stands)
        stand->setSelected(heroes && stand->occupant == 0 && lyingAt(point)(stand));
    for (Sprite* line : laneLines)
        line->setVisible(lyingAt(point)(line));
}

void ControlHeroPlay::checkTouchHeroCancel(Vec2 point) {
    Card* card = dragged;
    if (!card)
        return;
    const std::optional<int> target = checkTouchRoadCancel(point, card->isHero);
    if (target)
        playCard(*card, *target);
    // Clears dragged, the marks and the tip while the card still exists. Only then is a played
    // card taken out of its hand and removed, so neither keeps a pointer to it.
    putBack();
    if (target) {
        card->slot->filled = false;
        card->slot->refillTimer = refillSeconds;
        std::erase(handOf(*card), card);
        card->removeFromParent();
    }
}

std::optional<int> ControlHeroPlay::checkTouchRoadCancel(Vec2 point, bool heroes) const {
    if (heroes) {
        const auto stand = std::ranges::find_if(stands, lyingAt(point));
        if (stand != stands.end() && (*stand)->occupant == 0)
            return (*stand)->standIndex;
    } else if (const auto line = std::ranges::find_if(laneLines, lyingAt(point)); line != laneLines.end()) {
        return static_cast<int>(line - laneLines.begin());
    }
    return std::nullopt;
}

void ControlHeroPlay::playCard(const Card& card, int target) {
    if (!card.isHero)
        return delegate->actionPlayDelegate(BattleOp::UseItem, target, card.cardId, 0);
    FieldObject& stand = *stands[static_cast<std::size_t>(target)];
    // The stand is taken before the op, which is carried out at once, so the battle screen finds
    // it occupied.
    stand.occupant = card.cardId;
    delegate->actionPlayDelegate(BattleOp::Deploy, stand.standLane, card.cardId, stand.standIndex);
}

void ControlHeroPlay::putBack() {
    Card* card = std::exchange(dragged, nullptr);
    if (!card)
        return;
    checkTouchRoadMove(nowhere, false);
    card->setPosition(card->slot->position());
    if (card->isHero)
        delegate->actionPlayDelegate(BattleOp::Tip, 0, 0, 0);
}

const FieldObject* ControlHeroPlay::getField(int index) const {
    return index >= 0 && index < standCount ? stands[static_cast<std::size_t>(index)] : nullptr;
}

// Unlike getField this checks no range: index must be that of an existing stand.
void ControlHeroPlay::updateField(int index) {
    stands[static_cast<std::size_t>(index)]->occupant = 0;
}

/*
 * Makes a paid draw, lays its picks out as face-down cards and turns them over one by one or all
 * together. setPlayer comes first, because receiveOpenHero draws for that player. The close button
 * stays disabled until updateButtons finds no card unopened.
 */
#include "heroes/OpenHeroReceive.h"

#include "shell/ui/Slot.h"

#include <algorithm>

namespace {

constexpr float turnSeconds = 0.5f;
constexpr float turnSecondsPerPlace = 0.1f;

constexpr Color colorOfCopies(int copies) {
    return copies == 3 ? colors::amber : copies == 2 ? colors::magenta : Color{0, 132, 255};
}

} // namespace

void OpenHeroReceive::setPlayer(PlayerClass* state) {
    player = state;
    revealButton = addButton(Text::RevealAll, {330, 50}, &OpenHeroReceive::menuOpenCallback);
    closeButton = addButton(Text::RevealDone, {470, 50}, &Popup::menuCloseCallback);
    closeButton->setEnabled(false);
    open();
}

void OpenHeroReceive::receiveOpenHero(DrawKind kind) {
    // The plate keeps the title apart from the hub's header, which shows through the mask.
    addPicture(*form, "bgmessage.png", {400, 450})->setScale({1, 0.75f});
    addLabel(*form, text(isTenDraw(kind) ? Text::RevealTenTitle : Text::RevealOneTitle), {400, 450});
    Menu* board = addMenu(cardMenuTag, 200);
    for (const Pick& pick : drawHeroes(*player, kind))
        setHeroOpen(*board, pick);
    if (cards.size() == 1)
        cards.front()->setPosition(screenCentre);
    // The profiles hold what the payment changed, the heroes hold the new cards, so both are
    // saved.
    send(Command::SaveProfiles);
    send(Command::SaveHeroes);
}

void OpenHeroReceive::setHeroOpen(Menu& board, const Pick& pick) {
    ControlObject* card = board.addChild(ControlObject::create());
    // Taken before the card is added, so the first is 0. It sets the card's place in the rows of
    // five and its delay in a full reveal.
    card->index = static_cast<int>(cards.size());
    card->recordId = pick.heroId;
    card->amount = pick.copies;
    card->setPro(
        card->index, "mvruouct.png", "mvruouct_open.png", [this](ControlObject& pressed) { menuHeroCallback(pressed); },
        gridPosition(card->index, 5, {100, 340}, {150, 175}));
    card->setEnabled(true);
    popIn(*card);
    cards.push_back(card);
}

void OpenHeroReceive::setHeroView(ControlObject& card, float seconds) {
    // Set before the lookup, so that a card whose hero is not found still counts as seen and
    // cannot keep the popup from closing.
    card.isOpen = true;
    const HeroObjectOpen* hero = player->heroes.find(card.recordId);
    if (!hero)
        return;
    card.setNormalFrame("mvruouct_open.png");
    addHeroPortrait(card, hero, {55, 100});
    addPicture(card, numbered("donghanh", hero->star), {25, 130}, {.z = 15});
    addLabel(card, fmt::format("+{}", card.amount), {55, 50},
             {.font = fonts::numbers, .color = colorOfCopies(card.amount), .tag = 1});
    // This is the whole reserve after the draw, not a running total. With 4 cards before, and
    // picks of +2 and +1 for the same hero, both show 7.
    addLabel(card, std::to_string(hero->count), {100, 20},
             {.font = fonts::numbers, .scale = 0.5f, .edge = Edge::Right, .tag = 2, .room = {90, 0}});
    popIn(card, seconds);
}

void OpenHeroReceive::menuHeroCallback(ControlObject& card) {
    if (card.isOpen)
        return describeHero(card.recordId);
    setHeroView(card, turnSeconds);
    updateButtons();
}

void OpenHeroReceive::menuOpenCallback() {
    for (ControlObject* card : cards) {
        // Cards already open are skipped, or their pictures and labels would be added twice. The
        // times are staggered: index 0 gets 0.5 seconds, index 9 gets 1.4.
        if (!card->isOpen)
            setHeroView(*card, turnSeconds + turnSecondsPerPlace * static_cast<float>(card->index));
    }
    updateButtons();
}

void OpenHeroReceive::updateButtons() {
    // True for an empty board too, so there the reveal button still unlocks closing.
    const bool allSeen = std::ranges::all_of(cards, &ControlObject::isOpen);
    revealButton->setEnabled(!allSeen);
    closeButton->setEnabled(allSeen);
}

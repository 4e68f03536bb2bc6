/*
 * Runs the training popup: a press on the board adds a card to the queue, a press on the queue
 * takes one out, and a tick each second hands over a finished card. queue() builds a new
 * TrainingQueue over the player at each call, and the popup itself keeps only the widgets and
 * timeNow. On opening, the clock is read first, then the queue catches up, is saved and is drawn.
 * After that, changes to the queue are followed by a save and updateQueue.
 */
#include "heroes/ReceiveHero.h"

#include "shell/state/Timers.h"

namespace {

constexpr int boardSlotCount = 30;
constexpr std::string_view costIcon = "mvplayeat.png";

// A board slot's number is what a card of the hero costs, not a count, and has the colour of costs.
constexpr SlotStyle boardStyle{
    .countPosition = {28, 11},
    .count = {.font = fonts::numbers, .scale = 0.52f, .edge = Edge::Left, .color = colors::magenta, .tag = 1}};
constexpr SlotStyle queueStyle{.emptyGrade = 1, .cover = "mvitem0lock.png"};

} // namespace

void ReceiveHero::setPlayer(PlayerClass* state) {
    player = state;
    logLine("---hd 1--");
    addTitle(Text::TrainingTitle);
    logLine("---hd 2c--");
    addButtons();
    logLine("---hd 3--");
    addBoard();
    addQueue();

    readClock();
    // Hands over what was finished while the popup was closed; the ticks that follow finish at
    // most one card each.
    queue().catchUp(timeNow);
    saveProgress();
    updateQueue();
    everySecond(&ReceiveHero::updateSecond);
    open();
}

void ReceiveHero::addButtons() {
    timeLeft = addLabel(*form, {}, {570, 390}, {.tag = 30, .room = {104, 0}});
    Button* finishButton = addButton(Text::FinishNow, {570, 310}, &ReceiveHero::menuOpenCallback);
    finishNow = FinishNowOffer(*player, *form, {570, 360}, 31, *finishButton);
    if (const HouseObjectOpen* yard = player->houses.find(building::drillYard))
        addCaptionButton(*buttons, yard->name, {610, 40}, bind(&ReceiveHero::menuShopCallback));
    addGuideButton({460, 345}, building::drillYard);
    addCloseButton();
}

void ReceiveHero::addBoard() {
    Menu* board = addMenu(boardMenuTag);
    auto hero = player->heroes.begin();
    for (int i = 0; i < boardSlotCount; ++i) {
        Slot* slot = Slot::addTo(*board, i, gridPosition(i, 10, {57, 235}), boardStyle,
                                 [this](Slot& pressed) { menuHeroCallback(pressed); });
        // The drill yard's level limits how many heroes are offered: level 4 gives 4 / 2 + 1 = 3.
        // The other slots are still created but stay empty, and the hero iterator moves on only
        // when a slot is filled.
        if (i >= queue().boardSize() || hero == player->heroes.end())
            continue;
        slot->show(**hero, std::to_string((*hero)->upc8));
        addPicture(*slot, costIcon, {14, 13}, {.scale = 0.8f, .z = 90});
        ++hero;
    }
}

void ReceiveHero::addQueue() {
    addPicture(*form, costIcon, {60, 360}, {.z = 500});
    load = addLabel(*form, {}, {60, 330}, {.z = 1600, .tag = 33, .room = {84, 0}});
    Menu* row = addMenu(queueMenuTag);
    for (int i = 0; i < trainingQueueLength; ++i) {
        Slot* slot = Slot::addTo(*row, i, {140 + 65 * i, 345}, queueStyle,
                                 [this](Slot& pressed) { menuPlaceCallback(pressed); });
        // The cover hangs from the top, and lifts as the card is trained.
        slot->mark->setAnchor({0.5f, 1});
        slot->mark->setPosition({30, 60});
        queueSlots.push_back(slot);
    }
}

void ReceiveHero::updateQueue() {
    const TrainingQueue training = queue();
    for (std::size_t i = 0; i < queueSlots.size(); ++i) {
        Slot& slot = *queueSlots[i];
        const HeroObjectOpenReceive* entry = i < training.entries().size() ? training.entries()[i].get() : nullptr;
        // An entry whose hero is not in the table is drawn as an empty slot.
        const HeroObjectOpen* hero = entry ? player->heroes.find(entry->id) : nullptr;
        if (!hero) {
            slot.clear();
            continue;
        }
        slot.show(*hero, std::to_string(entry->count));
        slot.mark->setVisible(true);
        // Only the front entry is in training, so those behind it keep a full cover. With 15 of 60
        // seconds gone, the front cover is at 0.75 of its height.
        slot.mark->setScale({1, i == 0 ? training.frontShareLeft(timeNow) : 1});
    }
    load->setText(fmt::format("{}/{}", training.used(), training.capacity()));
    updateFinishNow();
}

void ReceiveHero::updateFinishNow() {
    // With nothing in training there is no time to show and nothing to sell, so the label is
    // emptied and the offer withdrawn.
    if (queue().empty()) {
        timeLeft->setText({});
        return finishNow.withdraw();
    }
    for (const char* trace : {"11", "12", "13", "14"})
        logLine("{}", trace);
    const std::int64_t seconds = queue().secondsLeft(timeNow);
    timeLeft->setText(hoursMinutesSeconds(seconds));
    finishNow.show(seconds);
}

void ReceiveHero::updateSecond() {
    // An empty queue stops the tick before the clock is read, so timeNow goes stale until a card
    // is added.
    if (queue().empty())
        return;
    readClock();
    if (queue().finishFrontCard(timeNow))
        saveProgress();
    updateQueue();
}

void ReceiveHero::readClock() {
    timeNow = readClockFor({queue().frontStart()}, [this] { send(Command::SaveProfiles); });
}

void ReceiveHero::saveProgress() {
    send(Command::SaveProfiles);
    send(Command::SaveHeroes);
    send(Command::SaveTraining);
}

void ReceiveHero::menuHeroCallback(const Slot& slot) {
    const bool startsTimer = queue().empty();
    // The first card needs a new reading. With the stale timeNow its training would seem to have
    // begun in the past, and it would finish early.
    if (startsTimer)
        timeNow = clockTime();
    const HeroObjectOpen* hero = player->heroes.find(slot.recordId);
    // A refused card leaves the queue as it was, so nothing is saved or redrawn.
    if (!hero || !queue().add(*hero, timeNow))
        return;
    // The start time is in the profile, and add writes it only when the queue was empty.
    if (startsTimer)
        send(Command::SaveProfiles);
    send(Command::SaveTraining);
    updateQueue();
}

void ReceiveHero::menuPlaceCallback(const Slot& slot) {
    const bool restartsTimer = queue().cancel(static_cast<std::size_t>(slot.index), clockTime());
    send(Command::SaveTraining);
    if (restartsTimer) {
        // cancel has just set the start to the present moment. Taking it over makes the elapsed
        // time 0, so the new front card is drawn with a full cover.
        timeNow = player->profile->timereceive;
        send(Command::SaveProfiles);
    }
    updateQueue();
}

void ReceiveHero::menuOpenCallback() {
    setEnable(false);
    delegate->viewDialog(DialogType::FinishTraining, tagOf(command()), finishNow.ask(queue().secondsLeft(timeNow)),
                         true);
}

void ReceiveHero::updateFinishOk() {
    // The time left has to be taken before finishAll, which empties the queue and would make it 0.
    // If the payment fails, the queue stays as it is and the popup is only enabled again.
    if (finishNow.pay(queue().secondsLeft(timeNow))) {
        queue().finishAll();
        refreshHeader(HeaderPart::Balances);
        saveProgress();
        updateQueue();
    }
    setEnable(true);
}

void ReceiveHero::menuShopCallback() {
    setEnable(false);
    send(Command::Training, 1);
}

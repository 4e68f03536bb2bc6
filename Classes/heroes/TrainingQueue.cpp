/*
 * Trains cards one after another against a single stored time, timereceive, the moment the front
 * card began. Finishing cards moves that time on by their periods, so time left over counts for
 * the next card. An entry's period is its hero's cost times 30 seconds, and the same cost counts
 * towards the capacity.
 */
#include "heroes/TrainingQueue.h"

#include "shell/state/Rules.h"
#include "shell/state/Timers.h"

#include <algorithm>

namespace {
constexpr int secondsPerCost = 30;
}

int TrainingQueue::boardSize() const {
    return player.buildingLevel(building::drillYard) / 2 + 1;
}

int TrainingQueue::capacity() const {
    // Level 20 gives 70; from level 30 on it stays at 100.
    return std::min(player.buildingLevel(building::drillYard) * 3 + 10, 100);
}

int TrainingQueue::used() const {
    int sum = 0;
    for (const auto& entry : queue)
        sum += entry->count * costOf(*entry);
    return sum;
}

std::int64_t TrainingQueue::secondsLeft(StoredTime now) const {
    if (queue.empty())
        return 0;
    // With a load of 3 begun 40 seconds ago, 90 - 40 = 50 seconds are left. Overdue training gives
    // 0.
    return std::max<std::int64_t>(std::int64_t{used()} * secondsPerCost + player.profile->timereceive - now, 0);
}

float TrainingQueue::frontShareLeft(StoredTime now) const {
    // The queue must not be empty here. The comparison below also keeps a period of 0 out of the
    // division.
    const StoredTime period = periodOf(*queue.front());
    return elapsed(now) < period ? 1 - static_cast<float>(elapsed(now)) / static_cast<float>(period) : 0;
}

bool TrainingQueue::add(const HeroObjectOpen& hero, StoredTime now) {
    // Only the last entry can be joined, which keeps the order of training: A, B, A makes three
    // entries.
    const bool joinsLastEntry = !queue.empty() && queue.back()->id == hero.id;
    if (used() + hero.upc8 > capacity() || (!joinsLastEntry && queue.size() >= trainingQueueLength))
        return false;
    // Restarting the time with cards in training would throw away the front card's progress.
    if (queue.empty())
        player.profile->timereceive = now;
    if (!joinsLastEntry)
        queue.emplace_back(HeroObjectOpenReceive::create())->id = hero.id;
    ++queue.back()->count;
    return true;
}

bool TrainingQueue::cancel(std::size_t index, StoredTime now) {
    if (index >= queue.size())
        return false;
    // Read before dropEmptyEntries, which may destroy the entry.
    const int left = --queue[index]->count;
    dropEmptyEntries();
    // The time restarts only when the front entry is gone; otherwise the card in training keeps
    // its progress.
    if (index > 0 || left > 0)
        return false;
    player.profile->timereceive = now;
    return true;
}

// An entry that is not done does not hold up the rest: a quicker card behind it uses the time that is left over.
void TrainingQueue::catchUp(StoredTime now) {
    for (const auto& entry : queue) {
        // Take 100 seconds gone, one card of 60 seconds and then two of 30. The first finishes and
        // leaves 40, one of the next finishes, and 10 count towards the last. A period of 0 is
        // skipped, as it cannot divide.
        if (const StoredTime period = periodOf(*entry); period > 0)
            finish(*entry, std::min(static_cast<int>(elapsed(now) / period), entry->count));
    }
    // Entries are dropped after the loop, since erasing inside it would break the iteration.
    dropEmptyEntries();
}

bool TrainingQueue::finishFrontCard(StoredTime now) {
    if (queue.empty() || elapsed(now) < periodOf(*queue.front()))
        return false;
    finish(*queue.front(), 1);
    dropEmptyEntries();
    return true;
}

void TrainingQueue::finishAll() {
    for (const auto& entry : queue)
        giveHeroCards(player, entry->id, entry->count);
    // The start time can stay as it is, because add sets it again for an empty queue.
    queue.clear();
}

int TrainingQueue::costOf(const HeroObjectOpenReceive& entry) const {
    const HeroObjectOpen* hero = player.heroes.find(entry.id);
    return hero ? hero->upc8 : 0;
}

StoredTime TrainingQueue::periodOf(const HeroObjectOpenReceive& entry) const {
    return static_cast<StoredTime>(costOf(entry) * secondsPerCost);
}

StoredTime TrainingQueue::elapsed(StoredTime now) const {
    // The arguments are swapped on purpose: the seconds from the start until now are those that
    // have passed.
    return secondsUntil(now, player.profile->timereceive);
}

// The next card begins when these ended, however long ago that was.
void TrainingQueue::finish(HeroObjectOpenReceive& entry, int cards) {
    player.profile->timereceive += static_cast<StoredTime>(cards) * periodOf(entry);
    // This may leave an entry at 0, so callers have to run dropEmptyEntries afterwards.
    entry.count -= cards;
    giveHeroCards(player, entry.id, cards);
}

void TrainingQueue::dropEmptyEntries() {
    std::erase_if(queue, [](const auto& entry) { return entry->count < 1; });
}

#pragma once

#include "shell/state/PlayerClass.h"
#include "shell/state/Timers.h"

// The drill yard's rules, on the player's queue. Nothing but the moment at which the front card began is kept, so
// training goes on while the game is shut. No entry is ever left with a count of 0.
class TrainingQueue {
public:
    using Entries = std::vector<engine::Ref<HeroObjectOpenReceive>>;

    explicit TrainingQueue(PlayerClass& state) : player(state), queue(state.heroReceives) {}

    const Entries& entries() const { return queue; }
    bool empty() const { return queue.empty(); }
    // How many heroes can be trained, counted from the top of the hero table.
    int boardSize() const;
    // Both in training cost.
    int capacity() const;
    int used() const;
    // Until the last card is done.
    std::int64_t secondsLeft(StoredTime now) const;
    // The share of its training that the front card still has before it. There has to be one.
    float frontShareLeft(StoredTime now) const;

    // When the front card began. A clock set back since has it begin in the future, and the queue wait, and cost, more
    // than its cards take: it may begin no later than now.
    Wait frontStart() const { return {player.profile->timereceive, 0, !queue.empty()}; }

    // Gives false when there is no room for the card.
    bool add(const HeroObjectOpen& hero, StoredTime now);
    // Takes one card off an entry. Gives true if that was the card in training, so that the next begins now.
    bool cancel(std::size_t index, StoredTime now);

    // These hand finished cards to their heroes: all whose time has come, only the front one, or all there are.
    void catchUp(StoredTime now);
    bool finishFrontCard(StoredTime now);
    void finishAll();

private:
    int costOf(const HeroObjectOpenReceive& entry) const;
    StoredTime periodOf(const HeroObjectOpenReceive& entry) const;
    StoredTime elapsed(StoredTime now) const;
    void finish(HeroObjectOpenReceive& entry, int cards);
    void dropEmptyEntries();

    PlayerClass& player;
    Entries& queue;
};

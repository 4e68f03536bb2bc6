#pragma once

#include "heroes/TrainingQueue.h"
#include "shell/ui/FinishNowOffer.h"
#include "shell/ui/HubPopup.h"
#include "shell/ui/Slot.h"

// The drill yard's popup: the heroes that can be trained, and the queue. Trained cards are handed over only here.
class ReceiveHero : public HubPopup {
public:
    static constexpr int boardMenuTag = 221;
    static constexpr int queueMenuTag = 220;

    static Ref<ReceiveHero> create() { return std::make_shared<ReceiveHero>(); }

    ReceiveHero() : HubPopup(Command::Training, forms::large, farewells::view) {}

    void setPlayer(PlayerClass* state);

    void dialogConfirmed() override { updateFinishOk(); }

private:
    TrainingQueue queue() const { return TrainingQueue(*player); }

    void addButtons();
    void addBoard();
    void addQueue();
    void updateQueue();
    void updateFinishNow();
    void readClock();
    void updateSecond();
    void saveProgress();

    void menuHeroCallback(const Slot& slot);
    void menuPlaceCallback(const Slot& slot);
    void menuOpenCallback();
    void updateFinishOk();
    void menuShopCallback();

    StoredTime timeNow = 0; // as of the last tick, so that the question names the price that is shown
    std::vector<Slot*> queueSlots;
    Label* load = nullptr;
    Label* timeLeft = nullptr;
    FinishNowOffer finishNow;
};

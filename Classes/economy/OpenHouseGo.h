#pragma once

#include "shell/ui/FinishNowOffer.h"
#include "shell/ui/HubPopup.h"

// One building and its upgrade, which costs gold and takes time. The new level counts only once this popup has seen
// the time run out.
class OpenHouseGo : public HubPopup {
public:
    static Ref<OpenHouseGo> create() { return std::make_shared<OpenHouseGo>(); }

    OpenHouseGo() : HubPopup(Command::Building, forms::tall, "remove open house game", usualMenuTag, 0) {}

    void setPlayer(PlayerClass* state);
    void openHouse(HouseObjectOpen& shown);

    void dialogConfirmed() override { updateFinishOk(); }

private:
    bool canUpgrade() const;
    void readClock();
    // As of the last look at the clock, so that the price on show is the one that is asked and charged.
    std::uint32_t secondsLeft() const;
    void showTerms();

    void menuNap1Callback();
    void followUpgrade();
    void updateSecond();
    void menuNap2Callback();
    void updateFinishOk();
    void finishUp();

    HouseObjectOpen* house = nullptr;
    StoredTime timeNow = 0;
    Button* upgradeButton = nullptr;
    FinishNowOffer finishNow;
    Label* status = nullptr;
    Label* countdown = nullptr;
    Label* levelLine = nullptr;
    AmountLine goldLine;
    AmountLine costLine;
};

#pragma once

#include "heroes/Recruiting.h"
#include "shell/ui/HubPopup.h"

// The recruiting popup. It takes the price of a draw, and leaves the draw itself to the board that the hub opens next.
class OpenHero : public HubPopup {
public:
    static Ref<OpenHero> create() { return std::make_shared<OpenHero>(); }

    OpenHero() : HubPopup(Command::Recruit, forms::large, farewells::view, 22) {}

    void setPlayer(PlayerClass* state);

private:
    // One half of the form.
    struct PoolView {
        const RecruitPool* pool = nullptr;
        Button* singleButton = nullptr;
        Label* countdown = nullptr;
    };

    PoolView addPool(DrawKind single, DrawKind ten, std::string_view currency, int x, int countdownTag);
    Button* addDrawButton(DrawKind kind, std::string_view currency, int x, int priceTag);
    void readClock();
    void updateSecond();
    void showWait(const PoolView& view, std::string (*wording)(std::int64_t));
    void menuDrawCallback(DrawKind kind);

    StoredTime timeNow = 0; // as of the last tick, so that a draw is free exactly when the popup says so
    PoolView premium;
    PoolView gold;
};

#pragma once

#include "shell/ui/HubPopup.h"

// The cave, where gold is drawn by chance: once every half hour for nothing, and otherwise for money.
class OpenCave : public HubPopup {
public:
    static Ref<OpenCave> create() { return std::make_shared<OpenCave>(); }

    OpenCave() : HubPopup(Command::Cave, forms::tall, farewells::view, usualMenuTag, 50) {}

    void setPlayer(PlayerClass* state);

private:
    std::uint32_t secondsToFreeDraw();
    void updateSecond();
    void showCountdown();
    void captionSingleDraw(bool free);

    void menuHero1Callback();
    void menuHero1_10Callback();
    // Charges the price and makes the draws, or tells the player that the money is short and gives false.
    bool receiveBuySilver(int draws, int price);
    void openGold(int amount, Color color);

    ListApp* results = nullptr;
    Button* singleButton = nullptr;
    Label* countdown = nullptr;
};

#pragma once

#include "economy/VipPopup.h"

// The top-up by scratch card: one package for each card value. It credits what its card form reports.
class OpenGold : public VipPopup, public NaptheDelegate {
public:
    static Ref<OpenGold> create() { return std::make_shared<OpenGold>(); }

    OpenGold();

    void setPlayer(PlayerClass* state);
    // Opens the card form on that package.
    void setOpenGold(int index);

    void OkNap(int cardType, int value) override;
    void OpenMess(std::string_view message) override { delegate->openMessage(message); }
    void CancelNap() override;

private:
    void openlistmap() override;
    void addShopItem(std::size_t index);
    void receiveNapthe(int value);
};

#pragma once

#include "shell/ui/HubPopup.h"

// The shop. Its offers are drawn anew every ten minutes, or sooner for money.
class ShopView : public HubPopup, public NaptheDelegate {
public:
    static Ref<ShopView> create() { return std::make_shared<ShopView>(); }

    ShopView() : HubPopup(Command::Shop, forms::large, farewells::view) {}

    void setPlayer(PlayerClass* state);
    // Opens the quantity form on that offer.
    void checkBuyItem(int itemId);

    void dialogConfirmed() override { sendRefreshItem(); }

    void OkNap(int itemId, int quantity) override;
    void OpenMess(std::string_view message) override { delegate->openMessage(message); }
    void CancelNap() override;

private:
    void readClock();
    void updateSecond();
    void showCountdown();
    void updateBegin();
    void menuRefreshCallback();
    void sendRefreshItem();
    void beginLoad();
    void receiveGetShop();

    void openlistmap();
    void addShopItem(const ItemObjectOpen& item);
    void showUnits(AppObject& cell, const ItemObjectOpen& item);
    void updateCountWar(int delta);
    void sendBuyItem(ItemObjectOpen& item, int quantity);

    int slots = 0; // draws per restock
    int unitsLeft = 0;
    StoredTime timeNow = 0;
    ListApp* list = nullptr;
    std::vector<AppObject*> cells;
    Label* stock = nullptr;
    Label* countdown = nullptr;
};

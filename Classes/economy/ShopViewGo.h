#pragma once

#include "shell/ui/HubPopup.h"

// The shop's quantity form: how many units of one offer to buy. The shop makes the purchase.
class ShopViewGo : public ChildForm {
public:
    static Ref<ShopViewGo> create() { return std::make_shared<ShopViewGo>(); }

    ShopViewGo() : ChildForm(forms::tall, farewells::form, usualMenuTag, 0) {}

    void setPlayer(PlayerClass* state);
    void openWorld(const ItemObjectOpen& offered);
    // Shows the offer as it stands now. A restock may change its price, its currency and its units at any moment.
    void showOffer();

private:
    void changeQuantity(int step);

    const ItemObjectOpen* item = nullptr;
    int quantity = 1;
    Button* buyButton = nullptr;
    Button* moreButton = nullptr;
    Button* fewerButton = nullptr;
    Label* unitsLabel = nullptr;
    Label* quantityLabel = nullptr;
    AmountLine price;
    AmountLine balance;
    AmountLine total;
};

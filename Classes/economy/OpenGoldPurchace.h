#pragma once

#include "economy/VipPopup.h"

// The store's top-up popup. The host makes the purchase and the root layer credits it, whether or not this is still
// open by then.
class OpenGoldPurchace : public VipPopup {
public:
    static Ref<OpenGoldPurchace> create() { return std::make_shared<OpenGoldPurchace>(); }

    OpenGoldPurchace();

    void setPlayer(PlayerClass* state);
    void setOpenGoldPurchace(int packageId) { InterfaceJNI::addBuy(packageId); }

private:
    void openlistmap() override;
    void addShopItem(int packageId);
    void menuNapthe2Callback();
};

#pragma once

#include "shell/ui/HubPopup.h"

// The list of the city's buildings. A row's button leads on to that building's own popup.
class HouseView : public HubPopup {
public:
    static Ref<HouseView> create() { return std::make_shared<HouseView>(); }

    HouseView() : HubPopup(Command::BuildingList, forms::tall, "remove house view game", usualMenuTag, 30) {}

    void setPlayer(PlayerClass* state);

private:
    void addShopItem(const HouseObjectOpen& house);

    ListApp* list = nullptr;
};

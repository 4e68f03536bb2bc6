#pragma once

#include "shell/ui/HubPopup.h"

// The quest list, where achieved quests are claimed.
class ArchiView : public HubPopup {
public:
    static Ref<ArchiView> create() { return std::make_shared<ArchiView>(); }

    ArchiView() : HubPopup(Command::Quests, forms::large, farewells::view, usualMenuTag, 50) {}

    void setPlayer(PlayerClass* state);
    // Pays out the quest's cards if it is ready to be claimed. The hub saves.
    void setUpdateArchi(int questId);

private:
    void openlistmap();
    void addShopItem(const ArchiObjectOpen& quest);
    void addReward(AppObject& row, int heroId, int cards, Vec2 position);
    void receiveUpdateArchi(ArchiObjectOpen& quest);
    void showClaimed(AppObject& row);

    ListApp* list = nullptr;
};

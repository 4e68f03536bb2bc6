#pragma once

#include "shell/ui/HubPopup.h"

// The campaign map: one button for each world, locked, current or cleared.
class WorldView : public HubPopup {
public:
    static Ref<WorldView> create() { return std::make_shared<WorldView>(); }

    WorldView() : HubPopup(Command::CampaignMap, forms::map, farewells::view) {}

    void setPlayer(PlayerClass* state);

private:
    void beginView();
    void menuWorldCallback(int worldId);
};

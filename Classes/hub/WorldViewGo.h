#pragma once

#include "shell/ui/HubPopup.h"
#include "shell/ui/Slot.h"

// The last stop before a battle: a world's five stages, its reward heroes and the battle team.
class WorldViewGo : public HubPopup {
public:
    static Ref<WorldViewGo> create() { return std::make_shared<WorldViewGo>(); }

    WorldViewGo() : HubPopup(Command::Stages, forms::tall, farewells::form, usualMenuTag, 0) {}

    void setPlayer(PlayerClass* state);
    void openWorld(int worldId);

private:
    void addStages(int worldId);
    void addTeam();
    void addRewards(const WorldObject& world);
    Slot* addHeroSlot(Menu& row, int index, int y);
    void menuGoCallback(const ControlObject& stage);
};

/*
 * Builds the map popup and reports the world that the player picks. setPlayer stores the state
 * first, because beginView reads the current stage and the world list through it, and opens the
 * form last. A press goes out as a CampaignMap command carrying the world's id, which the city
 * answers by putting WorldViewGo in this popup's place.
 */
#include "hub/WorldView.h"

#include "shell/state/Rules.h"
#include "shell/ui/ControlObject.h"
#include "shell/ui/Figures.h"

namespace {

constexpr std::string_view lockedMarker = "star_0.png";

// With current at 3, world 4 gets the locked marker, world 3 gets star_5.png and world 2 gets
// star_1.png.
std::string_view markerOf(int world, int current) {
    return world > current ? lockedMarker : world == current ? "star_5.png" : "star_1.png";
}

} // namespace

void WorldView::setPlayer(PlayerClass* state) {
    player = state;
    logLine("---hd 1--");
    addTitle(Text::World);
    addCloseButton();
    logLine("---hd 2--");
    beginView();
    logLine("---hd 3--");
    open();
}

void WorldView::beginView() {
    const int current = worldOfStage(player->profile->vuotaiid);
    Menu* worlds = addMenu(221);
    logLine("co={}", player->worlds.size());
    int index = 0;
    for (const Ref<WorldObject>& world : player->worlds) {
        logLine("ss {}={}", world->id, current);
        ControlObject* button = worlds->addChild(ControlObject::create());
        button->index = index++;
        // The press reports this id, not the index, so the order of the list does not matter.
        button->recordId = world->id;
        button->setPro(button->index, markerOf(world->id, current), {},
                       [this](ControlObject& pressed) { menuWorldCallback(pressed.recordId); }, {world->x, world->y});
        button->setDisabledFrame(lockedMarker);
        button->setEnabled(world->id <= current);
        if (world->id == current)
            form->addChild(makeGlow(button->position() + Vec2{2, -16}, {0.5f, 0.3f}), 10);
    }
}

void WorldView::menuWorldCallback(int worldId) {
    // Disabled before sending, so that a second press cannot send another world.
    setEnable(false);
    send(Command::CampaignMap, worldId);
}

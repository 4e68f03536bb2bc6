/*
 * Shows one world's stages, its reward heroes and the player's team, and reports the stage chosen
 * for battle. setPlayer must come before openWorld, which reads the player's worlds and heroes,
 * fills the form and only then opens it. A pressed stage goes out as a Stages command, on which
 * the city starts the battle.
 */
#include "hub/WorldViewGo.h"

#include "shell/state/Rules.h"
#include "shell/ui/Figures.h"

#include <algorithm>

namespace {
constexpr LabelStyle heading{.edge = Edge::Left, .z = 600, .room = {295, 0}};
}

void WorldViewGo::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::World);
    addCloseButton();
}

void WorldViewGo::openWorld(int worldId) {
    addTeam();
    if (!player->worlds.empty()) {
        // An id that is not in the list falls back to the last world. The calls below therefore
        // use the found record and its id, not the argument.
        const auto found = std::ranges::find(player->worlds, worldId, &WorldObject::id);
        const WorldObject& world = found == player->worlds.end() ? *player->worlds.back() : **found;
        addRewards(world);
        addStages(world.id);
    }
    open();
}

void WorldViewGo::addStages(int worldId) {
    addPicture(*form, "mvmoneyct.png", {120, 165}, {.z = 50, .tag = 0});
    addLabel(*form, fmt::format("{} {}", text(Text::World), worldId), {120, 170},
             {.color = colors::magenta, .tag = 70, .room = {104, 0}});

    const int frontier = player->profile->vuotaiid;
    Menu* stages = addMenu(221);
    for (int i = 0; i < stagesPerWorld; ++i) {
        // Stages are numbered on through the worlds. With five to a world, world 3 starts at (3 -
        // 1) * 5 + 0 + 1 = 11 and ends at 15.
        const int stage = (worldId - 1) * stagesPerWorld + i + 1;
        ControlObject* button = stages->addChild(ControlObject::create());
        button->index = i;
        button->recordId = stage;
        // The row zigzags: buttons 0, 1 and 2 stand at (77, 115), (142, 50) and (207, 115).
        button->setPro(i, stage == frontier ? "mvitemvong5.png" : "mvitemvong6.png", "mvitemvong0.png",
                       [this](ControlObject& pressed) { menuGoCallback(pressed); }, {77 + 65 * i, 115 - 65 * (i % 2)});
        button->setDisabledFrame("mvitemvong0.png");
        // Stages up to the frontier can be played, so cleared ones can be repeated.
        button->setEnabled(stage <= frontier);
        button->caption = addLabel(*button, std::to_string(stage), {30, 30},
                                   {.font = fonts::numbers,
                                    .color = stage <= frontier ? colors::white : colors::grey,
                                    .z = -5,
                                    .tag = 66,
                                    .room = {40, 0}});
        if (stage == frontier)
            form->addChild(makeGlow(button->position(), {0.7f, 0.7f}), 300);
    }
}

void WorldViewGo::menuGoCallback(const ControlObject& stage) {
    send(Command::Stages, stage.recordId);
}

void WorldViewGo::addTeam() {
    addLabel(*form, text(Text::BattleTeam), {40, 390}, heading);
    // Run before the slots are read below, as city::updateHero does too.
    freeEmptySlots(*player);
    Menu* team = addMenu(220);
    for (int i = 0; i < teamSlotCount; ++i) {
        Slot* slot = addHeroSlot(*team, i, 330);
        // Slots count from 1 in the player's state but from 0 on screen.
        if (const HeroObjectOpen* hero = heroInSlot(*player, i + 1))
            slot->show(*hero, std::to_string(hero->countwar));
    }
}

void WorldViewGo::addRewards(const WorldObject& world) {
    addLabel(*form, text(Text::StageRewards), {40, 280}, heading);
    Menu* rewards = addMenu(219);
    int index = 0;
    for (const int heroId : world.it) {
        // The index advances even if the hero is not found, which leaves an empty slot in its
        // place and keeps the others where they belong.
        Slot* slot = addHeroSlot(*rewards, index++, 220);
        if (const HeroObjectOpen* hero = player->heroes.find(heroId))
            slot->show(*hero);
    }
}

Slot* WorldViewGo::addHeroSlot(Menu& row, int index, int y) {
    // The id is read at the press, so callers can fill the slot after it has been made.
    return Slot::addTo(row, index, {77 + 65 * index, y}, {}, [this](Slot& slot) { describeHero(slot.recordId); });
}

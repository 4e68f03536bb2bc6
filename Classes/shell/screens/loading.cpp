/*
 * Fills the caches in numbered steps while the picture is up, then leaves for the title screen.
 * setPlayer builds the view and calls beginSteps, after which doStep turns each number into
 * sheets, sounds, figures or saved data. The last step fades the container and ends in
 * updatefinish, which applies the sound settings and hands over.
 */
#include "shell/screens/loading.h"

#include "shell/host/InterfaceJNI.h"
#include "shell/state/LoadClass.h"
#include "shell/state/RankClass.h"
#include "shell/state/SaveFiles.h"
#include "shell/ui/Figures.h"
#include "shell/ui/Sounds.h"

namespace {

constexpr std::string_view logoSheet = "logo/logo.plist";

void loadSheets(std::string_view folder, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        engine::assets().loadSheet(fmt::format("{}/{}.plist", folder, name));
}

void loadFigures(Figure kind, std::initializer_list<int> ids) {
    for (const int id : ids)
        loadFigure(kind, id);
}

} // namespace

loading::loading() {
    engine::assets().loadSheet(logoSheet);
    loadSheets("component", {"main"});
    // Because children fade with it, the single fadeTo of the last step clears the land and the
    // picture together.
    container = addChild(Node::create(), 100, 0);
    container->setFadesChildren(true);
}

loading::~loading() {
    engine::assets().unloadSheet(logoSheet);
    logLine("remove loading");
}

void loading::setPlayer(PlayerClass* state) {
    player = state;
    addLandscape(*container, screenCentre, {.z = 20, .tag = 30});
    addPicture(*container, "pebblehaus.png", screenCentre, {.z = 100, .tag = 30});
    logLine("--------begin cache-----------");
    beginSteps();
}

void loading::doStep(int step) {
    switch (step) {
    case 0:
        return loadSheets("player", {"typeass", "infoass", "vipass", "heroass", "itemass", "skillass", "rankass",
                                     "npcass", "naptheass", "hpass"});
    case 1:
        return loadSheets("component", {"form2", "component", "form"});
    case 2:
        return loadSheets("map", {"mapobject"});
    case 3:
        sounds::preload();
        return saves::loadPlayerName(*player);
    case 10:
        return iniPlayer();
    case lastStep:
        logLine("--------end cache-----------");
        // The call waits behind the half-second fade, so updatefinish removes the container only
        // once it has gone from view.
        return container->run({fadeTo(0.5f, 0), call([this] { updatefinish(); })});
    default:
        // Groups count from 1: step 4 loads group 1, and step 7 loads group 4, the effects.
        return iniAni(step - 3);
    }
}

void loading::iniAni(int group) {
    if (group == 1)
        loadFigures(Figure::Hero, {1, 2, 3, 4, 9});
    if (group == 2)
        loadFigures(Figure::Hero, {5, 6, 7, 8, 10, 11});
    if (group == 3)
        loadFigures(Figure::Soldier, {1, 2, 3, 4, 5});
    if (group == 4) {
        for (const char* name : {"ui_dachenggong", "ui_qianghua", "guangquan"})
            loadEffect(fmt::format("spine/ui/{}", name), name);
    }
    logLine("---------------------222---------------------");
}

void loading::iniPlayer() {
    // The order matters: LoadClass needs a profile to name and to give its combat power, and
    // RankClass draws the bots' teams from the heroes that LoadClass has loaded.
    saves::readSavedGame(*player);
    LoadClass{}.setPlayer(player);
    RankClass{}.setPlayer(player);
}

void loading::updatefinish() {
    container->removeFromParent();
    sounds::switchMusic(player->sound);
    sounds::switchEffects(player->soundeff);
    InterfaceJNI::addInterstitialAd();
    handOver(Screen::Title);
}

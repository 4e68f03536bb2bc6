/*
 * Loads the assets of a battle, or unloads them, one numbered step at a time, and then opens the
 * battle or the hub. setType picks the direction and starts the steps. setPlayer has to come
 * before it, because the steps read the map number from the profile.
 */
#include "battle/playload.h"

#include "shell/host/InterfaceJNI.h"
#include "shell/ui/Figures.h"

namespace {

constexpr std::string_view objectSheet = "map/mapplayobject.plist";
constexpr std::string_view projectileSheet = "spine/kestradan/dan1.plist";

std::string fieldSheet(int map) {
    return fmt::format("map/mapplay{}.plist", map);
}

// Each of these takes loadEffect or unloadEffect.
void forHitEffects(auto treat) {
    // Loading and unloading walk the same list, so an effect added here is also released.
    for (const int number : {10005, 10007, 20007, 10018, 10017}) {
        const std::string name = fmt::format("skill_last_{}", number);
        treat("spine/vyx_skill/" + name, name);
    }
}

void forBuffs(auto treat) {
    treat("spine/skill/buff_12_hp", "buff_12");
    treat("spine/skill/buff_11_atk", "buff_11");
    treat("spine/skill/buff_10_def", "buff_10");
}

void forMpFlash(auto treat) {
    treat("spine/skill/skill_last_10032", "skill_last_10032");
}

} // namespace

playload::playload() {
    InterfaceJNI::removeAds();
}

playload::~playload() {
    logLine("remove loading play");
}

void playload::setPlayer(PlayerClass* state) {
    player = state;
    addLandscape(*this, screenCentre, {.z = 20, .tag = 30});
}

void playload::setType(int type) {
    // Any type other than loadBattle counts as leaving.
    entering = type == loadBattle;
    beginSteps();
}

void playload::doStep(int step) {
    // The last step only hands over. Steps without a case below do nothing.
    if (step == lastStep)
        handOver(entering ? Screen::Battle : Screen::Hub);
    else if (entering)
        stepLoading(step);
    else
        stepRemoving(step);
}

void playload::stepLoading(int step) {
    switch (step) {
    case 1:
        // The number has to be set before the sheet's name is built from it: 1 gives
        // map/mapplay1.plist.
        player->playMap = 1;
        engine::assets().loadSheet(fieldSheet(player->playMap));
        return engine::assets().loadSheet(objectSheet);
    case 2:
        return forHitEffects(loadEffect);
    case 4:
        return engine::assets().loadSheet(projectileSheet);
    case 6:
        return forBuffs(loadEffect);
    case 7:
        return forMpFlash(loadEffect);
    }
}

void playload::stepRemoving(int step) {
    switch (step) {
    case 0:
        // The name is built from playMap again, so the number must not change between loading and
        // unloading.
        engine::assets().unloadSheet(fieldSheet(player->playMap));
        return engine::assets().unloadSheet(objectSheet);
    case 2:
        return forHitEffects(unloadEffect);
    case 4:
        return engine::assets().unloadSheet(projectileSheet);
    case 6:
        forBuffs(unloadEffect);
        return forMpFlash(unloadEffect);
    }
}

/*
 * Turns a figure's kind and id, or an effect's folder and name, into armature names and file
 * paths, and hands those to the engine to load or unload. Effects are unloaded by the same
 * description path that loaded them, so both ways build it with effectDescription.
 */
#include "shell/ui/Figures.h"

#include <array>
#include <span>

namespace {

// The order is that of the ids, so a name put in the middle shifts the figures after it, and one
// put at the end becomes the fallback.
constexpr std::array<std::string_view, heroFigureCount> heroNames{"herbalist", "archer",     "ceshi",  "fisher",
                                                                  "cannoneer", "drummer",    "scout",  "general",
                                                                  "giant",     "raincaller", "buffalo"};
constexpr std::array<std::string_view, soldierFigureCount> soldierNames{"nushou", "spearman", "qingjiabing",
                                                                        "qingqibing", "shibing"};

std::string effectDescription(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}.ExportJson", folder, name);
}

} // namespace

std::string_view figureName(Figure kind, int id) {
    using Names = std::span<const std::string_view>;
    const Names names = kind == Figure::Hero ? Names(heroNames) : Names(soldierNames);
    // Ids count from 1: hero 3 reads index 2, "ceshi", while 0 or 12 falls outside 1..11 and gives
    // "buffalo".
    return id >= 1 && id <= std::ssize(names) ? names[static_cast<std::size_t>(id - 1)] : names.back();
}

void loadFigure(Figure kind, int id) {
    const char* folder = kind == Figure::Hero ? "spine/kestra" : "spine/kestraquaivat";
    const std::string stem = fmt::format("{}/{}", folder, figureName(kind, id));
    engine::assets().loadRig(stem + ".pvr.ccz", stem + ".plist", stem + ".xml");
}

void loadEffect(std::string_view folder, std::string_view name) {
    // Only the sheet's files carry the 0: folder "a" and name "b" load a/b0.png and a/b0.plist
    // with a/b.ExportJson.
    const std::string sheet = fmt::format("{}/{}0", folder, name);
    engine::assets().loadRig(sheet + ".png", sheet + ".plist", effectDescription(folder, name));
}

void unloadEffect(std::string_view folder, std::string_view name) {
    engine::assets().unloadRig(effectDescription(folder, name));
}

Ref<Armature> playEffect(std::string_view name, Vec2 position) {
    Ref<Armature> effect = Armature::create(name);
    effect->setPosition(position);
    effect->play(0);
    return effect;
}

Ref<Armature> makeGlow(Vec2 position, Vec2 scale) {
    Ref<Armature> glow = playEffect("guangquan", position);
    glow->setScale(scale);
    return glow;
}

#pragma once

#include "engine/animation/Rig.h"
#include "engine/io/Files.h"
#include "engine/render/Font.h"

#include <map>

namespace engine {

// The cache of the package's pictures, fonts and rigs (their formats are in docs/assets.md). Whatever is missing or
// malformed is logged by name and comes back as null. Unloading never harms a node that is still using the thing.
class Assets {
public:
    Assets(const Files& package, Display& screen) : files(package), display(screen) {}

    void loadSheet(std::string_view sheet);
    void unloadSheet(std::string_view sheet);
    void unloadAllSheets();
    Ref<const Frame> frame(std::string_view name) const;

    void loadRig(std::string_view image, std::string_view sheet, std::string_view description);
    void unloadRig(std::string_view description);
    Ref<const Rig> rig(std::string_view name) const;

    // Loaded at its first use.
    Ref<const Font> font(std::string_view name);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Ref<Texture> loadTexture(std::string_view image);
    // An empty `image` stands for the one that the sheet names.
    ByName<Ref<const Frame>> readSheet(std::string_view sheet, std::string_view image);
    Ref<const Font> readFont(std::string_view name);

    const Files& files;
    Display& display;
    ByName<Ref<const Frame>> frames;
    ByName<std::vector<std::string>> frameNamesOfSheet;
    ByName<Ref<const Rig>> rigOfDescription;
    ByName<Ref<const Font>> fonts;
};

} // namespace engine

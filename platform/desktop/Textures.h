#pragma once

#include "engine/render/Display.h"

#include <cstdint>
#include <vector>

namespace desktop {

// The sheets as GL holds them, in the context that is current. Software GL keeps them in the game's own memory, so
// there they have a budget: those unused for longest make room, and are read again when they are next drawn.
class Textures {
public:
    static constexpr std::size_t softwareBudget = 48'000'000; // bytes

    Textures();

    // Null when the file is no PNG image, or is too large.
    engine::Ref<engine::Texture> load(const std::string& path);
    // The view's width is in pixels.
    void beginFrame(int viewWidth);
    // `shrunk` when some of what it is drawn with shows it at less than half its size, which its mipmaps are for.
    void bind(const engine::Texture& texture, bool shrunk);

private:
    struct Sheet;

    bool wantsMipmaps(const Sheet& sheet) const;
    bool upload(Sheet& sheet);
    void makeRoom(const Sheet& newcomer);

    std::vector<std::weak_ptr<Sheet>> sheets;
    std::size_t budget = SIZE_MAX;
    std::int64_t frame = 0;
    bool viewIsSmall = false;
    int largestSide = 0;
    bool hasMipmaps = false;
    bool canLimitMipmaps = false;
};

} // namespace desktop

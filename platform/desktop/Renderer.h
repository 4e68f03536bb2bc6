#pragma once

#include "engine/render/DrawList.h"

#include <SDL_surface.h>

namespace desktop {

// Draws a DrawList with OpenGL ES 2, one call for each run of quads that share a texture. It uses the context that
// is current, and what it makes there goes with that context.
class Renderer {
public:
    Renderer();

    // Premultiplies the image, which has to be SDL_PIXELFORMAT_RGBA32, in place. Null when it is too large.
    engine::Ref<engine::Texture> upload(SDL_Surface& image) const;
    // Fills the viewport with the view, and the rest of the surface with black.
    void draw(const engine::DrawList& list) const;

private:
    int largestSide = 0;
    bool hasMipmaps = false;
    bool canLimitMipmaps = false;
};

} // namespace desktop

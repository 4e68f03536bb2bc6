#pragma once

#include "desktop/Textures.h"
#include "engine/render/DrawList.h"

namespace desktop {

// Draws a DrawList with OpenGL ES 2, one call for each run of quads that share a texture. It uses the context that
// is current, and what it makes there goes with that context.
class Renderer {
public:
    Renderer();

    engine::Ref<engine::Texture> loadTexture(const std::string& path) { return textures.load(path); }
    // Fills the viewport, which is that many pixels wide, with the view, and the rest of the surface with black.
    void draw(const engine::DrawList& list, int viewWidth);

private:
    Textures textures;
};

} // namespace desktop

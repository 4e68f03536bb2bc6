#pragma once

#include "desktop/PngReader.h"
#include "engine/render/DrawList.h"

namespace desktop {

// Draws a DrawList with OpenGL ES 2, one call for each run of quads that share a texture. It uses the context that
// is current, and what it makes there goes with that context.
class Renderer {
public:
    Renderer();

    // Null when the image is damaged or too large.
    engine::Ref<engine::Texture> upload(PngReader& image) const;
    // Fills the viewport, which is that many pixels wide, with the view, and the rest of the surface with black.
    void draw(const engine::DrawList& list, int viewWidth) const;

private:
    // To the texture that is bound.
    void addMipmaps() const;

    int largestSide = 0;
    bool hasMipmaps = false;
    bool canLimitMipmaps = false;
};

} // namespace desktop

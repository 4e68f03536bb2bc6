#pragma once

#include "engine/render/Display.h"

namespace engine {

// A rectangle of a texture and the place it is drawn in.
struct Patch {
    Rect place;
    Rect source; // in shares of the texture, whose top row is 0: `top` is less than `bottom`
};

// One picture of a sheet. It keeps its texture alive, so it outlives the sheet's place in the cache.
struct Frame {
    std::string name;
    Ref<Texture> texture;
    Size size;
    Patch patch; // the part of the picture that is not transparent
};

} // namespace engine

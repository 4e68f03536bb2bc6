#pragma once

#include "engine/base/Geometry.h"

namespace desktop {

inline constexpr engine::Size viewPoints{1200, 720};

// Where the view stands in a window of any shape: as large as fits, in the middle. Like the window system, it
// counts from the top left corner.
struct Letterbox {
    static Letterbox inside(int windowWidth, int windowHeight);

    engine::Vec2 toView(engine::Vec2 windowPoint) const;
    engine::Vec2 toWindow(engine::Vec2 viewPoint) const;

    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
};

} // namespace desktop

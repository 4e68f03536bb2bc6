#pragma once

#include "desktop/GlDisplay.h"

namespace desktop {

// The real renderer with no window and no need of a display, for screenshots and benchmarks. One at a time.
class OffscreenDisplay : public GlDisplay {
public:
    OffscreenDisplay();

    engine::Size openView(const std::string&, const engine::ContextAttributes&) override;

    // Each of these draws the scene of the current engine, at a pixel to the point, and waits until it is drawn.
    void render();
    Surface capture(); // in SDL_PIXELFORMAT_RGBA32
    bool savePng(const std::string& path);
};

} // namespace desktop

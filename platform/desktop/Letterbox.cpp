/*
 * Fits the view into a window and converts points both ways, turning the y axis over.
 */
#include "desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Letterbox Letterbox::inside(int windowWidth, int windowHeight) {
    const engine::Vec2 room{windowWidth, windowHeight};
    // The tighter side decides: 1920 by 1200 gives min(1.6, 1.67) = 1.6, so a box of 1920 by 1152
    // with bars of 24.
    const float scale = std::min(room.x / viewPoints.width, room.y / viewPoints.height);
    // At least 1, because toView divides by both sides.
    const auto scaled = [scale](float points) { return std::max(static_cast<int>(std::lround(points * scale)), 1); };
    const int width = scaled(viewPoints.width);
    const int height = scaled(viewPoints.height);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

engine::Vec2 Letterbox::toView(engine::Vec2 windowPoint) const {
    return {(windowPoint.x - left) * viewPoints.width / width,
            (top + height - windowPoint.y) * viewPoints.height / height};
}

engine::Vec2 Letterbox::toWindow(engine::Vec2 viewPoint) const {
    return {left + viewPoint.x * width / viewPoints.width, top + height - viewPoint.y * height / viewPoints.height};
}

} // namespace desktop

/*
 * Does the less trivial arithmetic of boxes and affine transforms: building one about a pivot,
 * carrying a box through it, and going back from a result to the point it came from.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

// Boxes that do not meet give edges in reverse order, which empty() recognises.
Rect Rect::intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

Transform Transform::place(Vec2 pivot, Vec2 scale, float turn, Vec2 position) {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (turn != 0) {
        const float radians = turn * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // At 90 degrees the x axis becomes (0, -1), which points down and so is a clockwise turn.
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // The origin is still zero here, so apply() yields where scale and turn alone take the pivot.
    result.origin = position - result.apply(pivot);
    return result;
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 middle = apply(box.centre());
    // These are half extents: a box of 100 by 50 turned by 90 degrees gets 25 across and 50 up.
    const float across = (std::abs(xAxis.x) * box.width() + std::abs(yAxis.x) * box.height()) / 2;
    const float up = (std::abs(xAxis.y) * box.width() + std::abs(yAxis.y) * box.height()) / 2;
    return {middle.x - across, middle.y - up, middle.x + across, middle.y + up};
}

Vec2 Transform::undo(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr float far = std::numeric_limits<float>::max();
        return {far, far};
    }
    const Vec2 offset = p - origin;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
            (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

float distance(Vec2 a, Vec2 b) {
    const Vec2 gap = a - b;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

} // namespace engine

/*
 * Turns patches into quads in view points, cut to the clip box on top of a stack. begin() has to
 * come first, because it puts the view's own box at the bottom of that stack and add() reads the
 * top. A quad wholly inside the box goes straight to append(); one that crosses an edge is cut to
 * a polygon and split into quads again. Quads stay in the order they were added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

// A quad with corners cut off: each of the four cuts can at most double what rounding makes of it.
struct Polygon {
    std::array<DrawList::Vertex, 16> corners;
    std::size_t count = 0;

    void add(const DrawList::Vertex& corner) {
        // A convex quad gains at most one corner per cut, so four cuts make 8; corners past 16 are
        // dropped rather than written out of bounds.
        if (count < corners.size())
            corners[count++] = corner;
    }
};

// Keeps the side of a straight edge on which `depth` is not negative.
template <class Depth>
Polygon cut(const Polygon& polygon, Depth depth) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const DrawList::Vertex& from = polygon.corners[i];
        const DrawList::Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = depth(from.position);
        const float toDepth = depth(to.position);
        if (fromDepth >= 0)
            kept.add(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // From depth 3 to depth -1 the crossing lies 3/4 of the way along. The signs differ
            // here, so the divisor is not 0. The colour needs no mixing, since add() gives all
            // four corners the same one.
            const float share = fromDepth / (fromDepth - toDepth);
            kept.add({mix(from.position, to.position, share), mix(from.texel, to.texel, share), from.color});
        }
    }
    return kept;
}

} // namespace

void DrawList::begin(Size view) {
    corners.clear();
    runs.clear();
    clips.assign(1, Rect::of(view));
}

void DrawList::add(const Texture& texture, const Patch& patch, const Transform& toView, const Paint& paint) {
    const Rect& clip = clips.back();
    const Rect bounds = toView.apply(patch.place);
    if (paint.alpha <= 0 || bounds.intersection(clip).empty())
        return;

    const float alpha = std::min(paint.alpha, 1.0f);
    // Adding 0.5 rounds to the nearest level: 255 at alpha 0.5 gives 128. The cap at 1 keeps the
    // result within a byte.
    const auto faded = [alpha](std::uint8_t value) { return static_cast<std::uint8_t>(value * alpha + 0.5f); };
    const std::array color{faded(paint.tint.r), faded(paint.tint.g), faded(paint.tint.b),
                           faded(paint.additive ? 0 : 255)};
    const auto& [place, source] = patch;
    const Quad quad{{{toView.apply(Vec2{place.left, place.bottom}), {source.left, source.bottom}, color},
                     {toView.apply(Vec2{place.right, place.bottom}), {source.right, source.bottom}, color},
                     {toView.apply(Vec2{place.right, place.top}), {source.right, source.top}, color},
                     {toView.apply(Vec2{place.left, place.top}), {source.left, source.top}, color}}};

    if (clip.contains({bounds.left, bounds.bottom}) && clip.contains({bounds.right, bounds.top}))
        append(texture, quad);
    else
        appendClipped(texture, quad);
}

void DrawList::append(const Texture& texture, const Quad& quad) {
    // A run can only grow at its end, so a texture that returns after another one starts a new
    // run. With 12 corners stored, that run's first quad is 3.
    if (runs.empty() || runs.back().texture != &texture)
        runs.push_back({&texture, corners.size() / quad.size(), 0});
    ++runs.back().quadCount;
    corners.insert(corners.end(), quad.begin(), quad.end());
}

void DrawList::appendClipped(const Texture& texture, const Quad& quad) {
    const Rect& clip = clips.back();
    Polygon polygon;
    for (const Vertex& corner : quad)
        polygon.add(corner);
    polygon = cut(polygon, [&clip](Vec2 p) { return p.x - clip.left; });
    polygon = cut(polygon, [&clip](Vec2 p) { return clip.right - p.x; });
    polygon = cut(polygon, [&clip](Vec2 p) { return p.y - clip.bottom; });
    polygon = cut(polygon, [&clip](Vec2 p) { return clip.top - p.y; });

    // A fan of quads; an odd corner left over makes one whose last two corners coincide.
    const auto& fan = polygon.corners;
    // Five corners give the quads 0 1 2 3 and 0 3 4 4. A polygon cut down to fewer than three
    // corners gives none.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2)
        append(texture, {fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, polygon.count - 1)]});
}

} // namespace engine

#pragma once

#include "engine/render/Frame.h"

#include <array>
#include <vector>

namespace engine {

struct Paint {
    Color tint;
    float alpha = 1;
    bool additive = false;
};

// What one frame shows, back to front: textured quads in view points, in runs that share a texture.
// Clipping is done here, on the geometry, so a field full of clipped health bars costs the renderer nothing extra.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        // Premultiplied, like the textures. An additive quad has alpha 0, so one blend function serves all.
        std::array<std::uint8_t, 4> color;
    };

    struct Batch {
        const Texture* texture;
        std::size_t firstQuad;
        std::size_t quadCount;
    };

    // Empties the list for a new frame. Nothing outside the view is kept.
    void begin(Size view);
    void add(const Texture& texture, const Patch& patch, const Transform& toView, const Paint& paint);
    void add(const Frame& frame, Vec2 centre, const Transform& toView, const Paint& paint) {
        add(*frame.texture, {frame.patch.place.moved(centre - frame.size.centre()), frame.patch.source}, toView, paint);
    }

    // Until the matching popClip, only what lies inside the box is kept.
    void pushClip(const Rect& box) { clips.push_back(clips.back().intersection(box)); }
    void popClip() { clips.pop_back(); }

    // Four to a quad, in order round its edge.
    const std::vector<Vertex>& vertices() const { return corners; }
    const std::vector<Batch>& batches() const { return runs; }

private:
    using Quad = std::array<Vertex, 4>;

    void append(const Texture& texture, const Quad& quad);
    void appendClipped(const Texture& texture, const Quad& quad);

    std::vector<Vertex> corners;
    std::vector<Batch> runs;
    std::vector<Rect> clips;
};

} // namespace engine

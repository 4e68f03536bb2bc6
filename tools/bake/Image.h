#pragma once

#include "bake/Job.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace bake {

/// A rectangle of pixels, counted from an image's top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const PixelRect&) const = default;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels in cairo's form (premultiplied 0xAARRGGBB), transparent at first.
class Image {
public:
    Image() : Image(1, 1) {}
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    PixelRect bounds() const { return {0, 0, width(), height()}; }
    std::span<uint32_t> row(int y);
    std::span<const uint32_t> row(int y) const;

    cairo_surface_t* surface() const { return pixels.get(); }
    Canvas canvas() { return {cairo_create(surface()), cairo_destroy}; }

    /// The ink and one transparent pixel around it, where there is room; a single pixel if there is no ink.
    PixelRect inkBounds() const;
    Image cropped(const PixelRect& rect) const;
    /// Writes a PNG with straight alpha, whatever the file's ending.
    void save(const fs::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pixels;
};

} // namespace bake

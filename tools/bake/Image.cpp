/*
 * Wraps a cairo image surface as rows of 32-bit pixels that can be searched, cropped and saved.
 * Rows are views into the surface's own memory, so they must not outlive it.
 */
#include "bake/Image.h"

#include <algorithm>

namespace bake {

Image::Image(int width, int height)
    : pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports a failure through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot make an image of {} x {} pixels", width, height));
    // Or cairo would go on believing the image blank after row() has filled it.
    cairo_surface_mark_dirty(surface());
}

std::span<uint32_t> Image::row(int y) {
    const size_t length = width();
    // Rows follow each other without gaps, because this format takes four bytes a pixel and cairo
    // aligns rows to four.
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())) + y * length, length};
}

std::span<const uint32_t> Image::row(int y) const {
    return const_cast<Image*>(this)->row(y);
}

PixelRect Image::inkBounds() const {
    int left = width(), top = height(), right = 0, bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const auto line = row(y);
        for (int x = 0; x < std::ssize(line); ++x) {
            if (line[x] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0)
        return {width() / 2, height() / 2, 1, 1};
    // Ink in columns 5 to 9 gives left 5 and right 10, and with the margin left 4 and width 7.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width()) - left, std::min(bottom + 1, height()) - top};
}

Image Image::cropped(const PixelRect& rect) const {
    Image result(rect.width, rect.height);
    // The rectangle must lie inside the image, as subspan does not check it.
    for (int y = 0; y < rect.height; ++y)
        std::ranges::copy(row(rect.y + y).subspan(rect.x, rect.width), result.row(y).begin());
    return result;
}

void Image::save(const fs::path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw SourceError(file, "cannot be written");
}

} // namespace bake

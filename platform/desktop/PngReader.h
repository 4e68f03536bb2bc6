#pragma once

#include "desktop/Owned.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace desktop {

// Decodes a PNG file a few rows at a time, so that a large sheet never has to be in memory twice.
class PngReader {
public:
    using Pixel = std::array<std::uint8_t, 4>; // RGBA, premultiplied

    explicit PngReader(const std::string& path);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&decoder, &header, nullptr); }

    // Both are 0 when the file is no PNG image, or an interlaced one.
    int width() const { return columns; }
    int height() const { return rows; }
    // Fills the pixels, a whole number of rows, with the next ones from the top. False when the file is damaged.
    bool read(std::span<Pixel> pixels);

private:
    void readHeader();

    Owned<std::FILE, std::fclose> file;
    png_structp decoder;
    png_infop header;
    int columns = 0;
    int rows = 0;
};

} // namespace desktop

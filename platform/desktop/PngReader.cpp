/*
 * Opens a PNG, has libpng turn its rows into 8-bit RGBA, and premultiplies them as they are read.
 * An error in libpng jumps back to the latest setjmp, so each method that reads sets its own.
 */
#include "desktop/PngReader.h"

namespace desktop {

namespace {

// Left alone, libpng would print its complaint, where the caller logs one that names the file.
[[noreturn]] void breakOff(png_structp decoder, png_const_charp) {
    png_longjmp(decoder, 1);
}

void premultiply(std::span<PngReader::Pixel> pixels) {
    for (auto& [r, g, b, a] : pixels) {
        if (a == 255)
            continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        for (std::uint8_t* channel : {&r, &g, &b})
            *channel = static_cast<std::uint8_t>((*channel * a + 127) / 255);
    }
}

} // namespace

PngReader::PngReader(const std::string& path)
    : file(std::fopen(path.c_str(), "rb")),
      decoder(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, breakOff, nullptr)),
      header(png_create_info_struct(decoder)) {
    if (file && header)
        readHeader();
}

void PngReader::readHeader() {
    if (setjmp(png_jmpbuf(decoder)))
        return;
    png_init_io(decoder, file.get());
    png_read_info(decoder, header);
    if (png_get_interlace_type(decoder, header) != PNG_INTERLACE_NONE)
        return;
    png_set_expand(decoder);
    png_set_strip_16(decoder);
    png_set_gray_to_rgb(decoder);
    png_set_add_alpha(decoder, 255, PNG_FILLER_AFTER);
    png_read_update_info(decoder, header);
    // Set last, so any earlier failure leaves the size at 0.
    columns = static_cast<int>(png_get_image_width(decoder, header));
    rows = static_cast<int>(png_get_image_height(decoder, header));
}

bool PngReader::read(std::span<Pixel> pixels) {
    if (setjmp(png_jmpbuf(decoder)))
        return false;
    // The width is the step here, so it must not be 0.
    for (std::size_t at = 0; at < pixels.size(); at += columns)
        png_read_row(decoder, pixels[at].data(), nullptr);
    premultiply(pixels);
    return true;
}

} // namespace desktop

/*
 * Draws the scene without a window and hands it back as an image or a PNG file. The calls build on
 * each other: savePng writes what capture returns, and capture renders afresh before it reads the
 * pixels.
 */
#include "desktop/OffscreenDisplay.h"

#include "desktop/Letterbox.h"
#include "engine/io/Log.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

namespace desktop {

OffscreenDisplay::OffscreenDisplay() {
    // Nobody reads events here, so SDL must not turn Ctrl+C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    open("offscreen", {.red = 8, .green = 8, .blue = 8, .alpha = 8});
}

engine::Size OffscreenDisplay::openView(const std::string&, const engine::ContextAttributes&) {
    return viewPoints;
}

void OffscreenDisplay::render() {
    drawScene();
    // GL may only have queued the drawing so far; waiting here lets a timed render include all of
    // it.
    glFinish();
}

Surface OffscreenDisplay::capture() {
    render();
    // This format has its bytes in the order in which GL_RGBA delivers them, so rows need no
    // conversion.
    Surface image(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(viewPoints.width),
                                                 static_cast<int>(viewPoints.height), 32, SDL_PIXELFORMAT_RGBA32));
    // Row by row, because GL counts them from the bottom.
    for (int row = 0; row < image->h; ++row)
        glReadPixels(0, image->h - 1 - row, image->w, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     static_cast<std::byte*>(image->pixels) + row * image->pitch);
    return image;
}

bool OffscreenDisplay::savePng(const std::string& path) {
    const bool saved = IMG_SavePNG(capture().get(), path.c_str()) == 0;
    if (!saved)
        engine::logError("cannot write {}: {}", path, SDL_GetError());
    return saved;
}

} // namespace desktop

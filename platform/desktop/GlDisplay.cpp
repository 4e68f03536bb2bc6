/*
 * Opens a hidden SDL window with an OpenGL ES 2 context and draws the engine's scene into it.
 * Opening goes from the video subsystem to the window, the context and the renderer, each needing
 * the one before, and throws when there is no display or no context. Each drawing fits the view
 * into the window's current size anew.
 */
#include "desktop/GlDisplay.h"

#include "desktop/Letterbox.h"
#include "engine/Engine.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <stdexcept>

namespace desktop {

namespace {

// Has to run before the window is created, since SDL chooses the window's pixel format by these
// attributes.
void requestContext(const engine::ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

} // namespace

GlDisplay::~GlDisplay() {
    // The context goes before its window, and both before the video subsystem that they belong to.
    context.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlDisplay::open(const char* drivers, const engine::ContextAttributes& attributes) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("Bannerfield needs a display, and found none ({})", SDL_GetError()));

    requestContext(attributes);
    window.reset(
        SDL_CreateWindow("Bannerfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(viewPoints.width), static_cast<int>(viewPoints.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    // Covers a failed window too, since the context is then never created.
    if (!context)
        throw std::runtime_error(fmt::format("Bannerfield needs OpenGL ES 2, and found none ({})", SDL_GetError()));
    renderer.emplace();
}

engine::Ref<engine::Texture> GlDisplay::loadTexture(const std::string& path) {
    return renderer ? renderer->loadTexture(path) : nullptr;
}

void GlDisplay::drawScene() {
    int width = 0;
    int height = 0;
    // In pixels, which on a high-density screen outnumber the window's points.
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    const Letterbox box = Letterbox::inside(width, height);
    // OpenGL counts from the bottom, the letterbox from the top. For a height of 801 with top 40
    // and box height 720, the viewport starts at 41.
    glViewport(box.left, height - box.top - box.height, box.width, box.height);
    engine::Engine::current().draw(list);
    renderer->draw(list, box.width);
}

} // namespace desktop

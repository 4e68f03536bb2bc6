#pragma once

#include "desktop/Owned.h"
#include "desktop/Renderer.h"

#include <SDL.h>

#include <optional>

namespace desktop {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// An SDL window with an OpenGL ES 2 context, on the screen or off it. It has to outlive its textures.
class GlDisplay : public engine::Display {
public:
    ~GlDisplay() override;

    engine::Ref<engine::Texture> loadTexture(const std::string& path) override;
    SDL_Window* handle() const { return window.get(); }

protected:
    // `drivers` is a list of SDL's video drivers. Throws a std::runtime_error that a player can understand.
    void open(const char* drivers, const engine::ContextAttributes& attributes);
    // The scene of the current engine, as large as fits.
    void drawScene();

private:
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    std::optional<Renderer> renderer;
    engine::DrawList list;
};

} // namespace desktop

/*
 * Opens the game's SDL window with its GL context, presents frames in it and reports its size. The
 * environment variables and hints come first, because SDL reads them when it starts video or
 * creates a window; open then creates both. What follows needs the handle or the current context,
 * and the window is shown last, when its icon and minimum size are set.
 */
#include "desktop/Window.h"

#include "desktop/LostDisplay.h"
#include "engine/io/Log.h"

#include <SDL_image.h>

namespace desktop {

Window::~Window() {
    // The base class, which holds the handle, is destroyed after this body, so reporting stops
    // while it is still whole.
    stopReportingLostDisplay();
}

engine::Size Window::openView(const std::string& name, const engine::ContextAttributes& attributes) {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), true);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), true);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would send each touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // EGL reports a missing graphics driver, where GLX ends the program with a page of X errors.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to choose, SDL would settle for a driver that shows nothing.
    open(SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11", attributes);
    reportLostDisplay(handle());

    if (const Surface icon{IMG_Load(iconPath.c_str())})
        SDL_SetWindowIcon(handle(), icon.get());
    else
        engine::logError("missing asset: file {}", iconPath);
    SDL_SetWindowMinimumSize(handle(), 400, 240);
    // The interval belongs to the current context, so it can only be set after open.
    SDL_GL_SetSwapInterval(1);
    // SDL may turn text input on by itself when video starts.
    SDL_StopTextInput();
    SDL_ShowWindow(handle());
    return viewPoints;
}

void Window::present() {
    drawScene();
    SDL_GL_SwapWindow(handle());
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Letterbox Window::letterbox() const {
    const auto [width, height] = size();
    return Letterbox::inside(static_cast<int>(width), static_cast<int>(height));
}

} // namespace desktop

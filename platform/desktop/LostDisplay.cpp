#include "desktop/LostDisplay.h"

#include "engine/io/Log.h"

#include <poll.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// Last, because the macros of Xlib would rename the game's words.
#include <SDL_syswm.h>

namespace desktop {

namespace {

std::atomic_bool leaving = false;
std::mutex telling;
bool told = false;
XIOErrorHandler xlibsOwn = nullptr;

// Whoever notices first. The other waits until the line is out, since either may end the program right after it.
bool tellOnce(std::string_view display) {
    const std::lock_guard first(telling);
    if (leaving || std::exchange(told, true))
        return false;
    engine::logError("Bannerfield lost the connection to its display {}, and has to end", display);
    return true;
}

int connectionLost(Display* display) {
    tellOnce(DisplayString(display));
    return xlibsOwn ? xlibsOwn(display) : 0;
}

// Waits for the server to hang up, which only the end of the connection does, without reading what Xlib would read.
void watch(int connection, const std::string& display) {
    pollfd hangUp{connection, POLLRDHUP, 0};
    while (poll(&hangUp, 1, -1) < 0 && errno == EINTR) {
    }
    // Nothing can be drawn or asked any more, and every change is saved already.
    if (tellOnce(display))
        std::_Exit(EXIT_FAILURE);
}

} // namespace

void reportLostDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    if (const XIOErrorHandler before = XSetIOErrorHandler(connectionLost); before != connectionLost)
        xlibsOwn = before;
    std::thread(watch, ConnectionNumber(display), std::string(DisplayString(display))).detach();
}

void stopReportingLostDisplay() {
    leaving = true;
}

} // namespace desktop

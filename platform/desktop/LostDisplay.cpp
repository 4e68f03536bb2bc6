#include "desktop/LostDisplay.h"

#include "engine/io/Log.h"

#include <poll.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

// Last, because the macros of Xlib would rename the game's words.
#include <SDL_syswm.h>

namespace desktop {

namespace {

// Between two frames the playing thread hears of the loss from Xlib as soon as it next asks for events. Within a
// frame, Mesa's software drawing goes on sending the picture to the dead connection, in some four billion requests
// that each fail at once: that took 20 to 35 seconds when tried, and takes longer on a slower or busier processor. So
// the thread is given a minute from the moment that the loss is noticed, while the game, with no window, still holds
// its saves, and a second start would find it running. Should the thread not be back by then, the game ends without
// it, and what it kept unsaved is lost: no other thread may touch the saves, whose files hold what the last save that
// went through wrote.
constexpr auto patience = std::chrono::minutes(1);

std::atomic_bool leaving = false;
std::atomic<std::thread::id> playing; // the thread that opened the window
std::function<void()> lastWork;       // only for that thread
std::mutex telling;
bool told = false;

// Whoever notices first. The other waits until the line is out, since either may end the program right after it.
void tellOnce(std::string_view display) {
    const std::lock_guard first(telling);
    if (!std::exchange(told, true))
        engine::logError("Bannerfield lost the connection to its display {}, and has to end", display);
}

// For the other threads: the playing thread ends the game meanwhile, unless it is held too long.
[[noreturn]] void awaitTheEnd() {
    std::this_thread::sleep_for(patience);
    std::_Exit(EXIT_FAILURE);
}

// Xlib calls this on the thread whose call found the connection dead, and ends the program when it returns. Whatever
// touches the window would only come back here, and so might the destructors that exit() runs; the saves and the log
// need no display.
int connectionLost(Display* display) {
    tellOnce(DisplayString(display));
    if (std::this_thread::get_id() != playing)
        awaitTheEnd();
    if (lastWork)
        lastWork();
    std::_Exit(EXIT_FAILURE);
}

// Waits for the server to hang up, which only the end of the connection does, without reading what Xlib would read.
void watch(int connection, const std::string& display) {
    pollfd hangUp{connection, POLLRDHUP, 0};
    while (poll(&hangUp, 1, -1) < 0 && errno == EINTR) {
    }
    if (leaving)
        return;
    // Nothing can be drawn or asked any more, and the playing thread may be held in the drawing.
    tellOnce(display);
    awaitTheEnd();
}

} // namespace

void reportLostDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    playing = std::this_thread::get_id();
    XSetIOErrorHandler(connectionLost);
    std::thread(watch, ConnectionNumber(display), std::string(DisplayString(display))).detach();
}

void beforeLostDisplayEnds(std::function<void()> work) {
    lastWork = std::move(work);
}

void stopReportingLostDisplay() {
    leaving = true;
}

} // namespace desktop

#pragma once

#include <SDL.h>

#include <functional>

namespace desktop {

// For a window on an X server: when the connection to the server is lost, the log says so in the game's own words,
// and the game ends with a failure once the thread that opened the window, which plays the game and owns its saves,
// has done its last work. That thread may be held in the drawing, and is waited for a minute at most. Xlib alone would
// end the game at once, with only a line of its own.
void reportLostDisplay(SDL_Window* window);
// That thread does this the next time it asks anything of the dead connection.
void beforeLostDisplayEnds(std::function<void()> lastWork);
// Before the game closes the connection itself.
void stopReportingLostDisplay();

} // namespace desktop

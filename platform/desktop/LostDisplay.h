#pragma once

#include <SDL.h>

namespace desktop {

// For a window on an X server: when the connection to the server is lost, the log says so in the game's own words,
// and the game ends at once with a failure. Xlib alone would end it with only a line of its own, and Mesa's software
// drawing can spin for most of a minute on a dead connection before Xlib hears of it.
void reportLostDisplay(SDL_Window* window);
// Before the game closes the connection itself.
void stopReportingLostDisplay();

} // namespace desktop

#pragma once

#include "desktop/Controls.h"
#include "desktop/CurlClient.h"
#include "desktop/Mixer.h"
#include "desktop/StepClock.h"
#include "engine/Engine.h"

namespace desktop {

// The engine with the desktop's window, sound, network and clock, and the loop that keeps it going.
class GameLoop {
public:
    GameLoop(engine::Application& game, const engine::Files& files);
    // Completions may hold nodes, so they go while there still is an engine.
    ~GameLoop() { http.abandonAll(); }

    // Launches the game and plays it until the window is closed, a signal comes or quit() is called. Throws a
    // std::runtime_error when the game cannot be started.
    void run();
    void quit() { quitting = true; }

private:
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setMinimised(bool flag);
    void playFrame();
    void restartClock() { clock = StepClock(std::chrono::steady_clock::now()); }

    engine::Application& application;
    Window window;
    Mixer mixer;
    CurlClient http;
    engine::Engine core;
    Controls controls;
    StepClock clock{{}};
    bool minimised = false;
    bool quitting = false;
};

} // namespace desktop

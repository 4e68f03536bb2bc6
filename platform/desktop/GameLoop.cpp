#include "desktop/GameLoop.h"

#include "engine/io/Log.h"

#include <csignal>
#include <ctime>
#include <random>
#include <stdexcept>

namespace desktop {

namespace {

// A signal that reaches another thread does not end a wait for events, so the wait ends by itself now and then.
constexpr int minimisedWaitMs = 250;

// A hang-up, which the player sends by closing the terminal that started the game, ends the game as SIGTERM does, kept
// saves and all; by default it would end the process at once. A game started under nohup goes on ignoring it.
volatile std::sig_atomic_t hungUp = 0;

void endGameOnHangUp() {
    struct sigaction found {};
    if (sigaction(SIGHUP, nullptr, &found) != 0 || found.sa_handler != SIG_DFL)
        return;
    struct sigaction handler {};
    handler.sa_handler = [](int) { hungUp = 1; };
    handler.sa_flags = SA_RESTART; // a write that it interrupts goes on, rather than failing
    sigemptyset(&handler.sa_mask);
    sigaction(SIGHUP, &handler, nullptr);
}

engine::Timestamp wallClock() {
    return static_cast<engine::Timestamp>(std::time(nullptr));
}

} // namespace

GameLoop::GameLoop(engine::Application& game, const engine::Files& files)
    : application(game), window(files.packagedPath("icon/icon.png")),
      core({files, window, mixer, http, wallClock, engine::Random::seeded(std::random_device()())}),
      controls(window, core.input()) {
    endGameOnHangUp();
}

void GameLoop::run() {
    const auto launched = std::chrono::steady_clock::now();
    if (!application.launch() || !core.hasView())
        throw std::runtime_error("Bannerfield could not start");
    // The player has been waiting since the launch, so the loading screen does not add all of its time to that.
    clock = StepClock(std::chrono::steady_clock::now(), launched);
    while (!quitting && !hungUp) {
        if (minimised)
            SDL_WaitEventTimeout(nullptr, minimisedWaitMs);
        else
            std::this_thread::sleep_until(clock.nextDue());
        handleEvents();
        if (!minimised)
            playFrame();
    }
}

void GameLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            quit();
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window);
        else
            controls.handle(event);
        controls.followEditing();
    }
}

void GameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return setMinimised(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return setMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The mouse button will be let go in somebody else's window.
        return core.input().cancelAllTouches();
    }
}

void GameLoop::setMinimised(bool flag) {
    if (std::exchange(minimised, flag) == flag)
        return;
    if (minimised) {
        core.input().cancelAllTouches();
        application.enterBackground();
    } else {
        controls.checkForMissedRelease();
        application.enterForeground();
        restartClock();
    }
}

void GameLoop::playFrame() {
    controls.followMouse();
    for (int due = clock.takeDue(std::chrono::steady_clock::now()); due > 0; --due)
        core.step();
    controls.followEditing();
    window.present();
}

} // namespace desktop

/*
 * Starts the game by hanging its root layer in the engine's scene, and halts the loop and the
 * music while the application is in the background.
 */
#include "game/AppDelegate.h"

#include "game/GameControl.h"

using engine::Engine;

bool AppDelegate::launch() {
    Engine& runtime = Engine::current();
    if (!runtime.hasView())
        runtime.openView("bannerfield4", {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
    runtime.scene().addChild(GameControl::create(), 0, GameControl::sceneTag);
    return true;
}

void AppDelegate::enterBackground() {
    Engine::current().stopLoop();
    engine::audio().pauseMusic();
}

void AppDelegate::enterForeground() {
    Engine::current().startLoop();
    engine::audio().resumeMusic();
}

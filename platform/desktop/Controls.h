#pragma once

#include "desktop/Window.h"
#include "engine/ui/Input.h"

namespace desktop {

// Turns the mouse, fingers and keyboard into the engine's touches, keys and text.
class Controls {
public:
    Controls(const Window& source, engine::Input& target) : window(source), input(target) {}

    void handle(const SDL_Event& event);
    // Has text input on while a box is being edited and off otherwise, so that no input method gets in the way.
    void followEditing();
    // SDL never hears of a button that is let go while the window is minimised, and then drops its next press as a
    // repeat. The first of these notices that when the window comes back; the second looks out for the press.
    void checkForMissedRelease() { releaseMissed = mouseHeld; }
    void followMouse();

private:
    void pressMouse(int x, int y);
    engine::Touch mouseAt(int x, int y) const;
    engine::Touch fingerOf(const SDL_TouchFingerEvent& event) const;
    void begin(const engine::Touch& touch);
    void keyDown(const SDL_Keysym& key);

    const Window& window;
    engine::Input& input;
    const engine::EditBox* followed = nullptr;
    bool mouseHeld = false;
    bool releaseMissed = false;
};

} // namespace desktop

/*
 * Translates SDL events into touches, keys and text for the engine's Input. Mouse and finger
 * positions pass through the window's letterbox into view points, and only the beginning of a
 * touch is held back when it lies outside the view. Two methods poll instead of waiting for an
 * event: followEditing compares the edited box with the last one seen, and followMouse looks for a
 * press that SDL dropped. GameLoop therefore calls them over and over, from its event loop or its
 * frames.
 */
#include "desktop/Controls.h"

#include "engine/ui/EditBox.h"

namespace desktop {

namespace {

using engine::Key;
using SdlText = Owned<char, SDL_free>;

constexpr int mouseFinger = -1;

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

} // namespace

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressMouse(event.button.x, event.button.y);
        return;
    case SDL_MOUSEMOTION:
        return input.touchMoved(mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        // SDL drops the press but still reports this release, so the touch is begun here if
        // followMouse has not done so; otherwise the end would have no beginning.
        if (releaseMissed) // and the click was over within one frame
            pressMouse(event.button.x, event.button.y);
        mouseHeld = false;
        return input.touchEnded(mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
        // Both axes share one number. SDL counts right as positive, so a notch to the right gives
        // 0 - 1 = -1, which in a table leads away from the first cell.
        return input.wheelTurned(mouseAt(event.wheel.mouseX, event.wheel.mouseY).location,
                                 event.wheel.preciseY - event.wheel.preciseX);

    case SDL_FINGERDOWN:
        // A touchpad reports fingers too, but what it means by them is the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            begin(fingerOf(event.tfinger));
        return;
    case SDL_FINGERMOTION:
        return input.touchMoved(fingerOf(event.tfinger));
    case SDL_FINGERUP:
        return input.touchEnded(fingerOf(event.tfinger));

    case SDL_KEYDOWN:
        return keyDown(event.key.keysym);
    case SDL_KEYUP:
        // Sent on release, because a held key repeats SDL_KEYDOWN and would go back several times.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.keyPressed(Key::Back);
        return;
    case SDL_TEXTINPUT:
        return input.textEntered(event.text.text);
    case SDL_TEXTEDITING:
        return input.textComposed(event.edit.text);
    case SDL_TEXTEDITING_EXT:
        // The receiver of this event owns its text, so SdlText frees it once the call is over.
        return input.textComposed(SdlText(event.editExt.text).get());
    }
}

void Controls::followEditing() {
    const engine::EditBox* box = input.editedBox();
    if (box == followed)
        return;
    // Stopping also clears what the input method was putting together for the box before.
    SDL_StopTextInput();
    followed = box;
    if (!box)
        return;

    // The view's y axis points up and the window's down, so the top left and bottom right corners
    // give a positive extent. In a 1200 by 720 window, tops and bottoms of 700 and 660 become 20
    // and 60, a height of 40.
    const engine::Rect bounds = box->toView().apply(engine::Rect::of(box->size()));
    const engine::Vec2 corner = window.letterbox().toWindow({bounds.left, bounds.top});
    const engine::Vec2 extent = window.letterbox().toWindow({bounds.right, bounds.bottom}) - corner;
    const SDL_Rect candidatesBeside{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(extent.x),
                                    static_cast<int>(extent.y)};
    SDL_SetTextInputRect(&candidatesBeside);
    SDL_StartTextInput();
}

void Controls::followMouse() {
    // The button is asked of the system, since SDL's own state still has the old press. Mouse
    // focus means that the pointer is over the game's window.
    if (!releaseMissed || !SDL_GetMouseFocus() || !(SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
        return;
    SDL_Point pointer{};
    SDL_GetMouseState(&pointer.x, &pointer.y);
    pressMouse(pointer.x, pointer.y);
}

void Controls::pressMouse(int x, int y) {
    mouseHeld = true;
    // Cleared so that the press is made up for only once.
    releaseMissed = false;
    begin(mouseAt(x, y));
}

engine::Touch Controls::mouseAt(int x, int y) const {
    return {mouseFinger, window.letterbox().toView({x, y})};
}

engine::Touch Controls::fingerOf(const SDL_TouchFingerEvent& event) const {
    const engine::Size size = window.size();
    // SDL gives fingers as fractions of the window: 0.5 across a width of 1200 is 600.
    return {static_cast<int>(event.fingerId), window.letterbox().toView({event.x * size.width, event.y * size.height})};
}

// The black bars take no touches: a button that waits outside the view must stay out of reach.
void Controls::begin(const engine::Touch& touch) {
    if (engine::Rect::of(viewPoints).contains(touch.location))
        input.touchBegan(touch);
}

void Controls::keyDown(const SDL_Keysym& key) {
    static const std::map<SDL_Keycode, Key> editingKeys{{SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
                                                        {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
                                                        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}};

    // Tab works without an edited box, unlike the keys below; with Alt or the GUI key it is left
    // to the window system.
    if (key.sym == SDLK_TAB && !(key.mod & (KMOD_ALT | KMOD_GUI)))
        return input.keyPressed(Key::Tab);
    if (!input.editedBox())
        return;
    if (isPaste(key))
        input.textEntered(SdlText(SDL_GetClipboardText()).get());
    else if (const auto found = editingKeys.find(key.sym); found != editingKeys.end())
        input.keyPressed(found->second);
}

} // namespace desktop

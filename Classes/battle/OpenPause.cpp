/*
 * Builds the pause popup with its five lines of rules and its ways out. Continue and Exit both end
 * in menuCloseCallback; they differ in `choice`, which closefinish sends to the battle and which
 * stays at resume unless Exit is pressed.
 */
#include "battle/OpenPause.h"

void OpenPause::setPlayer(PlayerClass* state) {
    player = state;
    showBanner();
    addBacking();
    addPicture(*this, "mvpauseplate.png", {400, 417});
    addPicture(*this, "mvline.png", {400, 190});
    addLabel(*this, text(Text::PauseTitle), {400, 420}, {.scale = 1, .color = colors::green, .z = 600});
    int y = 340;
    for (const Text line : {Text::Help1, Text::Help2, Text::Help3, Text::Help4, Text::Help5}) {
        const Color color = line == Text::Help2 ? colors::green : colors::white;
        // The exchange uses y and then lowers it, so the lines stand at 340, 310, 280, 250 and
        // 220.
        addLabel(*this, text(line), {50, std::exchange(y, y - 30)},
                 {.edge = Edge::Left, .color = color, .z = 600, .tag = 11, .room = {700, 0}});
    }
    addButton(Text::Continue, {467.5f, 150}, &Popup::menuCloseCallback);
    addButton(Text::Exit, {332.5f, 150}, &OpenPause::menuExitCallback);
    addCloseButton();
    open();
}

void OpenPause::menuExitCallback() {
    // Must be set before closing, because closefinish reads it; otherwise the battle would be told
    // to resume.
    choice = pauseChoice::exit;
    menuCloseCallback();
}

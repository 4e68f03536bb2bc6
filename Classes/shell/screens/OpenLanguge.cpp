#include "shell/screens/OpenLanguge.h"

void OpenLanguge::setPlayer(PlayerClass* state) {
    player = state;
    const bool vietnamese = player->languge == language::vietnamese;
    addPicture(*form, "mvlanguagetitle.png", {207.5f, 203});
    addLanguage(language::english, {145, 140}, !vietnamese);
    addLanguage(language::vietnamese, {280, 140}, vietnamese);
    addCloseButton();
    open();
}

// The language in use cannot be chosen again, so its bright picture is the disabled one.
void OpenLanguge::addLanguage(int id, Vec2 position, bool inUse) {
    Button* button = addButton(numbered("btlanguge", id, "_dis"), position, [this, id] {
        setEnable(false);
        owner->OkNap(1, id);
    });
    button->setDisabledFrame(numbered("btlanguge", id));
    button->setEnabled(!inUse);
}

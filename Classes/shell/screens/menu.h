/*
 * The title screen opens the language popup over itself and shuts off its own input meanwhile;
 * OkNap or CancelNap removes the popup and restores it.
 */
#pragma once

#include "shell/screens/GameLayer.h"

// The title screen.
class menu : public GameLayer, public NaptheDelegate {
public:
    static Ref<menu> create() { return std::make_shared<menu>(); }

    menu();
    ~menu() override;

    void setPlayer(PlayerClass* state) override;
    // Switches the Back key and the buttons together. It needs `buttons`, which setPlayer creates,
    // so it must come after that.
    void setEnable(bool flag);

    // The language popup's answers; the second value is the language chosen.
    void OkNap(int, int chosen) override;
    void OpenMess(std::string_view text) override { delegate->openMessage(text); }
    void CancelNap() override;

private:
    void onKeyReleased(engine::Key key) override;
    void onRemoved() override;

    void iniMap();
    void menuStartCallback();
    void menuSoundCallback();
    void menuLangugeCallback();
    std::string soundFrame() const;
    std::string languageFrame() const;

    Menu* buttons = nullptr;
    Button* soundButton = nullptr;
    Button* languageButton = nullptr;
};

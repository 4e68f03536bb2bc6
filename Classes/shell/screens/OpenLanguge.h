/*
 * Offers English and Vietnamese as two buttons, with the one for the language in use disabled.
 */
#pragma once

#include "shell/ui/HubPopup.h"

// The title screen's choice of language.
class OpenLanguge : public ChildForm {
public:
    static Ref<OpenLanguge> create() { return std::make_shared<OpenLanguge>(); }

    OpenLanguge() : ChildForm(forms::small, farewells::form, 110, 150) {}

    void setPlayer(PlayerClass* state);

private:
    void addLanguage(int id, Vec2 position, bool inUse);
};

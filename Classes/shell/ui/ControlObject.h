#pragma once

#include "shell/ui/Prelude.h"

// A picture button that carries a few values and nodes for its owner. It starts disabled.
class ControlObject : public Button {
public:
    static Ref<ControlObject> create() { return std::make_shared<ControlObject>(); }

    ControlObject() { setEnabled(false); }

    // `selected` may be empty. The callback receives this button.
    void setPro(int tag, std::string_view normal, std::string_view selected,
                std::function<void(ControlObject&)> callback, Vec2 position);
    void setIcon(std::string_view frame) { icon->setFrame(frame); }

    int index = 0;    // its place among its owner's buttons
    int recordId = 0; // the record it stands for, or 0
    int amount = 0;
    bool isOpen = false; // it has been acted on

    // Children that the owner has added and wants to find again.
    Sprite* icon = nullptr;
    Sprite* mark = nullptr;
    Label* caption = nullptr;
};

#pragma once

#include "engine/scene/Layer.h"

#include <map>
#include <string_view>

namespace engine {

class Control;
class EditBox;
class TableView;

// Where the platform reports fingers, keys and typing. A touch goes to the topmost button or edit box that is
// enabled and shown at its point; failing that to a table; failing that to every layer that listens.
class Input {
public:
    explicit Input(Node& sceneRoot) : root(sceneRoot) {}

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    void cancelAllTouches();
    void wheelTurned(Vec2 point, float notches);

    // Keys go to the edit box being edited, if there is one, and else to the layers that listen, or to the topmost of
    // them that holds the keys.
    void keyPressed(Key key);
    void textEntered(std::string_view text);
    void textComposed(std::string_view text);
    // While there is one, the platform has its text input switched on.
    EditBox* editedBox() const;

    // The button or edit box that a touch at this point would go to.
    Control* controlAt(Vec2 point) const;

private:
    // Who is following one finger. A button in a table shares the finger with it until the table starts to drag.
    struct Grip {
        Touch last;
        std::weak_ptr<Control> control;
        std::weak_ptr<TableView> table;
        std::vector<std::weak_ptr<Layer>> layers;
    };

    TableView* tableAt(Vec2 point) const;
    bool isControlHeld() const;
    void edit(EditBox* box);
    void editNextBox();

    Node& root;
    std::map<int, Grip> grips;
    std::weak_ptr<EditBox> edited;
};

} // namespace engine

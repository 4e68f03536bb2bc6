#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Touch {
    int finger = 0;
    Vec2 location; // in view points, from the bottom left corner
};

enum class Key { Back, Enter, Tab, Left, Right, Home, End, Backspace, Delete };

// A node as large as the view, placed by its corner, which can listen to keys and to the touches no control takes.
class Layer : public Node {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }
    bool isKeyEnabled() const { return keyEnabled; }
    void setKeyEnabled(bool enabled) { keyEnabled = enabled; }
    // While it listens, the topmost layer that holds the keys hears them alone: a question that has to be answered
    // first keeps the screens under it from acting on them.
    bool holdsKeys() const { return keysHeld; }
    void setHoldsKeys(bool holds) { keysHeld = holds; }

    // A layer hears the rest of a touch only if it heard it begin.
    virtual void onTouchesBegan(const Touch&) {}
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}
    virtual void onTouchesCancelled(const Touch&) {}
    virtual void onKeyReleased(Key) {}

private:
    bool touchEnabled = false;
    bool keyEnabled = false;
    bool keysHeld = false;
};

} // namespace engine

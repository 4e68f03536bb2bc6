#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node that takes a touch for itself: a button, an edit box or a table. Points are in the view's coordinates.
class Control : public Node {
public:
    bool isEnabled() const { return enabled; }
    // Disabling also lets go of a touch that is being held.
    void setEnabled(bool flag) {
        enabled = flag;
        if (!flag)
            cancelTouch();
    }

    virtual bool takesTouches() const { return enabled; }
    bool covers(Vec2 point) const { return Rect::of(size()).contains(toView().undo(point)); }

    virtual void beginTouch(Vec2 point) = 0;
    virtual void moveTouch(Vec2 /*point*/) {}
    virtual void endTouch(Vec2 /*point*/) {}
    virtual void cancelTouch() = 0;

protected:
    void onRemoved() override { cancelTouch(); }

private:
    bool enabled = true;
};

} // namespace engine

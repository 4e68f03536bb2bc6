#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A clipped, scrolling run of equal cells, from the top down or from the left. It follows a drag, glides on when it
// is let go, and bounces at its ends. Its position is that of its bottom left corner.
class TableView : public Control {
public:
    enum class Direction { Vertical, Horizontal };

    static Ref<TableView> create(Size viewSize, Size cellSize, Direction direction);

    // Shows each node in a cell of its own, in place of what was there, and scrolls back to the first.
    void setCells(const std::vector<Ref<Node>>& contents);
    // Hears of a touch that ends on a cell without having dragged.
    void setTapHandler(std::function<void(std::size_t cell)> handler) { onTap = std::move(handler); }

    // How far the cells have moved from showing the first one.
    float offset() const { return scrolled; }
    bool isDragging() const { return touch == TouchState::Dragging; }
    // Notches of a mouse wheel; positive ones lead back towards the first cell.
    void turnWheel(float notches);

    std::optional<Rect> clipBox() const override { return Rect::of(size()); }
    void beginTouch(Vec2 point) override;
    void moveTouch(Vec2 point) override;
    void endTouch(Vec2 point) override;
    void cancelTouch() override;

protected:
    bool isAnimating() const override;
    void animate() override;

private:
    enum class TouchState { None, Resting, Dragging };

    float lengthOf(Size box) const { return vertical ? box.height : box.width; }
    // How far a point of the view lies from the table's leading edge.
    float along(Vec2 point) const;
    float nearestRestingOffset(float wanted) const;
    void scrollTo(float newOffset);

    Size cell;
    bool vertical = true;
    Node* strip = nullptr;
    std::function<void(std::size_t)> onTap;

    TouchState touch = TouchState::None;
    float grabbedAt = 0;
    float offsetAtGrab = 0;
    float offsetAtLastStep = 0;
    float scrolled = 0;
    float speed = 0; // units per step
};

} // namespace engine

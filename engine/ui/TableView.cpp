/*
 * Scrolls a row or column of cells by moving one strip node that holds them all. scrolled is the
 * distance from the start, and scrollTo keeps the strip's position in line with it. A touch rests
 * until it has moved far enough to drag; on release a resting touch may be a tap, while a drag
 * leaves its speed to animate, which glides on and springs back from past the ends.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float dragThreshold = 8;
constexpr float pullBeyondEnd = 0.4f; // how much of a drag the cells follow past their end
constexpr float glide = 0.94f;        // the speed that is left after a step
constexpr float glideBeyondEnd = 0.5f;
constexpr float bounce = 0.2f; // how much of the overshoot comes back in a step
constexpr float standstill = 0.1f;
constexpr float wheelNotch = 50;

} // namespace

Ref<TableView> TableView::create(Size viewSize, Size cellSize, Direction direction) {
    auto table = std::make_shared<TableView>();
    table->setSize(viewSize);
    table->placeByCorner();
    table->cell = cellSize;
    table->vertical = direction == Direction::Vertical;
    table->strip = table->addChild(Node::create());
    return table;
}

void TableView::setCells(const std::vector<Ref<Node>>& contents) {
    // A copy, since adding and removing holders changes the strip's own list.
    const std::vector<Ref<Node>> oldCells = strip->children();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const float start = static_cast<float>(i) * lengthOf(cell);
        Node* holder = strip->addChild(Node::create());
        // Vertical cells are stacked from the top, though y grows upwards: in a view 300 high,
        // cells 100 high stand at 200, 100, 0 and then below the view.
        holder->setPosition(vertical ? Vec2{0, size().height - start - cell.height} : Vec2{start, 0});
        holder->addChild(contents[i]);
    }
    for (const Ref<Node>& holder : oldCells)
        holder->removeFromParent();
    cancelTouch();
    scrollTo(0);
}

void TableView::turnWheel(float notches) {
    if (touch == TouchState::None) {
        speed = 0;
        // Clamped at once, so the wheel stops at the ends without a bounce.
        scrollTo(nearestRestingOffset(scrolled - notches * wheelNotch));
    }
}

void TableView::beginTouch(Vec2 point) {
    touch = TouchState::Resting;
    grabbedAt = along(point);
    offsetAtGrab = offsetAtLastStep = scrolled;
    speed = 0;
}

void TableView::moveTouch(Vec2 point) {
    const float dragged = grabbedAt - along(point);
    if (touch == TouchState::Resting && std::abs(dragged) > dragThreshold)
        touch = TouchState::Dragging;
    if (touch == TouchState::Dragging) {
        const float reach = lengthOf(size()) * static_cast<float>(strip->children().size() + 1);
        const float wanted = offsetAtGrab + std::clamp(dragged, -reach, reach);
        // Within the range both values agree and the cells follow the finger fully. Dragged to
        // -50, past the start, they go to -20.
        scrollTo(mix(nearestRestingOffset(wanted), wanted, pullBeyondEnd));
    }
}

void TableView::endTouch(Vec2 point) {
    // The state is reset before onTap runs, so the callback finds the touch over.
    const bool tapped = std::exchange(touch, TouchState::None) == TouchState::Resting && covers(point);
    const float index = (along(point) + scrolled) / lengthOf(cell);
    // With cells 100 long and 250 scrolled away, a tap at 30 gives 2.8 and so cell 2. The range is
    // tested before the cast, which is undefined for negative values.
    if (tapped && onTap && index >= 0 && index < static_cast<float>(strip->children().size()))
        onTap(static_cast<std::size_t>(index));
}

void TableView::cancelTouch() {
    touch = TouchState::None;
    speed = 0;
}

bool TableView::isAnimating() const {
    return isDragging() || speed != 0 || scrolled != nearestRestingOffset(scrolled);
}

void TableView::animate() {
    // The finger moves the cells here, so only the speed for a later glide is measured: 10 in one
    // step from standing still gives 4.
    if (touch != TouchState::None) {
        // Smoothed, as a mouse does not report a move in every step.
        speed = mix(speed, scrolled - std::exchange(offsetAtLastStep, scrolled), 0.4f);
        return;
    }
    const float moved = scrolled + speed;
    const float resting = nearestRestingOffset(moved);
    speed *= moved == resting ? glide : glideBeyondEnd;
    // Multiplying alone would take very long to reach zero, and isAnimating would stay true all
    // that time.
    if (std::abs(speed) < standstill)
        speed = 0;
    // An overshoot of 10 shrinks to 8 in a step. Close to the end it lands exactly on resting, as
    // isAnimating compares the two for equality.
    scrollTo(std::abs(moved - resting) < standstill ? resting : mix(moved, resting, bounce));
}

float TableView::along(Vec2 point) const {
    const Vec2 local = toView().undo(point);
    return vertical ? size().height - local.y : local.x;
}

float TableView::nearestRestingOffset(float wanted) const {
    // Negative when the cells do not fill the view: three of 100 in a view of 400 give -100, which
    // the maximum turns into 0, so the table rests at its start.
    const float hidden = static_cast<float>(strip->children().size()) * lengthOf(cell) - lengthOf(size());
    return std::clamp(wanted, 0.0f, std::max(hidden, 0.0f));
}

void TableView::scrollTo(float newOffset) {
    scrolled = newOffset;
    // A growing offset moves the strip up or to the left, bringing later cells into view.
    strip->setPosition(vertical ? Vec2{0, scrolled} : Vec2{-scrolled, 0});
}

} // namespace engine

/*
 * Decides who hears each finger, key and piece of typing. touchBegan picks the receivers and
 * stores them in a Grip under the finger's number; moves look that grip up, and an end or a cancel
 * takes it out of the map before telling anyone. Grips hold weak pointers, since a handler may
 * take nodes out of the scene, and onStage checks them again before use. Typing goes to the box
 * that edit last remembered, as long as editedBox still finds it in use.
 */
#include "engine/ui/Input.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

#include <algorithm>
#include <ranges>

namespace engine {

namespace {

template <class T>
Ref<T> refOf(T* node) {
    // The node must already be owned by a shared pointer, or shared_from_this throws.
    return node ? std::static_pointer_cast<T>(node->shared_from_this()) : nullptr;
}

// Null unless the node is still in the scene.
template <class T>
Ref<T> onStage(const std::weak_ptr<T>& watched) {
    // The locked reference also keeps the node alive while the caller runs its handler.
    Ref<T> node = watched.lock();
    return node && node->isOnStage() ? node : nullptr;
}

// Appends the shown nodes of a type, topmost first. Given a point, it skips those that are clipped away there.
template <class T>
void collect(Node& node, std::vector<T*>& found, std::optional<Vec2> point) {
    if (!node.isVisible())
        return;
    // A point outside the clip rules out the node itself along with its children.
    if (const std::optional<Rect> clip = node.clipBox(); clip && point && !clip->contains(node.toView().undo(*point)))
        return;

    const auto& children = node.children();
    // Walks against the drawing order: children at z -1, 0 and 2 are visited as 2, 0, the node
    // itself, then -1. This relies on the list being sorted from back to front.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        collect(**child, found, point);
    if (auto* match = dynamic_cast<T*>(&node))
        found.push_back(match);
    for (; child != children.rend(); ++child)
        collect(**child, found, point);
}

template <class T>
std::vector<T*> shown(Node& root, std::optional<Vec2> point = std::nullopt) {
    std::vector<T*> found;
    collect(root, found, point);
    return found;
}

TableView* tableAround(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        // The nearest table settles it: if that one takes no touches, a table further out is not
        // tried.
        if (auto* table = dynamic_cast<TableView*>(above))
            return table->takesTouches() ? table : nullptr;
    }
    return nullptr;
}

void tell(const std::vector<std::weak_ptr<Layer>>& layers, void (Layer::*handler)(const Touch&), const Touch& touch) {
    for (const auto& watched : layers) {
        // Checked for each layer in turn, as the handler of an earlier one may have removed or
        // disabled it.
        if (const Ref<Layer> layer = onStage(watched); layer && layer->isTouchEnabled())
            (*layer.*handler)(touch);
    }
}

} // namespace

void Input::touchBegan(const Touch& touch) {
    // Lets go of whatever this finger still held if its last touch was never ended; overwriting
    // the grip would leave that control held.
    touchCancelled(touch);
    Control* control = controlAt(touch.location);
    TableView* table = control ? tableAround(*control) : tableAt(touch.location);
    // One control at a time, or two fingers could open two popups at once.
    if ((control || table) && isControlHeld())
        return;
    // Comes before beginTouch so that the box being left takes in its composition first. A touch
    // on anything but an edit box passes null, which ends the editing.
    edit(dynamic_cast<EditBox*>(control));

    Grip grip{touch, refOf(control), refOf(table), {}};
    if (control)
        control->beginTouch(touch.location);
    if (table)
        table->beginTouch(touch.location);
    if (!control && !table) {
        for (Layer* layer : shown<Layer>(root)) {
            if (layer->isTouchEnabled())
                grip.layers.push_back(refOf(layer));
        }
    }
    // Stored before the layers hear of the touch, so a handler that cancels all touches finds this
    // one too.
    grips[touch.finger] = grip;
    tell(grip.layers, &Layer::onTouchesBegan, touch);
}

void Input::touchMoved(const Touch& touch) {
    const auto found = grips.find(touch.finger);
    if (found == grips.end())
        return;
    found->second.last = touch;
    // A copy, because a handler may cancel touches and so erase the grip from the map.
    const Grip grip = found->second;

    const Ref<TableView> table = onStage(grip.table);
    // The table goes first, so that the move which starts a drag already takes the finger away
    // from the button.
    if (table)
        table->moveTouch(touch.location);
    if (const Ref<Control> control = onStage(grip.control)) {
        if (table && table->isDragging())
            control->cancelTouch();
        else
            control->moveTouch(touch.location);
    }
    tell(grip.layers, &Layer::onTouchesMoved, touch);
}

void Input::touchEnded(const Touch& touch) {
    const auto ended = grips.extract(touch.finger);
    if (!ended)
        return;
    const Grip& grip = ended.mapped();

    const Ref<Control> control = onStage(grip.control);
    if (const Ref<TableView> table = onStage(grip.table)) {
        // A tap on a button is not also a tap on its cell.
        if (control && !table->isDragging())
            table->cancelTouch();
        else
            table->endTouch(touch.location);
    }
    // After a drag this still reaches the button, but cancelTouch has cleared its held flag, so it
    // does not fire. The table is finished first because a button's callback may change the scene.
    if (control)
        control->endTouch(touch.location);
    tell(grip.layers, &Layer::onTouchesEnded, touch);
}

void Input::touchCancelled(const Touch& touch) {
    const auto cancelled = grips.extract(touch.finger);
    if (!cancelled)
        return;
    const Grip& grip = cancelled.mapped();
    // Only locked, not tested for the stage, so a node that has been removed but is still alive
    // drops its touch as well.
    if (const Ref<TableView> table = grip.table.lock())
        table->cancelTouch();
    if (const Ref<Control> control = grip.control.lock())
        control->cancelTouch();
    tell(grip.layers, &Layer::onTouchesCancelled, touch);
}

void Input::cancelAllTouches() {
    // Starts from the front each time, since every call removes a grip and its handlers may change
    // the map.
    while (!grips.empty())
        touchCancelled(Touch(grips.begin()->second.last));
}

void Input::wheelTurned(Vec2 point, float notches) {
    if (TableView* table = tableAt(point))
        table->turnWheel(notches);
}

void Input::keyPressed(Key key) {
    // Tab passes by the box being edited, to move on to the next one below.
    if (EditBox* box = editedBox(); box && key != Key::Tab)
        return box->pressKey(key);
    if (key == Key::Tab)
        return editNextBox();

    // Decided first, so that a screen which the key brings up does not hear the same key.
    std::vector<Layer*> listeners = shown<Layer>(root);
    std::erase_if(listeners, [](const Layer* layer) { return !layer->isKeyEnabled(); });
    // The list runs from the top, so the first holder found is the topmost, and it then hears the
    // key alone.
    if (const auto holder = std::ranges::find_if(listeners, &Layer::holdsKeys); holder != listeners.end())
        listeners = {*holder};
    for (Layer* layer : listeners) {
        if (layer->isOnStage() && layer->isKeyEnabled())
            layer->onKeyReleased(key);
    }
}

void Input::textEntered(std::string_view text) {
    if (EditBox* box = editedBox())
        box->insert(text);
}

void Input::textComposed(std::string_view text) {
    if (EditBox* box = editedBox())
        box->setComposition(text);
}

EditBox* Input::editedBox() const {
    const Ref<EditBox> box = onStage(edited);
    // The plain pointer outlives this reference because a node on stage is owned by its parent.
    return box && box->isEditing() && box->isShown() ? box.get() : nullptr;
}

Control* Input::controlAt(Vec2 point) const {
    for (Control* control : shown<Control>(root, point)) {
        // A table is a Control too; it is left out here so that touchBegan can turn to it through
        // tableAt when no other control is hit.
        if (control->takesTouches() && control->covers(point) && !dynamic_cast<TableView*>(control))
            return control;
    }
    return nullptr;
}

TableView* Input::tableAt(Vec2 point) const {
    const std::vector<TableView*> tables = shown<TableView>(root, point);
    const auto found = std::ranges::find_if(tables, &TableView::takesTouches);
    return found == tables.end() ? nullptr : *found;
}

bool Input::isControlHeld() const {
    // A finger that only layers follow does not count, nor one whose control and table have left
    // the stage.
    return std::ranges::any_of(grips | std::views::values,
                               [](const Grip& grip) { return onStage(grip.control) || onStage(grip.table); });
}

void Input::edit(EditBox* box) {
    if (EditBox* previous = editedBox(); previous && previous != box)
        previous->endEditing();
    edited = refOf(box);
}

void Input::editNextBox() {
    std::vector<EditBox*> boxes = shown<EditBox>(root);
    std::erase_if(boxes, [](const EditBox* box) { return !box->takesTouches(); });
    if (boxes.empty())
        return;
    // The list runs against the order in which the boxes were added.
    const auto current = std::ranges::find(boxes, editedBox());
    // Boxes A, B and C added in that order to one parent at equal z are listed as C, B, A. From A
    // the step back gives B, from C it wraps round to A, and with none being edited current is the
    // end, so A comes first.
    EditBox* next = current == boxes.begin() ? boxes.back() : *(current - 1);
    edit(next);
    next->beginEditing();
}

} // namespace engine

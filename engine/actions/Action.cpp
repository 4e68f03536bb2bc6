/*
 * Turns lists of timed actions into changes of a node, one step at a time. The small factories
 * only fill in an Action, and Sequence::advance() does the work: it notes the node's value when an
 * action begins, sets a mix of that and the target on each step, and hands leftover time to the
 * next action.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// 0.3 s is 18 steps, though in floats it comes to a hair more.
constexpr float tolerance = 0.001f;

Vec2 currentValue(const Node& node, Action::Kind kind) {
    switch (kind) {
    case Action::Kind::Move:
        return node.position();
    case Action::Kind::Scale:
        return node.scale();
    case Action::Kind::Fade:
        return {node.opacity(), 0};
    case Action::Kind::Turn:
        // Whole turns are dropped, so a node at 725 degrees starts from 5 and a turn repeated for
        // ever does not pile up.
        return {std::fmod(node.rotation(), 360.0f), 0};
    default:
        return {};
    }
}

void apply(Node& node, const Action& action, Vec2 start, float share) {
    // The end value is taken as it stands, because mixing in floats could miss it slightly.
    const Vec2 value = share < 1 ? mix(start, action.target, share) : action.target;
    switch (action.kind) {
    case Action::Kind::Move:
        return node.setPosition(value);
    case Action::Kind::Scale:
        return node.setScale(value);
    case Action::Kind::Fade:
        return node.setOpacity(value.x);
    case Action::Kind::Turn:
        // The target of a turn is an amount to add, unlike the other kinds, where it is the value
        // to reach.
        return node.setRotation(start.x + action.target.x * share);
    case Action::Kind::Call:
        return action.callback();
    case Action::Kind::Delay:
        return;
    }
}

} // namespace

Action moveTo(float seconds, Vec2 position) {
    return {Action::Kind::Move, seconds, position, {}};
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return {Action::Kind::Scale, seconds, scale, {}};
}

Action fadeTo(float seconds, float opacity) {
    return {Action::Kind::Fade, seconds, {opacity, 0}, {}};
}

Action turnBy(float seconds, float degrees) {
    return {Action::Kind::Turn, seconds, {degrees, 0}, {}};
}

Action delay(float seconds) {
    return {Action::Kind::Delay, seconds, {}, {}};
}

Action call(std::function<void()> callback) {
    return {Action::Kind::Call, 0, {}, std::move(callback)};
}

void Sequence::advance(Node& node) {
    elapsed += 1;
    while (!stopped && current < actions.size()) {
        const Action& action = actions[current];
        if (!std::exchange(begun, true))
            start = currentValue(node, action.kind);
        const float length = action.seconds * stepsPerSecond;
        // An action of no length, such as a call, fails this test at once and is done within the
        // same step.
        if (elapsed < length - tolerance) {
            apply(node, action, start, elapsed / length);
            return;
        }
        apply(node, action, start, 1);
        // An action of 0.025 s is 1.5 steps long, so it ends on the second step and gives the next
        // action a start of 0.5.
        elapsed = std::max(elapsed - length, 0.0f);
        begun = false;
        ++current;
    }
    // A repeating list begins again only on the next step, so one made of calls alone runs once a
    // step instead of looping here without end.
    current = 0;
    stopped = stopped || !repeats;
}

} // namespace engine

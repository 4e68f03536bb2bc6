// Timed changes of a node. A node runs a list of them one after the other, and any number of lists side by side:
//
//     form->run({moveTo(0.3f, {400, 300}), moveTo(0.1f, {400, 240}), call([this] { settled(); })});
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace engine {

class Node;

inline constexpr int stepsPerSecond = 60;

struct Action {
    enum class Kind { Move, Scale, Fade, Turn, Delay, Call };

    Kind kind = Kind::Delay;
    float seconds = 0;
    Vec2 target;
    std::function<void()> callback;
};

Action moveTo(float seconds, Vec2 position);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action fadeTo(float seconds, float opacity);
Action turnBy(float seconds, float degrees);
Action delay(float seconds);
Action call(std::function<void()> callback);

// A list of actions under way on a node.
class Sequence {
public:
    Sequence(std::vector<Action> list, bool forEver) : actions(std::move(list)), repeats(forEver) {}

    // Goes on by one step. Time left over from one action goes to the next.
    void advance(Node& node);
    void stop() { stopped = true; }
    bool isOver() const { return stopped; }

private:
    std::vector<Action> actions;
    bool repeats;
    bool stopped = false;
    std::size_t current = 0;
    bool begun = false;
    float elapsed = 0; // steps into the current action
    Vec2 start;
};

} // namespace engine

#pragma once

#include "engine/actions/Action.h"

#include <chrono>
#include <cstdint>

namespace desktop {

// Says when the game's steps fall due: exactly sixty in a second, however often it is asked.
class StepClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    // A longer stall is lost time rather than a rush of steps that the player cannot follow.
    static constexpr int mostAtOnce = 15;

    explicit StepClock(Time now) : start(now) {}
    // Starts behind by the time since `meant`, a second at most, and goes at double pace until it has caught up.
    StepClock(Time now, Time meant);

    // How many steps have fallen due since the last call.
    int takeDue(Time now);
    Time nextDue() const;

private:
    using Steps = std::chrono::duration<std::int64_t, std::ratio<1, engine::stepsPerSecond>>;

    Time start;
    Steps taken{0};
    Steps owed{0};
};

} // namespace desktop

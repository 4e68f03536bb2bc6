/*
 * Counts whole steps from a fixed start, so rounding never adds up; steps beyond the cap count as
 * taken and are dropped.
 */
#include "desktop/StepClock.h"

#include <algorithm>

namespace desktop {

StepClock::StepClock(Time now, Time meant)
    : start(now), owed(std::min(std::chrono::floor<Steps>(now - meant), Steps(engine::stepsPerSecond))) {}

int StepClock::takeDue(Time now) {
    const Steps due = std::chrono::floor<Steps>(now - start) - taken;
    taken += due;
    const Steps played = std::min(due, Steps(mostAtOnce));
    // With 20 owed and 4 due, this returns 8 and leaves 16.
    const Steps repaid = std::min(played, owed);
    owed -= repaid;
    return static_cast<int>((played + repaid).count());
}

StepClock::Time StepClock::nextDue() const {
    return start + std::chrono::ceil<Time::duration>(taken + Steps(1));
}

} // namespace desktop

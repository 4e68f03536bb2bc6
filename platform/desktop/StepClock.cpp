#include "desktop/StepClock.h"

#include <algorithm>

namespace desktop {

int StepClock::takeDue(Time now) {
    const Steps due = std::chrono::floor<Steps>(now - start) - taken;
    taken += due;
    return static_cast<int>(std::min<std::int64_t>(due.count(), mostAtOnce));
}

StepClock::Time StepClock::nextDue() const {
    return start + std::chrono::ceil<Time::duration>(taken + Steps(1));
}

} // namespace desktop

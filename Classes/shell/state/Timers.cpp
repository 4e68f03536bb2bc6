/*
 * Reads the clock once for a group of waits, pulling back stored times that lie too far ahead, and
 * words seconds for display.
 */
#include "shell/state/Timers.h"

#include "engine/Engine.h"

#include <fmt/core.h>

StoredTime readClockFor(std::initializer_list<Wait> waits, const std::function<void()>& save) {
    const StoredTime now = engine::clockTime();
    bool moved = false;
    // `|=` does not short-circuit, so the waits after one that moved are still corrected before
    // the single save.
    for (const Wait& wait : waits)
        moved |= wait.running && keepWithinLength(wait.time, now, wait.length);
    if (moved)
        save();
    return now;
}

std::string hoursMinutesSeconds(std::int64_t seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, minutesSeconds(seconds % 3600));
}

std::string minutesSeconds(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

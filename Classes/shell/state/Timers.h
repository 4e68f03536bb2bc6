// The arithmetic and the wording of waiting.
#pragma once

#include "shell/state/Records.h"

#include <functional>
#include <initializer_list>

// 0 once the time has passed.
constexpr std::uint32_t secondsUntil(StoredTime end, StoredTime now) {
    return end > now ? end - now : 0;
}

// Stored times are absolute, so a clock set back since an end was stored leaves a wait longer than the job itself,
// and a price to match. No job ever waits more than its own length: such an end counts as the job begun now. Gives true
// when it moved the end, for the caller to save it, so that the wait really ends that long from now.
constexpr bool keepWithinLength(StoredTime& end, StoredTime now, StoredTime length) {
    const std::uint64_t latest = std::uint64_t{now} + length;
    if (end <= latest)
        return false;
    end = static_cast<StoredTime>(latest);
    return true;
}

// A time that the records keep for a job, and the most that it may lie ahead of now: the job's whole length when it is
// the job's end, nothing when it is the moment the job began.
struct Wait {
    StoredTime& time;
    StoredTime length;
    bool running = true; // a job that is not under way has nothing to keep
};

// How a screen that shows waits reads the clock, when it opens and at every tick: it keeps each of them within its
// job's length, and saves at once when it moved any, so that a restart does not bring the old time back. Gives the
// time read, which the screen then compares every stored time with.
StoredTime readClockFor(std::initializer_list<Wait> waits, const std::function<void()>& save);

// What it costs in money not to wait: one for every twenty seconds begun.
constexpr int finishNowCost(std::int64_t secondsLeft) {
    return secondsLeft > 0 ? static_cast<int>((secondsLeft + 19) / 20) : 0;
}

// "01:59:58"
std::string hoursMinutesSeconds(std::int64_t seconds);
// "119:58"
std::string minutesSeconds(std::int64_t seconds);

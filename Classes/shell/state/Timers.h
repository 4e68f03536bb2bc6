// The arithmetic and the wording of waiting.
#pragma once

#include "shell/state/Records.h"

// 0 once the time has passed.
constexpr std::uint32_t secondsUntil(StoredTime end, StoredTime now) {
    return end > now ? end - now : 0;
}

// What it costs in money not to wait: one for every twenty seconds begun.
constexpr int finishNowCost(std::int64_t secondsLeft) {
    return secondsLeft > 0 ? static_cast<int>((secondsLeft + 19) / 20) : 0;
}

// "01:59:58"
std::string hoursMinutesSeconds(std::int64_t seconds);
// "119:58"
std::string minutesSeconds(std::int64_t seconds);

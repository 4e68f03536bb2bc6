#include "shell/state/Timers.h"

#include <fmt/core.h>

std::string hoursMinutesSeconds(std::int64_t seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, minutesSeconds(seconds % 3600));
}

std::string minutesSeconds(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

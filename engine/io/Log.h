// The log: plain lines for developers, and errors. Safe from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// Without a sink, errors go to stderr and the rest nowhere.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logLine(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

} // namespace engine

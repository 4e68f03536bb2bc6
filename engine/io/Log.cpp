/*
 * Passes each line to the sink under one mutex, so lines from several threads never overlap; the
 * mutex is not recursive, so a sink must not log.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex logLock;
LogSink currentSink;
} // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard hold(logLock);
    currentSink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    const std::lock_guard hold(logLock);
    if (currentSink)
        currentSink(level, line);
    else if (level == LogLevel::Error)
        std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
}

} // namespace engine

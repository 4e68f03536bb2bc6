#include "desktop/LogFile.h"

#include "engine/io/Log.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace desktop {

LogFile::LogFile(const std::filesystem::path& path) {
    errno = 0;
    file.open(path);
    const int openError = errno;
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const bool isError = level == engine::LogLevel::Error;
        const std::string text = fmt::format("{}{}\n", isError ? "error: " : "", line);
        file << text << std::flush;
        if (isError)
            std::cerr << text;
    });
    if (!file)
        engine::logError("cannot write {}: {}", path.string(), std::strerror(openError != 0 ? openError : EIO));
}

LogFile::~LogFile() {
    engine::setLogSink({});
}

} // namespace desktop

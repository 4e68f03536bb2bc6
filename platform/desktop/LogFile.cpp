#include "desktop/LogFile.h"

#include "engine/io/Descriptor.h"
#include "engine/io/Log.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

namespace desktop {

namespace {

constexpr const char* logName = "bannerfield.log";

// One file that the log goes to, whether it has been said that the file cannot be written, and whether a failed write
// has left it ending inside a line.
struct Output {
    engine::Descriptor file;
    std::string path;
    bool saidFailing = false;
    bool endsMidLine = false;
};

// Empty, or why the log cannot be written, with what was at its name in `replaced` if that was replaced. The log is
// opened as the saves are read. A link is not followed, since the log would overwrite the file that it points to, and
// the open never waits, as it would for a pipe without a reader: whatever else than a regular file has the name is
// replaced, saying so, unless it is a folder. So is a file with other names too, which truncating would empty under
// all of them, such as a player's notes.
std::string openLog(int folder, Output& output, std::string& replaced) {
    if (folder < 0)
        return std::strerror(ENOENT);
    struct stat status {};
    if (fstatat(folder, logName, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode) && unlinkat(folder, logName, 0) == 0)
        replaced = "was not a regular file";
    constexpr mode_t asAnyFile = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask
    constexpr int asLog = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    output.file = engine::Descriptor(openat(folder, logName, asLog, asAnyFile));
    if (!output.file || fstat(output.file.get(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) {
        output.file = engine::Descriptor();
        return "It is not a regular file";
    }
    if (status.st_nlink > 1) {
        output.file = engine::Descriptor();
        if (unlinkat(folder, logName, 0) != 0)
            return std::strerror(errno);
        replaced = "was a file with other names too";
        // Should anything take the name meanwhile, it is not written into.
        output.file = engine::Descriptor(openat(folder, logName, asLog | O_EXCL, asAnyFile));
        if (!output.file)
            return std::strerror(errno);
    }
    return ftruncate(output.file.get(), 0) == 0 ? "" : std::strerror(errno);
}

} // namespace

LogFile::LogFile(const engine::Files& files) : saves(files) {
    saves.followWritableDirectory([this](int folder) { open(folder); });
}

LogFile::~LogFile() {
    saves.followWritableDirectory({});
    engine::setLogSink({});
}

void LogFile::open(int folder) {
    const auto output = std::make_shared<Output>();
    output->path = saves.writablePath(logName);
    std::string replaced;
    const std::string fault = openLog(folder, *output, replaced);
    output->saidFailing = !fault.empty();
    engine::setLogSink([output](engine::LogLevel level, std::string_view line) {
        const bool isError = level == engine::LogLevel::Error;
        const std::string text = fmt::format("{}{}\n", isError ? "error: " : "", line);
        // The part of a line that a failed write left is ended first, so that the next line is not glued to it.
        const std::string toFile = output->endsMidLine ? "\n" + text : text;
        const std::size_t written = output->file.writeSome(toFile);
        if (written > 0)
            output->endsMidLine = toFile[written - 1] != '\n';
        // A full disk, say, may pass; until then one line on stderr is enough.
        if (written == toFile.size())
            output->saidFailing = false;
        else if (!std::exchange(output->saidFailing, true))
            std::cerr << fmt::format("error: cannot write {}: {}\n", output->path, std::strerror(errno));
        if (isError)
            std::cerr << text;
    });
    if (!replaced.empty())
        engine::logError("replaced {}, which {}", output->path, replaced);
    if (!fault.empty())
        engine::logError("cannot write {}: {}", output->path, fault);
}

} // namespace desktop

#include "engine/io/Files.h"

#include "engine/io/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <regex>

namespace engine {

namespace {

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }

    int get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

// Stands for the error of a file that is something else than a regular file.
constexpr int notRegular = -1;

// Gives 0, notRegular or the number of the error that kept the file from being read whole. Only a regular file is read:
// a device or a link to one never ends, and a pipe may never begin. It is looked at before it is opened, so that
// opening a device does nothing, and again once it is open, in case it was swapped in between.
int readRegular(const std::string& path, std::size_t limit, std::string& content) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return notRegular;
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file)
        return errno;
    if (fstat(file.get(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return notRegular;
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return EFBIG;

    // A file that grows while it is read is cut off one byte past the limit, and so refused.
    content.resize(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t count = read(file.get(), &content[length], content.size() - length);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            break;
        length += static_cast<std::size_t>(count);
        if (length == content.size() && length <= limit)
            content.resize(std::min(content.size() * 2, limit + 1));
    }
    content.resize(length);
    return length > limit ? EFBIG : 0;
}

std::optional<std::string> readWhole(const std::string& path, std::size_t limit) {
    std::string content;
    if (const int error = readRegular(path, limit, content); error != 0) {
        logError("cannot read {}: {}", path, error == notRegular ? "It is not a regular file" : std::strerror(error));
        return std::nullopt;
    }
    return content;
}

// One byte more still has to fit in a size.
constexpr std::size_t noLimit = std::numeric_limits<std::size_t>::max() - 1;

// A draft's name belongs to one write of one process, so that two writers never meet in a draft, and a link that
// someone has put in its place is never followed. A write that a kill cut short leaves its draft behind.
std::string draftName(const std::string& path) {
    static std::atomic<unsigned> drafts;
    return fmt::format("{}.tmp-{}-{}", path, getpid(), ++drafts);
}

bool isDraft(const std::filesystem::path& path) {
    static const std::regex draft(R"(.*\.tmp-[0-9]+-[0-9]+)");
    return std::regex_match(path.filename().string(), draft);
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(file, content.data(), content.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Gives 0, or the number of the error that kept the content from reaching the disk. A draft that was made is gone
// again after a failure.
int writeDraft(const std::string& draft, std::string_view content) {
    constexpr mode_t asAnyFile = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, asAnyFile));
    if (!file)
        return errno;
    if (writeAll(file.get(), content) && fsync(file.get()) == 0)
        return 0;
    const int error = errno;
    unlink(draft.c_str());
    return error;
}

// A rename only survives a power cut once its directory is on the disk as well.
void flushDirectory(const std::string& path) {
    const Descriptor directory(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory)
        fsync(directory.get());
}

} // namespace

Files::Files(std::string packageDirectory, std::string writableDirectory)
    : package(std::move(packageDirectory)), writable(std::move(writableDirectory)) {}

std::string Files::packagedPath(std::string_view name) const {
    return fmt::format("{}/{}", package, name);
}

std::string Files::writablePath(std::string_view name) const {
    return fmt::format("{}/{}", writable, name);
}

bool Files::checkPackaged(std::string_view name) const {
    const bool found = access(packagedPath(name).c_str(), R_OK) == 0;
    if (!found)
        logError("missing asset: file {}", name);
    return found;
}

std::optional<std::string> Files::readPackaged(std::string_view name) const {
    return checkPackaged(name) ? readWhole(packagedPath(name), noLimit) : std::nullopt;
}

bool Files::writableExists(std::string_view name) const {
    return access(writablePath(name).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::readWritable(std::string_view name) const {
    return readWhole(writablePath(name), largestWritable);
}

bool Files::write(std::string_view name, std::string_view content) const {
    const std::string path = writablePath(name);
    const std::string draft = draftName(path);
    int error = writeDraft(draft, content);
    if (error == ENOENT && makeWritableDirectory())
        error = writeDraft(draft, content);
    if (error == 0 && std::rename(draft.c_str(), path.c_str()) != 0) {
        error = errno;
        unlink(draft.c_str());
    }
    if (error != 0) {
        logError("cannot write {}: {}", path, std::strerror(error));
        return false;
    }
    flushDirectory(writable);
    return true;
}

bool Files::rename(std::string_view from, std::string_view to) const {
    const bool renamed = std::rename(writablePath(from).c_str(), writablePath(to).c_str()) == 0;
    if (!renamed)
        logError("cannot rename {}: {}", writablePath(from), std::strerror(errno));
    return renamed;
}

void Files::removeDrafts() const {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(writable, error), end; !error && entry != end;
         entry.increment(error)) {
        if (std::error_code kept; isDraft(entry->path()) && std::filesystem::remove(entry->path(), kept))
            logLine("removed {}, which a write did not finish", entry->path().string());
    }
}

// The player may delete the folder while the game runs; the saves that follow would all fail until a restart.
bool Files::makeWritableDirectory() const {
    std::error_code error;
    if (!std::filesystem::create_directories(writable, error))
        return false;
    logLine("made {} again", writable);
    return true;
}

} // namespace engine

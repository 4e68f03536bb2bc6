#include "engine/io/Files.h"

#include "engine/io/Descriptor.h"
#include "engine/io/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <regex>

namespace engine {

namespace {

// Stands for the error of a file that is something else than a regular file.
constexpr int notRegular = -1;
// Stands for a write that was refused, and logged, because the file that it would replace cannot be read.
constexpr int notReplaced = -2;

struct Opened {
    Descriptor file{};
    std::size_t size = 0;
    int error = 0; // 0, notRegular or the number of the error
};

// Only a regular file is read: a device or a link to one never ends, and a pipe may never begin. It is looked at before
// it is opened, so that opening a device does nothing, and again once it is open, in case it was swapped in between.
Opened openRegular(int directory, const std::string& name, std::size_t limit) {
    Opened opened;
    struct stat status {};
    if (fstatat(directory, name.c_str(), &status, 0) != 0)
        return {.error = errno};
    if (!S_ISREG(status.st_mode))
        return {.error = notRegular};
    opened.file = Descriptor(openat(directory, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.file || fstat(opened.file.get(), &status) != 0)
        return {.error = errno};
    if (!S_ISREG(status.st_mode))
        return {.error = notRegular};
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return {.error = EFBIG};
    opened.size = static_cast<std::size_t>(status.st_size);
    return opened;
}

// Gives 0, notRegular or the number of the error that kept the file from being read whole.
int readRegular(int directory, const std::string& name, std::size_t limit, std::string& content) {
    const Opened opened = openRegular(directory, name, limit);
    if (opened.error != 0)
        return opened.error;

    // A file that grows while it is read is cut off one byte past the limit, and so refused.
    content.resize(opened.size + 1);
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t count = read(opened.file.get(), &content[length], content.size() - length);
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

bool isThere(int directory, const std::string& name) {
    struct stat entry {};
    return fstatat(directory, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
}

// The error that keeps a file that is there from being read, or 0. Such a file may hold saves that this game has not
// seen, so nothing replaces it until it can be read. A link to nothing is as good as missing; and where the directory
// may not be searched, the write fails by itself.
int unreadableError(int directory, const std::string& name) {
    if (!isThere(directory, name))
        return 0;
    const int error = openRegular(directory, name, Files::largestWritable).error;
    return error == ENOENT ? 0 : error;
}

std::string reasonFor(int error) {
    return error == notRegular ? "It is not a regular file" : std::strerror(error);
}

void logUnreadable(const std::string& path, int error) {
    logError("cannot read {}: {}", path, reasonFor(error));
}

// The name is taken within the directory; the path is what the log calls the file.
std::optional<std::string> readWhole(int directory, const std::string& name, const std::string& path,
                                     std::size_t limit) {
    std::string content;
    if (const int error = readRegular(directory, name, limit, content); error != 0) {
        logUnreadable(path, error);
        return std::nullopt;
    }
    return content;
}

// One byte more still has to fit in a size.
constexpr std::size_t noLimit = std::numeric_limits<std::size_t>::max() - 1;

bool isDraft(const std::filesystem::path& path) {
    static const std::regex draft(R"(.*\.tmp-[0-9]+-[0-9]+)");
    return std::regex_match(path.filename().string(), draft);
}

int openDraft(int directory, const std::string& draft) {
    constexpr mode_t asAnyFile = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH; // less the umask
    return openat(directory, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, asAnyFile);
}

// Gives 0, or the number of the error that kept the content from reaching the disk. A draft that was made is gone
// again after a failure. The draft is made new and never follows a link: whatever already has its name, such as a
// link that someone has put there, cannot be a write of this process, and goes.
int writeDraft(int directory, const std::string& draft, std::string_view content) {
    Descriptor file(openDraft(directory, draft));
    if (!file && errno == EEXIST && unlinkat(directory, draft.c_str(), 0) == 0)
        file = Descriptor(openDraft(directory, draft));
    if (!file)
        return errno;
    if (file.writeAll(content) && fsync(file.get()) == 0)
        return 0;
    const int error = errno;
    unlinkat(directory, draft.c_str(), 0);
    return error;
}

Descriptor openDirectory(const std::string& path) {
    return Descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A writable directory as it was found. It is locked itself, so that no file is added to it, and it has to be searched
// for any of its files to be reached.
struct LockedDirectory {
    Descriptor directory;
    int error = 0; // that kept it from being opened, or made where it was missing
    bool made = false;
    bool notMade = false; // it was missing, and the error is what kept it from being made
    bool heldElsewhere = false;
};

bool isLink(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

LockedDirectory openLocked(const std::string& path) {
    LockedDirectory found{openDirectory(path)};
    if (!found.directory && errno == ENOENT) {
        // A link in its place that points at nothing, as onto a drive that is not mounted, is no directory that is
        // missing: the saves are where it points, once that is there again, so it is left as it is.
        if (isLink(path)) {
            found.error = ENOENT;
            return found;
        }
        std::error_code error;
        found.made = std::filesystem::create_directories(path, error);
        if (error) {
            found.error = error.value();
            found.notMade = true;
            return found;
        }
        found.directory = openDirectory(path);
    }
    if (!found.directory || faccessat(found.directory.get(), ".", X_OK, 0) != 0) {
        found.error = errno;
        found.directory = Descriptor();
        return found;
    }
    found.heldElsewhere = flock(found.directory.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return found;
}

} // namespace

struct Files::Writable {
    std::string path;
    Descriptor directory;
    int openingError = 0;
    bool notMade = false;
    bool heldElsewhere = false;
    // Counts the drafts, whose names belong to one write of one process, so that two writers never meet in a draft.
    unsigned drafts = 0;
    // The content of each file whose last write failed.
    std::map<std::string, std::string> unsaved;
    // What this process last read from each file, or gave it to write.
    std::map<std::string, std::string> known;
    std::function<void(int directory)> follower;
};

Files::Files(std::string packageDirectory, std::string writableDirectory)
    : package(std::move(packageDirectory)), writable(std::make_shared<Writable>()) {
    writable->path = std::move(writableDirectory);
    LockedDirectory found = openLocked(writable->path);
    writable->directory = std::move(found.directory);
    writable->openingError = found.error;
    writable->notMade = found.notMade;
    writable->heldElsewhere = found.heldElsewhere;
}

std::string Files::packagedPath(std::string_view name) const {
    return fmt::format("{}/{}", package, name);
}

std::string Files::writablePath(std::string_view name) const {
    return fmt::format("{}/{}", writable->path, name);
}

bool Files::checkPackaged(std::string_view name) const {
    const bool found = access(packagedPath(name).c_str(), R_OK) == 0;
    if (!found)
        logError("missing asset: file {}", name);
    return found;
}

std::optional<std::string> Files::readPackaged(std::string_view name) const {
    const std::string path = packagedPath(name);
    return checkPackaged(name) ? readWhole(AT_FDCWD, path, path, noLimit) : std::nullopt;
}

int Files::openingError() const {
    return writable->openingError;
}

bool Files::couldNotMake() const {
    return writable->notMade;
}

bool Files::isHeldElsewhere() const {
    return writable->heldElsewhere;
}

void Files::followWritableDirectory(std::function<void(int directory)> follower) const {
    writable->follower = std::move(follower);
    if (writable->follower)
        writable->follower(writable->directory.get());
}

bool Files::writableExists(std::string_view name) const {
    return faccessat(writable->directory.get(), std::string(name).c_str(), F_OK, 0) == 0;
}

std::optional<std::string> Files::readWritable(std::string_view name) const {
    return readWhole(writable->directory.get(), std::string(name), writablePath(name), largestWritable);
}

Files::Reading Files::readLatest(std::string_view name) const {
    const std::string file(name);
    if (const auto kept = writable->unsaved.find(file); kept != writable->unsaved.end())
        return {kept->second};
    std::string content;
    const int error = readRegular(writable->directory.get(), file, largestWritable, content);
    if (error == 0) {
        writable->known.insert_or_assign(file, content);
        return {std::move(content)};
    }
    if (error == ENOENT)
        return {.isMissing = true};
    // Something else than a regular file, or one too large, is no save of this game's, and stays as it is; but a
    // file that cannot be reached now has changed only where this game has changed it.
    const bool isUnreachable = error != notRegular && error != EFBIG;
    if (const auto known = writable->known.find(file); isUnreachable && known != writable->known.end())
        return {known->second};
    logUnreadable(writablePath(name), error);
    return {};
}

bool Files::write(std::string_view name, std::string_view content) const {
    const std::string file(name);
    writable->known.insert_or_assign(file, std::string(content));
    if (writeNow(file, content) != 0) {
        writable->unsaved.insert_or_assign(file, std::string(content));
        return false;
    }
    writable->unsaved.erase(file);
    // What a full disk or a folder without the right to write refused may well go now.
    writeUnsaved();
    return true;
}

bool Files::writeUnsaved() const {
    std::erase_if(writable->unsaved, [this](const auto& file) { return writeNow(file.first, file.second) == 0; });
    return writable->unsaved.empty();
}

// Once another process holds the directory, this one writes nothing: that was said when it was found.
int Files::writeNow(const std::string& name, std::string_view content) const {
    if (writable->heldElsewhere)
        return EWOULDBLOCK;
    // Nor does it write to one that it could not open at the start.
    const int error = writable->openingError != 0 ? writable->openingError : replace(name, content);
    if (writable->heldElsewhere)
        return EWOULDBLOCK;
    return logged(name, error);
}

int Files::logged(const std::string& name, int error) const {
    if (error != 0 && error != notReplaced)
        logError("cannot write {}: {}", writablePath(name), std::strerror(error));
    return error;
}

int Files::replace(const std::string& name, std::string_view content) const {
    const int error = replaceHere(name, content);
    // A draft cannot be made in a directory that has been removed.
    if (error != ENOENT)
        return error;
    if (const int notMade = makeWritableDirectory(); notMade != 0)
        return notMade;
    const int again = replaceHere(name, content);
    fillNewDirectory(name);
    return again;
}

int Files::replaceHere(const std::string& name, std::string_view content) const {
    const int directory = writable->directory.get();
    if (const int error = unreadableError(directory, name); error != 0) {
        logError("cannot write {}: It cannot be read, so it is not replaced ({})", writablePath(name),
                 reasonFor(error));
        return notReplaced;
    }
    // A write that a kill cut short leaves its draft behind.
    const std::string draft = fmt::format("{}.tmp-{}-{}", name, getpid(), ++writable->drafts);
    if (const int error = writeDraft(directory, draft, content); error != 0)
        return error;
    if (renameat(directory, draft.c_str(), directory, name.c_str()) != 0) {
        const int error = errno;
        unlinkat(directory, draft.c_str(), 0);
        return error;
    }
    // A rename only survives a power cut once its directory is on the disk as well.
    fsync(directory);
    return 0;
}

// A directory made again, by this game or by the player, holds nothing of the game but the file just written, and the
// next start on it would be a first one. So every file that this game holds goes there as well, as it was last read or
// written: what waits to be written anyway follows with the rest of it, and a file that the directory has already,
// which this game has never seen, stays as it is. What cannot be written now waits as a failed write does.
void Files::fillNewDirectory(const std::string& written) const {
    for (const auto& [name, content] : writable->known) {
        if (name == written || writable->unsaved.contains(name) || isThere(writable->directory.get(), name))
            continue;
        if (logged(name, replaceHere(name, content)) != 0)
            writable->unsaved.try_emplace(name, content);
    }
}

bool Files::rename(std::string_view from, std::string_view to) const {
    if (writable->heldElsewhere)
        return false;
    const int directory = writable->directory.get();
    const bool renamed = renameat(directory, std::string(from).c_str(), directory, std::string(to).c_str()) == 0;
    if (renamed)
        writable->known.erase(std::string(from));
    else
        logError("cannot rename {}: {}", writablePath(from), std::strerror(errno));
    return renamed;
}

void Files::removeDrafts() const {
    if (writable->heldElsewhere)
        return;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(writable->path, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (isDraft(name) && unlinkat(writable->directory.get(), name.c_str(), 0) == 0)
            logLine("removed {}, which a write did not finish", writablePath(name));
    }
}

// The player may delete the directory while the game runs: the saves that follow would all fail until a restart, and
// a second game could start on the new one. So it is made again and held as the old one was, and the follower moves
// there too; but should another process hold it by then, this one leaves it alone from now on. Gives 0 or the number
// of the error that kept it from being made or opened.
int Files::makeWritableDirectory() const {
    LockedDirectory found = openLocked(writable->path);
    if (found.error != 0)
        return found.error;
    if (found.heldElsewhere) {
        writable->heldElsewhere = true;
        logError("{} is held by another process, so nothing more is written to it", writable->path);
        return EWOULDBLOCK;
    }
    writable->directory = std::move(found.directory);
    if (writable->follower)
        writable->follower(writable->directory.get());
    if (found.made)
        logLine("made {} again", writable->path);
    return 0;
}

} // namespace engine

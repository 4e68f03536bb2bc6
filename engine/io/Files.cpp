#include "engine/io/Files.h"

#include "engine/io/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

std::optional<std::string> readWhole(const std::string& path) {
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    std::string content;
    if (file) {
        std::array<char, 16384> block;
        while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
            content.append(block.data(), count);
    }
    if (!file || std::ferror(file.get())) {
        logError("cannot read {}: {}", path, std::strerror(errno));
        return std::nullopt;
    }
    return content;
}

// Gives 0, or the number of the error that kept the content from reaching the disk.
int writeToDisk(const std::string& path, std::string_view content) {
    const OpenFile file(std::fopen(path.c_str(), "wb"));
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? 0 : errno;
}

// A rename only survives a power cut once its directory is on the disk as well.
void flushDirectory(const std::string& path) {
    const int directory = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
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
    return checkPackaged(name) ? readWhole(packagedPath(name)) : std::nullopt;
}

bool Files::writableExists(std::string_view name) const {
    return access(writablePath(name).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::readWritable(std::string_view name) const {
    return readWhole(writablePath(name));
}

bool Files::write(std::string_view name, std::string_view content) const {
    const std::string path = writablePath(name);
    const std::string draft = path + ".tmp";
    int error = writeToDisk(draft, content);
    if (error == 0 && std::rename(draft.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        logError("cannot write {}: {}", path, std::strerror(error));
        unlink(draft.c_str());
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

} // namespace engine

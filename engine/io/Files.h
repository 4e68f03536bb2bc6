#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The two places the game has files in: the package it ships with, and a writable directory of the player's.
// Whatever fails here is logged as an error under the file's name.
class Files {
public:
    // Far more than any file that the game writes, and little enough to read and parse at once.
    static constexpr std::size_t largestWritable = std::size_t{1} << 20;

    Files(std::string packageDirectory, std::string writableDirectory);

    std::string packagedPath(std::string_view name) const;
    std::string writablePath(std::string_view name) const;

    // Logs "missing asset" when the package has no such file.
    bool checkPackaged(std::string_view name) const;
    std::optional<std::string> readPackaged(std::string_view name) const;

    bool writableExists(std::string_view name) const;
    // Only a regular file of largestWritable bytes at most can be read.
    std::optional<std::string> readWritable(std::string_view name) const;
    // All or nothing: a kill or a full disk at any moment leaves either the old file or the new one. A writable
    // directory that has been removed is made again.
    bool write(std::string_view name, std::string_view content) const;
    bool rename(std::string_view from, std::string_view to) const;
    // What writes that were cut short have left. For a moment when no other write can be under way.
    void removeDrafts() const;

private:
    bool makeWritableDirectory() const;

    std::string package;
    std::string writable;
};

} // namespace engine

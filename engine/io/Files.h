#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The two places the game has files in: the package it ships with, and a writable directory of the player's.
// Whatever fails here is logged as an error under the file's name.
class Files {
public:
    Files(std::string packageDirectory, std::string writableDirectory);

    std::string packagedPath(std::string_view name) const;
    std::string writablePath(std::string_view name) const;

    // Logs "missing asset" when the package has no such file.
    bool checkPackaged(std::string_view name) const;
    std::optional<std::string> readPackaged(std::string_view name) const;

    bool writableExists(std::string_view name) const;
    std::optional<std::string> readWritable(std::string_view name) const;
    // All or nothing: a kill or a full disk at any moment leaves either the old file or the new one.
    bool write(std::string_view name, std::string_view content) const;
    bool rename(std::string_view from, std::string_view to) const;

private:
    std::string package;
    std::string writable;
};

} // namespace engine

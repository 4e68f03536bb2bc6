#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The two places the game has files in: the package it ships with, and a writable directory of the player's.
// Whatever fails here is logged as an error under the file's name.
//
// The writable directory is held locked for as long as this, or a copy of it, lives, and no longer than the process:
// two games on the same saves would each write their own out-of-date records over the other's. Every file in it is
// reached through the directory that is held, so that the lock, the drafts and the files stay one thing even when the
// directory is removed and made again, and however long its path is. Where a directory cannot be locked at all, as on
// some network disks, there is no hold and no hindrance either. A writable directory that is missing is made, but not
// where a link in its place points at nothing.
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

    // The number of the system error that kept the writable directory from being made or opened at the start, or 0. A
    // directory that is there but cannot be opened, or not searched, may hold saves that cannot be read, so nothing is
    // ever written to it.
    int openingError() const;
    // The writable directory was missing at the start, and openingError() is what kept it from being made.
    bool couldNotMake() const;
    // Another process holds the writable directory, so nothing is written, renamed or removed in it.
    bool isHeldElsewhere() const;
    // For files of the platform's own beside the saves. The follower is given the descriptor of the writable directory
    // at once (-1 when there is none), and again whenever a write has had to make the directory again and holds the
    // new one. An empty follower ends that.
    void followWritableDirectory(std::function<void(int directory)> follower) const;

    bool writableExists(std::string_view name) const;
    // Only a regular file of largestWritable bytes at most can be read.
    std::optional<std::string> readWritable(std::string_view name) const;

    struct Reading {
        std::optional<std::string> content; // none where the file cannot be read, which is logged
        bool isMissing = false;             // there is no such file, which is not logged
    };
    // A file that this game writes, as the game has it: what a write that has not reached the disk yet is to leave
    // there, or else what the disk holds. While the file cannot be reached, as in a directory that may not be read
    // for a while, it is what this game last read from the file or gave it to write. Only a file that is not there at
    // all is missing: a file that cannot be reached for now may well hold the player's saves.
    Reading readLatest(std::string_view name) const;
    // All or nothing: a kill or a full disk at any moment leaves either the old file or the new one. A writable
    // directory that has been removed is made again, and every file that this game holds goes into it. A file that is
    // there but cannot be read is never replaced. What cannot be written is kept, and written along with the next
    // write that works, unless the file is written anew first.
    bool write(std::string_view name, std::string_view content) const;
    // Tries again what has not been written yet, as when the game ends. False while anything is left.
    bool writeUnsaved() const;
    bool rename(std::string_view from, std::string_view to) const;
    // What writes that were cut short have left. For a moment when no other write can be under way.
    void removeDrafts() const;

private:
    struct Writable;

    // These give 0 or the number of the error.
    int writeNow(const std::string& name, std::string_view content) const;
    int logged(const std::string& name, int error) const;
    int replace(const std::string& name, std::string_view content) const;
    int replaceHere(const std::string& name, std::string_view content) const;
    int makeWritableDirectory() const;
    void fillNewDirectory(const std::string& written) const;

    std::string package;
    std::shared_ptr<Writable> writable;
};

} // namespace engine

#pragma once

#include <filesystem>

namespace desktop {

// assets/, beside the running program.
std::filesystem::path packageFolder();
// $XDG_DATA_HOME/bannerfield, or ~/.local/share/bannerfield. It is created if need be.
std::filesystem::path writableFolder();

// A hold on a folder for as long as this lives, and no longer than the process. Two games on the same saves would
// each write their own out-of-date records over the other's. Where a folder cannot be locked at all, as on some
// network disks, there is no hold and no hindrance either.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Another process holds the folder.
    bool isHeldElsewhere() const { return heldElsewhere; }

private:
    int descriptor;
    bool heldElsewhere = false;
};

} // namespace desktop

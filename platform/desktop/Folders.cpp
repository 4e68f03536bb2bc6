#include "desktop/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

namespace fs = std::filesystem;

namespace {

// Empty unless the variable holds an absolute path: saves must not move with the working directory.
fs::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

fs::path homeFolder() {
    if (const fs::path home = folderIn("HOME"); !home.empty())
        return home;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : "/";
}

} // namespace

fs::path packageFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

fs::path writableFolder() {
    const fs::path chosen = folderIn("XDG_DATA_HOME");
    return (chosen.empty() ? homeFolder() / ".local/share" : chosen) / "bannerfield";
}

} // namespace desktop

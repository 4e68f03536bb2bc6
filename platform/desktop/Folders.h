#pragma once

#include <filesystem>

namespace desktop {

// assets/, beside the running program.
std::filesystem::path packageFolder();
// $XDG_DATA_HOME/bannerfield, or ~/.local/share/bannerfield.
std::filesystem::path writableFolder();

} // namespace desktop

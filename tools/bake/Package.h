#pragma once

#include "bake/Job.h"

#include <vector>

namespace bake {

struct BakeReport {
    /// The sources that were baked, relative to the assets folder.
    std::vector<std::string> baked;
    /// One message for each that could not be, starting with the file at fault.
    std::vector<std::string> errors;
};

/// Brings the package up to date with the assets folder, baking only what has changed.
BakeReport bakePackage(const fs::path& assetsFolder, const fs::path& packageFolder);

} // namespace bake

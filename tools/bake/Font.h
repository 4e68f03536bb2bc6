#pragma once

#include "bake/Job.h"

namespace bake {

/// Bakes the description <name>.xml into the bitmap font <name>.fnt and its image.
void bakeFont(Job& job, const fs::path& file);

} // namespace bake

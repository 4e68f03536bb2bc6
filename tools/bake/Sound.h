#pragma once

#include "bake/Job.h"

namespace bake {

/// Bakes the source <name>.xml into sound/<name>.mp3 if it is music, or else into sound/<name>.ogg.
void bakeSound(Job& job, const fs::path& file);

} // namespace bake

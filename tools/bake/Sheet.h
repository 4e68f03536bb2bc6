#pragma once

#include "bake/Svg.h"

namespace bake {

struct Frame {
    std::string name;
    Drawing drawing;
    /// The frame's extent before trimming.
    Area whole;
};

/// Packs frames into an image and its description, both given by their names in the package.
void writeSheet(Job& job, const std::vector<Frame>& frames, const fs::path& imageName, const fs::path& sheetName);

/// Bakes one folder of pictures into the sheet <name>.plist.
void bakeSheet(Job& job, const std::vector<fs::path>& pictures, const std::string& name);

} // namespace bake

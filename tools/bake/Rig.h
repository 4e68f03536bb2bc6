#pragma once

#include "bake/Svg.h"

namespace bake {

/// A drawing cut into parts, the bones they hang on and the movements of the bones, all in SVG coordinates.
struct Rig {
    struct Bone {
        std::string name;
        std::optional<size_t> parent;
        double pivotX = 0, pivotY = 0;
    };
    struct Part {
        std::string id;
        size_t bone = 0;
        std::string blend;
    };
    struct Key {
        double at = 0;
        double x = 0, y = 0, turn = 0, scaleX = 1, scaleY = 1, alpha = 1;
        std::string ease = "smooth";
    };
    struct Movement {
        std::string name;
        double frames = 0;
        bool loop = false;
        double blend = 0;
        /// The keys of each bone that moves, in order of time.
        std::map<size_t, std::vector<Key>> tracks;
    };

    /// Reads a rig and the SVG of the same name beside it.
    Rig(const fs::path& file, Job& job);

    /// Draws each part once, by id.
    std::map<std::string, Drawing> drawParts(double pixelsPerUnit) const;

    Svg svg;
    std::string name;
    bool isEffect = false;
    fs::path folder;
    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::vector<Movement> movements;
};

/// Bakes a rig into an armature and the sheet of its parts.
void bakeArmature(Job& job, const fs::path& rigFile);

/// A contact sheet for whoever animates: a row of poses for each movement.
Image drawStrip(const Rig& rig, double pixelsPerUnit);

} // namespace bake

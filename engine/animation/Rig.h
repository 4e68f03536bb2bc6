#pragma once

#include "engine/render/Frame.h"

#include <vector>

namespace engine {

// How far a bone is from rest.
struct BonePose {
    Vec2 shift;
    Vec2 scale{1, 1};
    float turn = 0;
    float alpha = 1;

    static BonePose between(const BonePose& from, const BonePose& to, float share);
};

// The keyframes of one bone, in order of time. Time is in steps.
struct Track {
    enum class Ease { Smooth, Linear, In, Out, Hold };

    struct Key {
        float time = 0;
        BonePose pose;
        Ease ease = Ease::Smooth; // of the way to the next key
    };

    BonePose poseAt(float time) const;

    std::vector<Key> keys;
};

// What all armatures of one name share: bones, the pictures on them, and the movements.
struct Rig {
    static constexpr int noParent = -1;

    struct Bone {
        int parent = noParent; // always an earlier bone
        Vec2 pivot;
    };

    struct Part {
        Ref<Texture> texture;
        Patch patch; // at rest, from the armature's origin
        std::size_t bone = 0;
        bool additive = false;
    };

    struct Movement {
        std::string name;
        int length = 1;
        bool loops = false;
        int blend = 0;
        std::vector<Track> tracks; // one for each bone
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Part> parts; // back to front
    std::vector<Movement> movements;
};

} // namespace engine

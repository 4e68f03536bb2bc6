/*
 * Works out a bone's pose at a given time by finding the keys on either side and mixing them with
 * the earlier key's easing.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

namespace engine {

namespace {

float eased(Track::Ease ease, float t) {
    switch (ease) {
    case Track::Ease::Smooth:
        // A quarter of the way in time gives about 0.16 of the change.
        return t * t * (3 - 2 * t);
    case Track::Ease::In:
        return t * t;
    case Track::Ease::Out:
        return t * (2 - t);
    case Track::Ease::Hold:
        return 0;
    case Track::Ease::Linear:
        break;
    }
    return t;
}

} // namespace

BonePose BonePose::between(const BonePose& from, const BonePose& to, float share) {
    return {mix(from.shift, to.shift, share), mix(from.scale, to.scale, share), mix(from.turn, to.turn, share),
            mix(from.alpha, to.alpha, share)};
}

BonePose Track::poseAt(float time) const {
    if (keys.empty())
        return {};
    // The next key is strictly later and the one before it is not, so the division below cannot be
    // by zero, even where two keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().pose;
    if (next == keys.end())
        return keys.back().pose;
    const Key& last = *(next - 1);
    return BonePose::between(last.pose, next->pose, eased(last.ease, (time - last.time) / (next->time - last.time)));
}

} // namespace engine

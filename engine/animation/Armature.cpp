/*
 * Plays the movements of a shared rig on one figure. Starting a movement by name or number records
 * the pose to blend from and resets the clock; animate() moves that clock and reports start and
 * end to the handler; poseOf() derives a bone's pose from the clock and the blend. Drawing then
 * chains those poses from parent to child and adds the rig's parts in their stored order.
 */
#include "engine/animation/Armature.h"

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

Ref<Armature> Armature::create(std::string_view name) {
    auto armature = std::make_shared<Armature>();
    armature->rig = assets().rig(name);
    return armature;
}

void Armature::play(std::string_view wanted, Playback playback) {
    if (!rig)
        return;
    const auto found = std::ranges::find(rig->movements, wanted, &Rig::Movement::name);
    if (found == rig->movements.end())
        logError("missing asset: movement {} of armature {}", wanted, rig->name);
    else
        play(static_cast<int>(found - rig->movements.begin()), playback);
}

void Armature::play(int index, Playback playback) {
    if (!rig)
        return;
    if (index < 0 || index >= std::ssize(rig->movements)) {
        logError("missing asset: movement {} of armature {}", index, rig->name);
        return;
    }
    const Rig::Movement& next = rig->movements[static_cast<std::size_t>(index)];

    // The first movement has no earlier pose to take over from.
    const int blend = movement ? playback.blend.value_or(next.blend) : 0;
    // The poses are taken while the old movement, time and blend still stand, because poseOf()
    // reads all three. A movement that interrupts a blend therefore goes on from the mixed pose,
    // without a jump.
    std::vector<BonePose> pose;
    for (std::size_t bone = 0; blend > 0 && bone < rig->bones.size(); ++bone)
        pose.push_back(poseOf(bone));
    blendFrom = std::move(pose);
    blendLength = blend;
    blendTime = 0;

    // This points into the rig, which the armature's own reference keeps alive.
    movement = &next;
    loops = playback.loop.value_or(next.loops);
    playing = true;
    started = false;
    time = 0;
}

std::string_view Armature::name() const {
    return rig ? rig->name : std::string_view();
}

std::string_view Armature::movementName() const {
    return movement ? movement->name : std::string_view();
}

BonePose Armature::poseOf(std::size_t bone) const {
    if (!movement)
        return {};
    const BonePose pose = movement->tracks[bone].poseAt(static_cast<float>(time));
    if (blendTime >= blendLength)
        return pose;
    // With a blend of 6 steps, blendTime 3 gives a pose halfway between the recorded one and the
    // movement's own.
    return BonePose::between(blendFrom[bone], pose, static_cast<float>(blendTime) / static_cast<float>(blendLength));
}

void Armature::animate() {
    // The start is reported on the first step, not from play(). The handler may start another
    // movement, stop this one or take the figure off the stage, and then the rest of the step is
    // skipped.
    if (!std::exchange(started, true)) {
        report(MovementEvent::Start);
        if (!started || !playing || !isOnStage())
            return;
    }
    blendTime = std::min(blendTime + 1, blendLength);
    // A movement of length 30 ends on its 30th step. Without looping the time stays at 30, so the
    // last pose remains.
    if (++time < movement->length)
        return;
    if (loops)
        time = 0;
    else
        playing = false;
    report(loops ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

void Armature::report(MovementEvent event) {
    // A copy, since the handler may replace itself.
    if (const Handler current = handler)
        current(*this, event, movement->name);
}

void Armature::draw(DrawList& list, const Transform& toView, float alpha) const {
    if (!rig)
        return;
    struct PlacedBone {
        Transform toView;
        float alpha;
    };
    static std::vector<PlacedBone> placed; // kept between calls to spare an allocation for each figure
    placed.clear();
    for (const Rig::Bone& bone : rig->bones) {
        // One entry is added for each bone, so the size is the index of the bone at hand, and its
        // parent, being earlier, is already placed.
        const BonePose pose = poseOf(placed.size());
        const PlacedBone parent =
            bone.parent == Rig::noParent ? PlacedBone{toView, alpha} : placed[static_cast<std::size_t>(bone.parent)];
        placed.push_back({parent.toView * Transform::place(bone.pivot, pose.scale, pose.turn, bone.pivot + pose.shift),
                          parent.alpha * pose.alpha});
    }
    for (const Rig::Part& part : rig->parts)
        list.add(*part.texture, part.patch, placed[part.bone].toView,
                 {color(), placed[part.bone].alpha, part.additive});
}

} // namespace engine

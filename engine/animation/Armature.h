#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

enum class MovementEvent { Start, Complete, LoopComplete };

// What is left out is taken from the movement's own data.
struct Playback {
    std::optional<int> blend{};
    std::optional<bool> loop{};
};

// A figure or an effect moved by bones. It has no size: its position is the origin of its drawing.
class Armature : public Node {
public:
    using Handler = std::function<void(Armature&, MovementEvent, const std::string& movement)>;

    // Of a rig that has been loaded; an unknown name is logged and gives an armature that shows nothing.
    static Ref<Armature> create(std::string_view name);

    void play(std::string_view movementName, Playback playback = {});
    void play(int index, Playback playback = {});
    // Holds the pose.
    void stop() { playing = false; }
    void setMovementHandler(Handler newHandler) { handler = std::move(newHandler); }

    std::string_view name() const;
    std::string_view movementName() const;
    bool isLooping() const { return playing && loops; }
    BonePose poseOf(std::size_t bone) const;

protected:
    bool isAnimating() const override { return playing; }
    void animate() override;
    void draw(DrawList& list, const Transform& toView, float alpha) const override;

private:
    void report(MovementEvent event);

    Ref<const Rig> rig;
    const Rig::Movement* movement = nullptr;
    Handler handler;
    bool playing = false;
    bool loops = false;
    bool started = false;
    int time = 0;

    std::vector<BonePose> blendFrom;
    int blendLength = 0;
    int blendTime = 0;
};

} // namespace engine

/*
 * Animations shared by the battle's parts: one pops a node up in place, the other plays an effect
 * once and removes it on completion.
 */
#include "battle/BattleControl.h"

void effDisplay(Node& node, Vec2 rest) {
    node.stopActions();
    node.setScale(0);
    // Growing and bouncing run side by side: full size is reached after 0.25 seconds, rest after
    // 0.89.
    node.run({scaleTo(0.25f, 1)});
    node.run({moveTo(0.3f, rest + Vec2{0, 50}), moveTo(0.25f, rest), moveTo(0.15f, rest + Vec2{0, 20}),
              moveTo(0.1f, rest), moveTo(0.06f, rest + Vec2{0, 7}), moveTo(0.03f, rest)});
}

// The handler keeps only a view of farewell, so its text must outlive the effect, as a literal
// does.
Armature* playOnce(Node& parent, std::string_view effect, Vec2 position, int z, std::string_view farewell) {
    Armature* armature = parent.addChild(Armature::create(effect), z, 0);
    armature->setPosition(position);
    armature->play(0, {.loop = false});
    armature->setMovementHandler([farewell](Armature& played, engine::MovementEvent event, const std::string&) {
        if (event != engine::MovementEvent::Complete)
            return;
        played.removeFromParent();
        if (!farewell.empty())
            logLine("{}", farewell);
    });
    return armature;
}

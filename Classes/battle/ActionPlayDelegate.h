#pragma once

#include "shell/ui/Delegates.h"

// What the battle's controls and popups can ask of the battle screen. Arguments that are not named here are 0.
enum class BattleOp {
    Leave = -99,
    SaveProfile = 20,
    SaveHeroes = 21,
    SaveItems = 22,
    SaveCollection = 26,
    Deploy = 100,       // a: lane, kind: hero, b: stand
    Tip = 101,          // kind: hero, or 0 for no tip
    Spawn = 200,        // a: lane, kind: enemy
    UseItem = 300,      // a: lane, kind: item
    ReserveView = 1000, // kind: one of reserveView
    Achieve = 2000,     // kind: quest
    PauseChoice = 3000, // kind: one of pauseChoice
};

namespace reserveView {
inline constexpr int closed = 0;
inline constexpr int heroes = 1;
inline constexpr int enemies = 2;
} // namespace reserveView

namespace pauseChoice {
inline constexpr int resume = 1;
inline constexpr int exit = 2;
} // namespace pauseChoice

// The battle screen's services. An op is carried out before the call returns.
class ActionPlayDelegate {
public:
    virtual void actionPlayDelegate(BattleOp op, int a, int kind, int b) = 0;
    virtual Ref<Armature> getAnimationDelegate(Figure kind, int id, Vec2 position) = 0;
    virtual int getExp(int level) const = 0;

protected:
    ~ActionPlayDelegate() = default;
};

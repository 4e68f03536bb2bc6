#pragma once

#include "shell/ui/Delegates.h"
#include "shell/ui/Layout.h"

// The base of the root layer and of every screen. A screen is made with create(), given the root layer, and then
// built by setPlayer(), all before it goes on stage.
class GameLayer : public Layer {
public:
    void setDelegate(GameplayDelegate* root) { delegate = root; }
    virtual void setPlayer(PlayerClass* state) { player = state; }

    // A figure that stands idle, and goes back to that after any movement that it plays once.
    static Ref<Armature> getAnimation(Figure kind, int id, Vec2 position);

protected:
    void playClick();
    // Gives the stage to another screen and takes this one off it.
    void handOver(Screen next, int argument = 0);

    PlayerClass* player = nullptr;
    GameplayDelegate* delegate = nullptr;
};

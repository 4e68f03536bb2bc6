#pragma once

#include "shell/screens/StepScreen.h"

// The gate between the hub and the battle. It loads the battle's own assets on the way in and unloads them on the
// way out.
class playload : public StepScreen {
public:
    static Ref<playload> create() { return std::make_shared<playload>(); }

    playload();
    ~playload() override;

    void setPlayer(PlayerClass* state) override;
    // loadBattle or unloadBattle. It starts the work.
    void setType(int type);

private:
    void doStep(int step) override;
    void stepLoading(int step);
    void stepRemoving(int step);

    bool entering = false;
};

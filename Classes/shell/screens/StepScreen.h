#pragma once

#include "shell/screens/GameLayer.h"
#include "shell/ui/RuneClass.h"

// A screen that does its work in twelve steps, with a progress bar that grows by an eleventh between two of them.
class StepScreen : public GameLayer {
protected:
    static constexpr int lastStep = 11;

    // Adds the bar and runs step 0 at once.
    void beginSteps();
    virtual void doStep(int step) = 0;

private:
    void stepLoading(int step);

    RuneClass* bar = nullptr;
};

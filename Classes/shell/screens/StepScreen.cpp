/*
 * Runs doStep for each step from 0 to lastStep, starting the next one when the bar has finished
 * growing.
 */
#include "shell/screens/StepScreen.h"

void StepScreen::beginSteps() {
    bar = addChild(RuneClass::create({"logoload1.png", "logoload2.png", "logoload3.png", {513, 20}}, {400, 100}), 1500);
    bar->setMax(100);
    bar->setEmpty();
    stepLoading(0);
}

void StepScreen::stepLoading(int step) {
    logLine("--------step cache----------- {}", step);
    doStep(step);
    if (step < lastStep)
        bar->growTo(static_cast<float>(step + 1) / lastStep, 0.3f, [this, step] { stepLoading(step + 1); });
}

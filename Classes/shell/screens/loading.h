#pragma once

#include "shell/screens/StepScreen.h"

// The first screen: it fills the caches, reads the saved game and hands over to the title screen.
class loading : public StepScreen {
public:
    static Ref<loading> create() { return std::make_shared<loading>(); }

    loading();
    ~loading() override;

    void setPlayer(PlayerClass* state) override;

private:
    void doStep(int step) override;
    void iniAni(int group);
    void iniPlayer();
    void updatefinish();

    Node* container = nullptr;
};

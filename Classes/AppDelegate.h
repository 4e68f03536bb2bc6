#pragma once

#include "engine/Engine.h"

// The application shell: what the platform starts, and tells when the game is out of sight.
class AppDelegate : public engine::Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

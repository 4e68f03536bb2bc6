#pragma once

#include "desktop/GlDisplay.h"
#include "desktop/Letterbox.h"

namespace desktop {

// The game's window on the desktop. It appears when the game opens its view.
class Window : public GlDisplay {
public:
    explicit Window(std::string iconFile) : iconPath(std::move(iconFile)) {}
    ~Window() override;

    engine::Size openView(const std::string& name, const engine::ContextAttributes& attributes) override;
    // Shows the scene of the current engine.
    void present();

    // In the units of mouse events, which on a HiDPI screen are larger than pixels.
    engine::Size size() const;
    Letterbox letterbox() const;

private:
    std::string iconPath;
};

} // namespace desktop

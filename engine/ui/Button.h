#pragma once

#include "engine/render/Frame.h"
#include "engine/ui/Control.h"

#include <string_view>

namespace engine {

// A menu item made of pictures, as large as its normal one. It fires when a touch that began on it ends on it.
// Without a selected picture it darkens while held; without a disabled one it looks normal while disabled.
class Button : public Control {
public:
    using Callback = std::function<void()>;

    static Ref<Button> create(std::string_view normalFrame, Vec2 position, Callback callback);

    void setNormalFrame(std::string_view name);
    void setSelectedFrame(std::string_view name);
    void setDisabledFrame(std::string_view name);
    void setCallback(Callback newCallback) { callback = std::move(newCallback); }
    // Of the picture that it shows now.
    std::string_view frameName() const;

    bool takesTouches() const override;
    void beginTouch(Vec2 point) override;
    void moveTouch(Vec2 point) override;
    void endTouch(Vec2 point) override;
    void cancelTouch() override;

protected:
    void draw(DrawList& list, const Transform& toView, float alpha) const override;

private:
    const Frame* shownFrame() const;

    Ref<const Frame> normal;
    Ref<const Frame> selected;
    Ref<const Frame> disabled;
    Callback callback;
    bool held = false;
    bool pressed = false; // held, with the finger still over it
};

// A group of buttons that is frozen and freed as one. The buttons keep their own states, and their looks.
class Menu : public Node {
public:
    static Ref<Menu> create() { return std::make_shared<Menu>(); }

    Menu();

    bool isEnabled() const { return enabled; }
    void setEnabled(bool flag);

private:
    bool enabled = true;
};

} // namespace engine

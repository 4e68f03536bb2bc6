/*
 * Sets up a picture button in one call, but leaves it disabled, so the owner still has to enable
 * it.
 */
#include "shell/ui/ControlObject.h"

void ControlObject::setPro(int newTag, std::string_view normalFrame, std::string_view selectedFrame,
                           std::function<void(ControlObject&)> onPress, Vec2 position) {
    setTag(newTag);
    setNormalFrame(normalFrame);
    if (!selectedFrame.empty())
        setSelectedFrame(selectedFrame);
    // An empty function is not wrapped, because calling it on a press would throw.
    if (onPress)
        setCallback([this, onPress = std::move(onPress)] { onPress(*this); });
    setPosition(position);
}

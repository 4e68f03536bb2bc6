#pragma once

#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

// A picture from the frame cache. It is as large as its frame until it is given a size, which only moves its anchor
// and its box: the picture is never stretched, but stands in the middle.
class Sprite : public Node {
public:
    static Ref<Sprite> create(std::string_view frameName, Vec2 position = {});

    void setFrame(std::string_view name);
    // Empty when it shows nothing.
    std::string_view frameName() const { return frame ? frame->name : std::string_view(); }
    void setSize(Size newSize) override;

protected:
    void draw(DrawList& list, const Transform& toView, float alpha) const override;

private:
    Ref<const Frame> frame;
    bool hasOwnSize = false;
};

} // namespace engine

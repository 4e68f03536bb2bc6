#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

// An image that a display can draw. The display's own subclass holds the pixels.
struct Texture {
    virtual ~Texture() = default;

    int width = 0;
    int height = 0;
};

// Bits per pixel of the surface to draw on.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

// The platform's window and graphics card, as far as the scene needs to know them.
class Display {
public:
    virtual ~Display() = default;

    // Gives the view's size in points, which never changes; a window of another size shows the view scaled.
    virtual Size openView(const std::string& name, const ContextAttributes& attributes) = 0;
    // Null when the file is no PNG image.
    virtual Ref<Texture> loadTexture(const std::string& path) = 0;
};

// Lets the scene run with no window: its textures have a size and no pixels.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Size viewSize) : size(viewSize) {}

    Size openView(const std::string&, const ContextAttributes&) override { return size; }
    Ref<Texture> loadTexture(const std::string& path) override;

private:
    Size size;
};

} // namespace engine

#pragma once

#include "bake/Image.h"

#include <pugixml.hpp>

#include <vector>

namespace bake {

/// Many images packed into one, as small as it can be made.
struct Atlas {
    explicit Atlas(const std::vector<const Image*>& images);

    /// Gives a <frame> or <glyph> the pixel rectangle of one of the images.
    void describe(size_t index, pugi::xml_node element) const;

    Image image;
    std::vector<PixelRect> places;
};

} // namespace bake

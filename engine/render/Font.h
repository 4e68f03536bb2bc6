#pragma once

#include "engine/render/Frame.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class TextAlign { Left, Centre };

// Glyphs placed in a box whose bottom left corner is (0, 0).
struct TextLayout {
    std::vector<Patch> glyphs;
    Size size;
};

// A bitmap font. A letter that it lacks is shown as the replacement mark.
struct Font {
    struct Glyph {
        Patch patch; // from the pen, which moves along the bottom of the line
        float advance = 0;
    };

    static constexpr std::uint64_t pair(char32_t first, char32_t second) { return std::uint64_t{first} << 32 | second; }

    float widthOf(std::u32string_view line) const;
    // Lines end at '\n' and, given a `lineWidth` above 0, wrap at blanks, though not at one after a number; a word
    // that is longer than a line is split.
    TextLayout layOut(std::u32string_view text, float lineWidth, TextAlign align) const;

    Ref<Texture> texture;
    float lineHeight = 0;
    float sheen = 0; // the share of the letters' own white that shows through any tint
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kerning;
};

} // namespace engine

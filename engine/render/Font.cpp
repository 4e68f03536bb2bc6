#include "engine/render/Font.h"

#include "engine/base/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

// Follows a line letter by letter.
class Pen {
public:
    explicit Pen(const Font& typeface) : font(typeface) {}

    // Moves past the letter and gives its glyph's patch, measured from the start of the line.
    Patch write(char32_t letter) {
        auto glyph = font.glyphs.find(letter);
        if (glyph == font.glyphs.end())
            glyph = font.glyphs.find(utf8::replacementMark);
        if (glyph == font.glyphs.end())
            return {};

        if (const auto kern = font.kerning.find(Font::pair(previous, letter)); kern != font.kerning.end())
            x += kern->second;
        const Patch patch{glyph->second.patch.place.moved({x, 0}), glyph->second.patch.source};
        x += glyph->second.advance;
        previous = letter;
        return patch;
    }

    float x = 0;

private:
    const Font& font;
    char32_t previous = 0;
};

bool isDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

// Digits, grouped or split by single marks between them ("1,500", "2.5"), with a sign before them or a unit or percent
// sign after: "45", "+15", "-20%", "×2", "3s". A number with a stop or comma after it ends a clause, not a count.
bool isNumber(std::u32string_view word) {
    if (word.starts_with(U'+') || word.starts_with(U'-') || word.starts_with(U'×'))
        word.remove_prefix(1);
    const auto isLetter = [](char32_t letter) {
        return (letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z');
    };
    if (word.ends_with(U'%'))
        word.remove_suffix(1);
    else
        while (!word.empty() && isLetter(word.back()))
            word.remove_suffix(1);
    if (word.empty() || !isDigit(word.front()) || !isDigit(word.back()))
        return false;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        const bool mark = (word[i] == U',' || word[i] == U'.') && isDigit(word[i - 1]) && isDigit(word[i + 1]);
        if (!isDigit(word[i]) && !mark)
            return false;
    }
    return true;
}

// A number keeps to the word after it, which is what it counts: "45 seconds", "40% more damage", "1 more item".
bool followsNumber(std::u32string_view text, std::size_t blank) {
    const std::size_t start = text.find_last_of(U" \n", blank - 1) + 1;
    return isNumber(text.substr(start, blank - start));
}

// How many letters of the text belong on its first line. A line that has no room for a number and its word together
// breaks between them all the same, rather than inside a word.
std::size_t firstLineLength(const Font& font, std::u32string_view text, float lineWidth) {
    Pen pen(font);
    std::size_t lastBlank = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n')
            return i;
        if (text[i] == U' ' && i > 0) {
            lastBlank = i;
            if (!followsNumber(text, i))
                lastBreak = i;
        }
        pen.write(text[i]);
        if (lineWidth > 0 && pen.x > lineWidth && i > 0)
            return lastBreak > 0 ? lastBreak : lastBlank > 0 ? lastBlank : i;
    }
    return text.size();
}

} // namespace

float Font::widthOf(std::u32string_view line) const {
    Pen pen(*this);
    for (const char32_t letter : line)
        pen.write(letter);
    return pen.x;
}

TextLayout Font::layOut(std::u32string_view text, float lineWidth, TextAlign align) const {
    TextLayout layout;
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, firstLineLength(*this, text, lineWidth)));
        layout.size.width = std::max(layout.size.width, widthOf(lines.back()));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(U' ') || text.starts_with(U'\n'))
            text.remove_prefix(1);
    }
    layout.size.height = lineHeight * static_cast<float>(lines.size());

    float y = layout.size.height;
    for (const std::u32string_view line : lines) {
        y -= lineHeight;
        const float indent = align == TextAlign::Centre ? (layout.size.width - widthOf(line)) / 2 : 0;
        Pen pen(*this);
        for (const char32_t letter : line) {
            const Patch glyph = pen.write(letter);
            if (letter != U' ' && !glyph.place.empty())
                layout.glyphs.push_back({glyph.place.moved({indent, y}), glyph.source});
        }
    }
    return layout;
}

} // namespace engine

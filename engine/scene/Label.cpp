/*
 * Lays the text out again whenever its words, wrap width or room change, and updates the node's
 * size at once. The glyphs are kept at the font's own size beside one shrink factor, which draw()
 * applies to them all. Without a font, nothing is laid out or drawn.
 */
#include "engine/scene/Label.h"

#include "engine/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

Color towardsWhite(Color color, float share) {
    const auto lift = [share](std::uint8_t level) {
        // Level 55 at share 0.5 becomes 155; 255 stays as it is.
        return static_cast<std::uint8_t>(level + static_cast<float>(255 - level) * share);
    };
    return {lift(color.r), lift(color.g), lift(color.b)};
}

} // namespace

Ref<Label> Label::create(std::string_view text, std::string_view fontName) {
    auto label = std::make_shared<Label>();
    label->font = assets().font(fontName);
    label->setText(text);
    return label;
}

void Label::setText(std::string_view newText) {
    if (newText != words) {
        words = newText;
        layOut();
    }
}

void Label::setLineWidth(float width, TextAlign alignment) {
    lineWidth = width;
    align = alignment;
    layOut();
}

void Label::setRoom(Size limit) {
    room = limit;
    layOut();
}

void Label::layOut() {
    if (!font)
        return;
    const std::u32string letters = utf8::decode(words);
    shrink = 1;
    layout = font->layOut(letters, lineWidth, align);

    // Smaller letters fit more to a line, so a text that is too tall is wrapped anew at each size that is tried.
    constexpr float smallest = 0.5f;
    // At shrink 0.8 a line width of 200 wraps at 250, which is 200 again once shrunk. The last
    // step can end just below the smallest size, and the text may still be too tall then.
    while (room.height > 0 && layout.size.height * shrink > room.height && shrink > smallest) {
        shrink -= 0.04f;
        layout = font->layOut(letters, lineWidth / shrink, align);
    }
    // Width is fitted without wrapping anew and has no lower limit: 300 in a room of 150 gives
    // 0.5.
    if (room.width > 0 && layout.size.width * shrink > room.width)
        shrink = room.width / layout.size.width;
    setSize({layout.size.width * shrink, layout.size.height * shrink});
}

void Label::draw(DrawList& list, const Transform& toView, float alpha) const {
    if (!font)
        return;
    const Color tint = towardsWhite(color(), font->sheen);
    const Transform shrunk = toView * Transform::place({}, {shrink, shrink}, 0, {});
    for (const Patch& glyph : layout.glyphs)
        list.add(*font->texture, glyph, shrunk, {tint, alpha});
}

} // namespace engine

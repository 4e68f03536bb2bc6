/*
 * Keeps a line of text as decoded letters with a caret counted in letters, and edits, scrolls and
 * draws it. Typed and deleted letters pass through replaceAroundCaret, which composes the result
 * and places the caret. What an input method is still putting together waits in composition, shown
 * at the caret, until insert clears it. Edits and caret moves finish with showCaret, which scrolls
 * the caret into view and restarts its blinking.
 */
#include "engine/ui/EditBox.h"

#include "engine/Engine.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float margin = 12;
constexpr Color hintColor{130, 112, 92};

// Drops control characters, line breaks among them, so a paste of two lines comes out as one: "a",
// newline, "b" gives "ab".
std::u32string printable(std::string_view text) {
    std::u32string letters = utf8::decode(text);
    std::erase_if(letters,
                  [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0) || c == 0xFFFE || c == 0xFFFF; });
    return letters;
}

} // namespace

Ref<EditBox> EditBox::create(Size size, std::string_view backFrame, std::string_view fontName) {
    auto box = std::make_shared<EditBox>();
    box->setSize(size);
    box->back = assets().frame(backFrame);
    box->font = assets().font(fontName);
    return box;
}

std::string EditBox::text() const {
    return utf8::encode(letters);
}

void EditBox::setText(std::string_view text) {
    letters.clear();
    caret = 0;
    insert(text);
}

void EditBox::beginEditing() {
    editing = true;
    caret = letters.size();
    showCaret();
}

void EditBox::endEditing() {
    // What the player saw in the box when leaving it is what they meant to enter.
    insert(utf8::encode(composition));
    editing = false;
}

void EditBox::insert(std::string_view text) {
    composition.clear();
    // The joined strings are temporaries that live until the call returns, so the views of them
    // hold while letters is overwritten.
    replaceAroundCaret(letters.substr(0, caret) + printable(text), letters.substr(caret));
    showCaret();
}

void EditBox::setComposition(std::string_view text) {
    // Replaces the whole composition each time; letters and caret stay as they were.
    composition = utf8::composed(printable(text));
    showCaret();
}

void EditBox::pressKey(Key key) {
    const bool atStart = caret == 0;
    if (key == Key::Left && !atStart)
        --caret;
    else if (key == Key::Right && caret < letters.size())
        ++caret;
    else if (key == Key::Home)
        caret = 0;
    else if (key == Key::End)
        caret = letters.size();
    else if (key == Key::Backspace && !atStart)
        replaceAroundCaret(letters.substr(0, caret - 1), letters.substr(caret));
    else if (key == Key::Delete && caret < letters.size())
        replaceAroundCaret(letters.substr(0, caret), letters.substr(caret + 1));
    else if (key == Key::Enter || key == Key::Back)
        endEditing();
    showCaret();
}

void EditBox::beginTouch(Vec2 point) {
    // Taken first, because endEditing may insert the composition and change scrolled, while the
    // player aimed at the text as it stood.
    const float x = toView().undo(point).x - margin + scrolled;
    endEditing();
    editing = true;
    caret = 0;
    // Stops at the first letter whose middle lies right of the touch. With letters 10 wide and x
    // at 14, the first middle is 5 and the second 15, so the caret lands at 1. Without a font it
    // stays at 0.
    for (float left = 0; font && caret < letters.size(); ++caret) {
        const float width = font->widthOf({&letters[caret], 1});
        if (x < left + width / 2)
            break;
        left += width;
    }
    showCaret();
}

// The text is kept composed, one character to a letter with its marks, whether the marks came with the letter, in
// the same paste or one by one after it. The caret stays after what came before it.
void EditBox::replaceAroundCaret(std::u32string_view before, std::u32string_view after) {
    // Composing the front part by itself tells where the caret belongs: an "e" and a separate
    // acute accent become one letter, so the caret goes to 1 and not 2.
    const std::u32string composedBefore = utf8::composed(before);
    letters = utf8::composed(composedBefore + std::u32string(after));
    caret = std::min(composedBefore.size(), letters.size());
}

// A composition that begins with a mark already shows on the letter before it.
std::u32string EditBox::shownBeforeCaret() const {
    const std::u32string typed = letters.substr(0, caret);
    return composition.empty() ? typed : utf8::composed(typed + composition);
}

float EditBox::caretX() const {
    return font ? font->widthOf(shownBeforeCaret()) : 0;
}

void EditBox::showCaret() {
    const float x = caretX();
    const float room = size().width - 2 * margin;
    const float overhang = font ? font->widthOf(shownBeforeCaret() + letters.substr(caret)) - room : 0;
    // Moves the text no further than needed. With room 100, text 250 wide and the caret at 180, an
    // unscrolled box goes to 80, which puts the caret at the right edge. If the caret then jumps
    // to 0, the bound x brings the offset back to 0. The bound overhang leaves no gap after the
    // end of a long text, and the outer maximum keeps a text that fits at 0.
    scrolled = std::max(std::min({std::max(scrolled, x - room), x, overhang}), 0.0f);
    blinkTime = 0;
}

void EditBox::draw(DrawList& list, const Transform& toView, float alpha) const {
    if (back)
        drawBack(list, toView, alpha);
    if (!font)
        return;
    const Paint ink{color(), alpha};
    const float caretWidth = font->widthOf(U"|");
    // Half a caret wider than the text area on both sides, so that a caret at either edge is not
    // cut in two.
    list.pushClip(
        toView.apply(Rect{margin - caretWidth / 2, 0, size().width - margin + caretWidth / 2, size().height}));
    if (letters.empty() && composition.empty())
        drawText(list, toView, utf8::decode(hint), 0, {hintColor, alpha});
    drawText(list, toView, shownBeforeCaret() + letters.substr(caret), 0, ink);
    // Lit in the first half of each second's worth of steps. As showCaret resets blinkTime, the
    // caret is visible right after a key or a touch.
    if (editing && blinkTime % stepsPerSecond < stepsPerSecond / 2)
        drawText(list, toView, U"|", caretX() - caretWidth / 2, ink);
    list.popClip();
}

// The corners keep their size, a third of the picture each way; the edges and the middle stretch.
void EditBox::drawBack(DrawList& list, const Transform& toView, float alpha) const {
    const Size corner{back->size.width / 3, back->size.height / 3};
    // Four cuts bound three slices: a picture 30 wide on a box 200 wide gives 0, 10, 190 and 200,
    // while u cuts the picture itself at even thirds.
    const std::array xs{0.0f, corner.width, size().width - corner.width, size().width};
    const std::array ys{0.0f, corner.height, size().height - corner.height, size().height};
    const Rect& source = back->patch.source;
    const auto u = [&source](std::size_t i) { return mix(source.left, source.right, static_cast<float>(i) / 3); };
    const auto v = [&source](std::size_t i) { return mix(source.bottom, source.top, static_cast<float>(i) / 3); };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Patch slice{{xs[column], ys[row], xs[column + 1], ys[row + 1]},
                              {u(column), v(row), u(column + 1), v(row + 1)}};
            list.add(*back->texture, slice, toView, {{}, alpha});
        }
    }
}

void EditBox::drawText(DrawList& list, const Transform& toView, std::u32string_view text, float x, Paint paint) const {
    // Subtracting scrolled shifts a long text to the left under the clip that draw has pushed.
    const Vec2 start{margin - scrolled + x, (size().height - font->lineHeight) / 2};
    for (const Patch& glyph : font->layOut(text, 0, TextAlign::Left).glyphs)
        list.add(*font->texture, {glyph.place.moved(start), glyph.source}, toView, paint);
}

} // namespace engine

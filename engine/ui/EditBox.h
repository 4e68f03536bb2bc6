#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {

// One line of text to type into, on a nine-slice back. A touch starts the editing; Enter, or a touch elsewhere,
// ends it. The text has the node's colour.
class EditBox : public Control {
public:
    static Ref<EditBox> create(Size size, std::string_view backFrame, std::string_view fontName);

    std::string text() const;
    void setText(std::string_view text);
    const std::string& placeholder() const { return hint; }
    void setPlaceholder(std::string_view text) { hint = text; }

    bool isEditing() const { return editing; }
    void beginEditing();
    void endEditing();
    // Typed or pasted text goes in at the caret, without its control characters, and composed with the letter before
    // it: a mark that comes after its letter joins it.
    void insert(std::string_view text);
    // What an input method has put together so far. It shows at the caret but is not part of the text yet.
    void setComposition(std::string_view text);
    void pressKey(Key key);

    void beginTouch(Vec2 point) override;
    void cancelTouch() override { endEditing(); }

protected:
    bool isAnimating() const override { return editing; }
    void animate() override { ++blinkTime; }
    void draw(DrawList& list, const Transform& toView, float alpha) const override;

private:
    void replaceAroundCaret(std::u32string_view before, std::u32string_view after);
    std::u32string shownBeforeCaret() const;
    float caretX() const;
    void showCaret();
    void drawBack(DrawList& list, const Transform& toView, float alpha) const;
    void drawText(DrawList& list, const Transform& toView, std::u32string_view text, float x, Paint paint) const;

    Ref<const Frame> back;
    Ref<const Font> font;
    std::u32string letters;
    std::u32string composition;
    std::string hint;
    std::size_t caret = 0;
    float scrolled = 0; // how much of a long text has moved out to the left
    bool editing = false;
    int blinkTime = 0;
};

} // namespace engine

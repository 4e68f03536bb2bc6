#pragma once

#include "engine/render/Font.h"
#include "engine/scene/Node.h"

namespace engine {

// UTF-8 text in a bitmap font, tinted by the node's colour. Its size is that of its text, as soon as that is set.
class Label : public Node {
public:
    static Ref<Label> create(std::string_view text, std::string_view fontName);

    const std::string& text() const { return words; }
    void setText(std::string_view newText);
    // Wraps the text at this width, which is measured before the label's scale.
    void setLineWidth(float width, TextAlign alignment = TextAlign::Left);
    // A text that is larger than this, before the label's scale, shrinks until it fits. 0 sets no limit.
    void setRoom(Size limit);

protected:
    void draw(DrawList& list, const Transform& toView, float alpha) const override;

private:
    void layOut();

    Ref<const Font> font;
    std::string words;
    float lineWidth = 0;
    TextAlign align = TextAlign::Left;
    Size room;
    float shrink = 1;
    TextLayout layout;
};

} // namespace engine

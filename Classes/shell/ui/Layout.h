// The words that screens are laid out in. Each puts one thing on a parent and gives it back, borrowed:
//
//     addLabel(*form, hero.name, {350, 385}, {.edge = Edge::Left, .color = qualityColor(hero.star)});
#pragma once

#include "shell/ui/Prelude.h"

namespace fonts {
inline constexpr std::string_view text = "font_inapp_button.fnt";
inline constexpr std::string_view numbers = "fnt_font_white_33.fnt";
inline constexpr std::string_view typing = "arial.fnt";
} // namespace fonts

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color grey{120, 120, 120};
inline constexpr Color green{0, 255, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color magenta{255, 0, 255};
inline constexpr Color amber{255, 186, 0};
} // namespace colors

// The colour of a name, by quality grade.
Color qualityColor(int star);
constexpr Color greenIf(bool good) {
    return good ? colors::green : colors::red;
}

// numbered("heroicon", 3) is "heroicon3.png".
std::string numbered(std::string_view stem, int number, std::string_view ending = "");

// The edge of a label that stays at its position, whatever its text becomes.
enum class Edge { Left, Centre, Right };

struct LabelStyle {
    std::string_view font = fonts::text;
    float scale = 0.8f;
    Edge edge = Edge::Centre;
    Color color = colors::white;
    int z = 100;
    int tag = Node::noTag;
    float lineWidth = 0; // wraps at this width before scaling; the lines are centred if the label is
    Size room;           // a text that would be larger than this on screen shrinks to fit; 0 sets no limit
};

// One of the lines that a form lists down its left side.
constexpr LabelStyle formLine(int tag, Color color = colors::white) {
    return {.edge = Edge::Left, .color = color, .z = 5, .tag = tag};
}

struct PictureStyle {
    float scale = 1;
    int z = 0;
    int tag = Node::noTag;
};

Label* addLabel(Node& parent, std::string_view text, Vec2 position, const LabelStyle& style = {});
Sprite* addPicture(Node& parent, std::string_view frame, Vec2 position, const PictureStyle& style = {});

// Where the layers of the view from the citadel stand in it. The title scrolls the land apart from the rest.
namespace landscape {
inline constexpr Vec2 sky{400, 338};
inline constexpr Vec2 sun{566, 352};
inline constexpr Vec2 land = screenCentre;
inline constexpr Vec2 herd{120, 195};
} // namespace landscape

// The view from the citadel, whole, the backdrop of the hub and the loading screens: its layers, back to front, in
// one holder of the design space's size, placed, stacked and tagged as a picture would be. Built of the title's
// layers, the landscape stands once in the sheet.
Node* addLandscape(Node& parent, Vec2 position, const PictureStyle& style = {});

// Stretches a "mvcountplate.png" under a number that has to be read over a picture. An empty label hides it.
void fitPlate(Sprite& plate, const Label& number);
// A number that never changes, on its plate. The position is that of its right end.
void addCount(Node& parent, std::string_view text, Vec2 position, int z, int tag = Node::noTag);

inline constexpr int captionTag = 10;

// The game's ordinary button, with its caption.
Button* addCaptionButton(Menu& buttons, std::string_view caption, Vec2 position, Button::Callback callback);
Label* addCaption(Button& button, std::string_view caption, int z = 0, int tag = captionTag);
Label& captionOf(const Button& button);
// Gives its letters the full size of the font.
void enlargeCaption(Button& button);
// Makes a captioned button smaller, but not its letters.
void makeCompact(Button& button);

// For a form over a popup that stays live: takes the touches that would press whatever the form hides.
void addShield(Node& form, Button::Callback onTap = {});

// Grows a node from nothing, a little too far and back.
void popIn(Node& node, float seconds = 0.3f);
// Turns a node for ever.
void spin(Node& node);

struct IconStyle {
    // The icons sit a little lower than the middle of a line of text, which has room for tone marks on top.
    Vec2 gap{20, -5};
    int z = 5;
    int tag = Node::noTag;
};

// A label with an icon that keeps its distance from the end of the text: "Cost: 1400 (coin)".
class AmountLine {
public:
    AmountLine() = default;
    AmountLine(Node& parent, std::string_view text, std::string_view iconFrame, Vec2 position,
               const LabelStyle& style = {}, const IconStyle& iconStyle = {});

    // An empty text hides the icon too.
    void setText(std::string_view text);
    void setColor(Color color) { label->setColor(color); }
    void setIcon(std::string_view frame) { icon->setFrame(frame); }

private:
    Label* label = nullptr;
    Sprite* icon = nullptr;
    Vec2 gap;
};

namespace icons {
inline constexpr std::string_view money = "mvmoney.png";
inline constexpr std::string_view gold = "mvgold.png";
constexpr std::string_view currency(bool isMoney) {
    return isMoney ? money : gold;
}
} // namespace icons

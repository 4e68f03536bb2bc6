/*
 * Places labels, pictures, buttons and simple animations on a parent node that keeps them, so the
 * pointers given back are borrowed. The larger helpers are built from addLabel and addPicture, and
 * the caption helpers find their label again by captionTag. AmountLine and fitPlate place one node
 * by the measured box of a label, so they have to run again when its text changes.
 */
#include "shell/ui/Layout.h"

namespace {
constexpr Size captionRoom{98, 0};
}

// Grades outside 2 to 6, 1 among them, are grey.
Color qualityColor(int star) {
    switch (star) {
    case 2:
        return colors::green;
    case 3:
        return {0, 120, 255};
    case 4:
        return colors::magenta;
    case 5:
        return {255, 180, 0};
    case 6:
        return {255, 78, 0};
    default:
        return colors::grey;
    }
}

std::string numbered(std::string_view stem, int number, std::string_view ending) {
    return fmt::format("{}{}{}.png", stem, number, ending);
}

Label* addLabel(Node& parent, std::string_view text, Vec2 position, const LabelStyle& style) {
    Label* label = parent.addChild(Label::create({}, style.font), style.z, style.tag);
    const bool centred = style.edge == Edge::Centre;
    // The anchor is what holds an edge still: x is 0 for left, 0.5 for centre and 1 for right, and
    // y stays at the middle.
    label->setAnchor({centred ? 0.5f : style.edge == Edge::Left ? 0.0f : 1.0f, 0.5f});
    label->setPosition(position);
    label->setScale(style.scale);
    label->setColor(style.color);
    label->setLineWidth(style.lineWidth, centred ? engine::TextAlign::Centre : engine::TextAlign::Left);
    // The room is given in size after scaling, so it is divided by the scale: 64 at scale 0.5
    // becomes 128 in the label's own units. The scale must therefore not be 0.
    label->setRoom({style.room.width / style.scale, style.room.height / style.scale});
    label->setText(text);
    return label;
}

Sprite* addPicture(Node& parent, std::string_view frame, Vec2 position, const PictureStyle& style) {
    Sprite* picture = parent.addChild(Sprite::create(frame, position), style.z, style.tag);
    picture->setScale(style.scale);
    return picture;
}

Node* addLandscape(Node& parent, Vec2 position, const PictureStyle& style) {
    Node* view = parent.addChild(Node::create(), style.z, style.tag);
    view->setSize(designSize);
    view->setPosition(position);
    view->setScale(style.scale);
    addPicture(*view, "doorsky.png", landscape::sky);
    addPicture(*view, "doorsun.png", landscape::sun);
    addPicture(*view, "doorland.png", landscape::land);
    addPicture(*view, "doorherd.png", landscape::herd);
    return view;
}

void fitPlate(Sprite& plate, const Label& number) {
    // A number from x = 100 to 140 puts the plate's centre at 120 and stretches it to 40 + 5 = 45,
    // which leaves a small margin at both ends.
    const auto box = number.boundingBox();
    plate.setPosition({(box.left + box.right) / 2, number.position().y});
    plate.setScale({(box.right - box.left + 5) / plate.size().width, 1});
    plate.setVisible(!number.text().empty());
}

void addCount(Node& parent, std::string_view text, Vec2 position, int z, int tag) {
    Sprite* plate = addPicture(parent, "mvcountplate.png", position, {.z = z});
    fitPlate(
        *plate,
        *addLabel(parent, text, position,
                  {.font = fonts::numbers, .scale = 0.5f, .edge = Edge::Right, .z = z, .tag = tag, .room = {64, 0}}));
}

Button* addCaptionButton(Menu& buttons, std::string_view caption, Vec2 position, Button::Callback callback) {
    Button* button = buttons.addChild(Button::create("btsmall.png", position, std::move(callback)));
    button->setDisabledFrame("btsmall_dis.png");
    addCaption(*button, caption);
    return button;
}

Label* addCaption(Button& button, std::string_view caption, int z, int tag) {
    return addLabel(button, caption, {60, 33}, {.z = z, .tag = tag, .room = captionRoom});
}

Label& captionOf(const Button& button) {
    // The caption must have been added under captionTag; the one that AppObject::addButton makes
    // has tag 55 and is not found here.
    return *button.childByTag<Label>(captionTag);
}

void enlargeCaption(Button& button) {
    captionOf(button).setScale(1);
    // addCaption stored the room as 98 / 0.8 = 122.5. At scale 1 it has to be 98 again, or a long
    // caption could grow wider on the button than before.
    captionOf(button).setRoom(captionRoom);
}

void makeCompact(Button& button) {
    button.setScale(0.8f);
    // The caption goes from 0.8 to 1 inside a button at 0.8, so its letters come out at 0.8 as
    // before.
    enlargeCaption(button);
}

void addShield(Node& form, Button::Callback onTap) {
    Button* shield = form.addChild(std::make_shared<Button>());
    // The form's size is copied once, so it has to be set before the shield is added.
    shield->setSize(form.size());
    shield->setPosition(form.size().centre());
    shield->setCallback(std::move(onTap));
}

void popIn(Node& node, float seconds) {
    // Ends whatever still runs on the node, an earlier popIn or a spin included, so that two
    // actions do not both drive its scale.
    node.stopActions();
    node.setScale(0);
    // It ends at scale 1, whatever scale the node had before.
    node.run({scaleTo(seconds, 1.3f), scaleTo(0.1f, 1)});
}

void spin(Node& node) {
    // A quarter turn in 0.8 seconds makes a full turn every 3.2 seconds.
    node.repeat({turnBy(0.8f, 90)});
}

AmountLine::AmountLine(Node& parent, std::string_view text, std::string_view iconFrame, Vec2 position,
                       const LabelStyle& style, const IconStyle& iconStyle)
    : label(addLabel(parent, {}, position, style)),
      icon(addPicture(parent, iconFrame, {}, {.scale = 0.5f, .z = iconStyle.z, .tag = iconStyle.tag})),
      gap(iconStyle.gap) {
    // The label and icon were added without text or place; this call fills in both and settles
    // whether the icon shows.
    setText(text);
}

void AmountLine::setText(std::string_view text) {
    label->setText(text);
    // Measured after the text is set, since the right end moves with it: an end at x = 200 with
    // the usual gap of 20 puts the icon at 220.
    icon->setPosition(Vec2{label->boundingBox().right, label->position().y} + gap);
    icon->setVisible(!text.empty());
}

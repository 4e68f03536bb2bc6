/*
 * Builds a close-up of one item over a full-screen mask, with an optional button to move it. The
 * delegate supplies the texts and receives the move and the wish to close, so setDelegate has to
 * come before setItem.
 */
#include "hub/ItemOpenView.h"

#include "shell/ui/Popup.h"
#include "shell/ui/Slot.h"

ItemOpenView::~ItemOpenView() {
    logLine("{}", farewells::view);
}

void ItemOpenView::setItem(const ItemObjectOpen& item, ItemMove move) {
    addPicture(*this, "bgmask.png", screenCentre, {.z = -5, .tag = 0});
    Sprite& form = *addPicture(*this, forms::plain.frame, screenCentre, {.z = 5, .tag = Popup::formTag});
    logLine("---itv 1---");
    addShield(form, [this] { delegate->closeItemOpen(); });

    addItemPortrait(form, item, {70, 360});
    addLabel(form, item.name, {115, 362},
             {.scale = 1, .edge = Edge::Left, .color = qualityColor(item.star), .z = 5, .tag = 1, .room = {265, 0}});
    addAppItem(form, item);

    // With None there is no button. Otherwise the direction travels as the integer that goes with
    // Command::ItemView.
    if (move != ItemMove::None) {
        const Text caption = move == ItemMove::IntoBattle ? Text::TakeToBattle : Text::ReturnToBag;
        addCaptionButton(*form.addChild(Menu::create(), 5, 22), delegate->getText(caption), {207.5f, 40},
                         [this, move] { delegate->actionDelegate(Command::ItemView, static_cast<int>(move)); });
    }
    setTouchEnabled(true);
}

void ItemOpenView::addAppItem(Node& form, const ItemObjectOpen& item) {
    Label* description =
        addLabel(form, item.des, {35, 315}, {.scale = 1, .edge = Edge::Left, .z = 5, .tag = 2, .lineWidth = 345});
    // Anchored at its top left, the text grows downwards from y 315. The line below subtracts its
    // height: a description 60 high puts the count at y 230.
    description->setAnchor({0, 1});
    const std::string& available = delegate->getText(Text::Available);
    addLabel(form, item.count > 0 ? fmt::format("{}: {}", available, item.count) : available,
             {35, 290 - description->size().height}, {.scale = 1, .edge = Edge::Left, .z = 5, .tag = 2});
}

void ItemOpenView::onTouchesEnded(const engine::Touch&) {
    // Touches go off first, so that a second one cannot ask for the closing again.
    setTouchEnabled(false);
    delegate->closeItemOpen();
}

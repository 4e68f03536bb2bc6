/*
 * Builds slots inside a menu and switches them between filled, empty and locked. addTo() creates
 * the pictures and the caption once; after that the show() overloads for heroes and items turn a
 * record into an id, icon and grade and pass them to the general show(), which clear() uses as
 * well. Two free functions draw similar portraits without a slot.
 */
#include "shell/ui/Slot.h"

Slot* Slot::addTo(Menu& slots, int index, Vec2 position, const SlotStyle& style, Handler handler) {
    constexpr Vec2 middle{30, 30};
    Slot* slot = slots.addChild(std::make_shared<Slot>());
    slot->style = style;
    slot->index = index;
    slot->setPro(index, numbered(style.frame, style.emptyGrade), numbered(style.frame, 0), {}, position);
    // The lambda holds a plain pointer: a Ref inside the slot's own callback would keep the slot
    // alive for good.
    if (handler)
        slot->setCallback([slot, handler = std::move(handler)] { handler(*slot); });
    slot->setScale(style.scale);
    slot->icon = addPicture(*slot, style.emptyIcon, middle, {.z = -5, .tag = 10});
    slot->countPlate = addPicture(*slot, "mvcountplate.png", {}, {.z = 10});
    slot->countPlate->setVisible(false);
    slot->caption = addLabel(*slot, {}, style.countPosition, style.count);
    if (!style.cover.empty()) {
        slot->mark = addPicture(*slot, style.cover, middle, {.z = -2});
        slot->mark->setVisible(false);
    }
    return slot;
}

void Slot::show(int id, std::string_view iconFrame, int grade, std::string_view count) {
    recordId = id;
    setNormalFrame(numbered(style.frame, grade));
    setIcon(iconFrame);
    caption->setText(count);
    fitPlate(*countPlate, *caption);
    // Filling also unlocks and enables, so setLocked(true) has to come after show().
    setLocked(false);
}

void Slot::show(const HeroObjectOpen& hero, std::string_view count) {
    show(hero.id, numbered("heroicon", hero.id), hero.star, count);
}

void Slot::show(const ItemObjectOpen& item, std::string_view count) {
    show(item.id, numbered("itemicon", item.id), item.star, count);
}

void Slot::clear() {
    show(0, style.emptyIcon, style.emptyGrade, {});
    // show() has just enabled the slot through setLocked(false), so this has to come last.
    setEnabled(false);
}

void Slot::setLocked(bool locked) {
    if (mark)
        mark->setVisible(locked);
    setEnabled(!locked);
}

void addHeroPortrait(Node& parent, const HeroObjectOpen* hero, Vec2 position, float scale) {
    addPicture(parent, hero ? numbered("heroicon", hero->id) : "mvitemlock.png", position,
               {.scale = scale, .z = 5, .tag = 44});
    // A vacant place gets the frame of grade 1.
    addPicture(parent, numbered("mvitem", hero ? hero->star : 1), position, {.scale = scale, .z = 10, .tag = 44});
}

void addItemPortrait(Node& parent, const ItemObjectOpen& item, Vec2 position) {
    addPicture(parent, numbered("itemicon", item.id), position, {.z = 5});
    addPicture(parent, numbered("mvitemvong", item.star), position, {.z = 10});
}

#pragma once

#include "shell/state/Records.h"
#include "shell/ui/ControlObject.h"
#include "shell/ui/Layout.h"

struct SlotStyle {
    std::string_view frame = "mvitem"; // with a grade behind it; "mvitemvong" is the round one
    int emptyGrade = 0;
    std::string_view emptyIcon = "mvitemlock.png";
    std::string_view cover; // lies between icon and frame, hidden at first; it is the slot's `mark`
    float scale = 1;
    Vec2 countPosition{55, 12};
    LabelStyle count{.font = fonts::numbers, .scale = 0.52f, .edge = Edge::Right, .tag = 1, .room = {50, 0}};
};

// A place for a hero or an item: its icon in the frame of its grade, with a count. It is enabled while it is filled.
class Slot : public ControlObject {
public:
    using Handler = std::function<void(Slot&)>;

    // Adds an empty slot to the menu. The index is also its tag; the handler may be empty.
    static Slot* addTo(Menu& slots, int index, Vec2 position, const SlotStyle& style, Handler handler = {});

    void show(int id, std::string_view iconFrame, int grade, std::string_view count);
    void show(const HeroObjectOpen& hero, std::string_view count = {});
    void show(const ItemObjectOpen& item, std::string_view count = {});
    void clear();
    // A locked slot shows its cover and cannot be pressed.
    void setLocked(bool locked);

private:
    SlotStyle style;
    Sprite* countPlate = nullptr;
};

// The centre of cell `index` in a grid that is filled row by row, from the top left cell at `first`.
constexpr Vec2 gridPosition(int index, int columns, Vec2 first, Vec2 pitch = {65, 65}) {
    return first + Vec2{pitch.x * static_cast<float>(index % columns), -pitch.y * static_cast<float>(index / columns)};
}

// The same look where there is nothing to press. A missing hero shows as a vacant place.
void addHeroPortrait(Node& parent, const HeroObjectOpen* hero, Vec2 position, float scale = 1);
void addItemPortrait(Node& parent, const ItemObjectOpen& item, Vec2 position);

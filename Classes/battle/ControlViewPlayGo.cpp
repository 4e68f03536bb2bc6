/*
 * Fills a popup with a fixed grid of 24 cells that mirrors a reserve list. setPlayer builds the
 * empty cells and opens the popup, and has to run before openView, which redraws the cells from
 * the reserve it is handed and can be called again as that list changes.
 */
#include "battle/ControlViewPlayGo.h"

namespace {

constexpr int cellCount = 24;
constexpr SlotStyle cellStyle{.emptyIcon = "mvitemunlock.png",
                              .count = {.font = fonts::numbers,
                                        .scale = 0.52f,
                                        .edge = Edge::Right,
                                        .color = colors::magenta,
                                        .z = 110,
                                        .tag = 71,
                                        .room = {44, 0}}};

} // namespace

void ControlViewPlayGo::setPlayer(PlayerClass* state) {
    player = state;
    addCloseButton();
    Menu* grid = addMenu(221);
    for (int i = 0; i < cellCount; ++i)
        cells.push_back(Slot::addTo(*grid, i, gridPosition(i, 6, {45, 300}), cellStyle));
    open();
}

void ControlViewPlayGo::openView(const Reserve& reserve, int kind) {
    if (shownKind != reserveView::closed && shownKind != kind)
        return;
    // The exchange hands back the earlier kind, so the picture is added on the first call and
    // later refreshes don't stack another.
    if (std::exchange(shownKind, kind) != kind)
        addPicture(*form, kind == reserveView::heroes ? "mvreserveheroes.png" : "mvreserveenemies.png", {207.5f, 369});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A shorter reserve must wipe the cells it no longer reaches, or old icons would stay.
        // Entries past the 24th are not shown.
        if (i >= reserve.size()) {
            cells[i]->clear();
            continue;
        }
        const int id = reserve[i].useId;
        cells[i]->show(id, numbered(kind == reserveView::heroes ? "heroicon" : "montericon", id),
                       player->heroes.find(id)->star, std::to_string(reserve[i].cardsLeft()));
    }
}

/*
 * Builds list cells in two steps, first the framed cell, then its button.
 */
#include "economy/Shelf.h"

AppObject& addShelfCell(ListApp& list, std::size_t index, std::size_t columns, int rowId) {
    // Indexes must rise from 0. With four columns, index 5 gives column 1, so the cell joins the
    // last row, centred at x 240.
    const int column = static_cast<int>(index % columns);
    if (column == 0)
        list.addRow();
    AppObject& cell = *list.rows.back()->addChild(AppObject::create());
    cell.rowId = rowId;
    cell.setPro("mvshop1.png", {80 + 160 * column, 88});
    cell.setSize({150, 144});
    cell.setAnchor({0.5f, 0.5f});
    return cell;
}

void addShelfButton(AppObject& cell, ActionDelegate* hub, Command code, Text caption, bool active) {
    cell.buttonActive = active;
    cell.setDelegate(hub, code);
    cell.addButton(caption, {75, 5});
}

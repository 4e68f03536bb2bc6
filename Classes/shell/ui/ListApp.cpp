/*
 * Builds a scrolling list of rows and reports taps on rows and presses of their buttons to the
 * hub, as a command with the row's id. The owner sets the delegate and calls setTable first,
 * because setPro and setEnable use the table; it then fills the rows and calls setPro. Freezing
 * runs down from the table to its rows, their buttons and the cells inside them.
 */
#include "shell/ui/ListApp.h"

#include "shell/ui/Layout.h"

using engine::TableView;

void AppObject::setPro(std::string_view frameName, Vec2 position) {
    setFrame(frameName);
    setPosition(position);
    setAnchor({0, 0});
}

void AppObject::setDelegate(ActionDelegate* hub, Command code) {
    delegate = hub;
    actionCode = code;
}

void AppObject::addHeadline(std::string_view text, Color color, float width) {
    addLabel(*this, text, {80, 56}, {.edge = Edge::Left, .color = color, .tag = headlineTag, .room = {width, 0}});
}

void AppObject::addDetail(std::string_view text, Color color, float width) {
    addLabel(*this, text, {80, 26}, {.edge = Edge::Left, .color = color, .tag = detailTag, .room = {width, 0}});
}

void AppObject::addButton(Text caption, Vec2 position) {
    Menu* holder = addChild(Menu::create(), 5, 2);
    // The command and the id are read when the button is pressed, so a rowId set after this call
    // still counts.
    button = holder->addChild(
        Button::create("btsmall.png", position, [this] { delegate->actionDelegate(actionCode, rowId); }));
    button->setScale(0.8f);
    if (caption != Text::None)
        addCaption(*button, delegate->getText(caption), 20, 55);
    // buttonActive starts false, so the owner has to set it before this call or the button begins
    // greyed out.
    if (!buttonActive)
        setDisable();
}

// Only now does it get a disabled picture, so that a list which is merely frozen keeps its looks.
void AppObject::setDisable() {
    // Cleared even when there is no button yet, so that one added later starts disabled too.
    buttonActive = false;
    if (button) {
        button->setDisabledFrame("btsmall_dis.png");
        button->setEnabled(false);
    }
}

void AppObject::setEnable(bool flag) {
    // A button greyed out by setDisable is passed over, so thawing the list does not revive it.
    if (button && buttonActive)
        button->setEnabled(flag);
    for (const Ref<Node>& child : children()) {
        if (auto* cell = dynamic_cast<AppObject*>(child.get()))
            cell->setEnable(flag);
    }
}

ListApp::~ListApp() {
    logLine("REMOVE LIST APP INFO");
}

void ListApp::setTable(Size size, Vec2 position, Size cell, bool vertical, Command code, bool touchOff) {
    actionCode = code;
    const auto direction = vertical ? TableView::Direction::Vertical : TableView::Direction::Horizontal;
    tableView = addChild(TableView::create(size, cell, direction), 200, 0);
    tableView->setPosition(position);
    if (!touchOff)
        tableView->setTapHandler([this](std::size_t index) { select(index); });
}

AppObject& ListApp::addRow(std::string_view frame, int rowId) {
    // The vector holds shared pointers, so the reference given back stays good when later rows
    // make it grow.
    AppObject& row = *rows.emplace_back(AppObject::create());
    row.rowId = rowId;
    if (!frame.empty())
        row.setPro(frame);
    return row;
}

void ListApp::setPro(bool selectFirst) {
    // The owner may have replaced the rows, and the old pointer could then outlive its row.
    selectedRow = nullptr;
    tableView->setCells({rows.begin(), rows.end()});
    // New rows must not bring live buttons into a frozen list.
    setEnable(tableView->isEnabled());
    // A frozen list selects nothing, and on an empty one select(0) fails its bounds check, so no
    // command is sent.
    if (selectFirst && tableView->isEnabled())
        select(0);
}

void ListApp::setEnable(bool flag) {
    tableView->setEnabled(flag);
    for (const Ref<AppObject>& row : rows)
        row->setEnable(flag);
}

void ListApp::select(std::size_t index) {
    if (index < rows.size()) {
        // Set before the command goes out, because the hub carries it out before the call returns
        // and may look at the selected row.
        selectedRow = rows[index].get();
        delegate->actionDelegate(actionCode, selectedRow->rowId);
    }
}

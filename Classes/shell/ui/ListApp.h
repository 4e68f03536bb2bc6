#pragma once

#include "engine/ui/TableView.h"
#include "shell/ui/Delegates.h"

// A row of a list, or a cell inside such a row, with at most one button, which sends a command with the row's id.
class AppObject : public Sprite {
public:
    static constexpr int headlineTag = 11;
    static constexpr int detailTag = 12;

    static Ref<AppObject> create() { return std::make_shared<AppObject>(); }

    // The position is that of the picture's bottom left corner, unless the owner moves the anchor.
    void setPro(std::string_view frame, Vec2 position = {});
    void setDelegate(ActionDelegate* hub, Command code);
    // The two lines of text beside a row's picture; they shrink to fit into `width`.
    void addHeadline(std::string_view text, Color color, float width);
    void addDetail(std::string_view text, Color color, float width);
    // After setDelegate. It can be pressed if buttonActive is set; Text::None gives it no caption.
    void addButton(Text caption, Vec2 position);
    // Greys the button out for good.
    void setDisable();
    // Reaches the button only while buttonActive is set, and the row's cells.
    void setEnable(bool flag);

    Button* button = nullptr;
    int rowId = 0;
    bool buttonActive = false;

private:
    ActionDelegate* delegate = nullptr;
    Command actionCode{};
};

// A scrolling list of rows. The owner fills `rows` and then calls setPro to show them.
class ListApp : public Node {
public:
    static Ref<ListApp> create() { return std::make_shared<ListApp>(); }
    ~ListApp() override;

    void setDelegate(ActionDelegate* hub) { delegate = hub; }
    // `position` is the table's bottom left corner. Unless `touchOff`, a tap on a row sends `code` with its id.
    void setTable(Size size, Vec2 position, Size cell, bool vertical, Command code, bool touchOff);
    // Appends a row with that picture, or with none.
    AppObject& addRow(std::string_view frame = {}, int rowId = 0);
    void setPro(bool selectFirst);
    void setEnable(bool flag);

    std::vector<Ref<AppObject>> rows;
    AppObject* selectedRow = nullptr;

private:
    void select(std::size_t index);

    engine::TableView* tableView = nullptr;
    ActionDelegate* delegate = nullptr;
    Command actionCode{};
};

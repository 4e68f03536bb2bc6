#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

// One of the game's XML files, loaded whole: a root "at" with an element "a" for each record.
class TableFile {
public:
    // The packaged file of a table such as "text".
    static TableFile packaged(std::string_view table);
    // The player's file of that table as the game has it, or its template when there is no such file. Profile 0 is
    // for a file that all share.
    static TableFile saved(std::string_view table, int profileId = 0);

    const std::string& name() const { return fileName; }
    // It is not on the disk yet.
    bool isNew() const { return state == State::New; }
    // It cannot be read or parsed. Then it has no elements, and saving leaves it as it is.
    bool isDamaged() const { return state == State::Damaged; }

    auto elements() const { return document.child("at").children("a"); }
    void clear();
    pugi::xml_node append() { return document.child("at").append_child("a"); }

    void save() const;
    // Moves the player's file out of the way, to a name that no earlier one has. When that fails it counts as damaged.
    bool setAside();

private:
    enum class State { Loaded, New, Damaged };

    bool parse(std::string_view content);

    std::string fileName;
    pugi::xml_document document;
    State state = State::Loaded;
};

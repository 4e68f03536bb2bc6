/*
 * Logs the state's creation and removal, and answers lookups so that a missing text or building
 * needs no check by the caller.
 */
#include "shell/state/PlayerClass.h"

#include "engine/io/Log.h"

using engine::logLine;

PlayerClass::PlayerClass() {
    logLine("Created player+++++++++++++++++++++++++++");
}

PlayerClass::~PlayerClass() {
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        logLine("a1");
        logLine("a2");
    }
    for (const char* trace : {"rmpl2", "rmpl2a", "rmpl2b", "rmpl2c", "rmpl3", "rmpl4", "rmpl5"})
        logLine("{}", trace);
    logLine("===========================remove player=============================");
}

const std::string& PlayerClass::text(Text index) const {
    // Static because a reference to it is returned, which must stay valid after the call.
    static const std::string nothing;
    const auto position = static_cast<std::size_t>(index);
    return position < texts.size() ? texts[position] : nothing;
}

int PlayerClass::buildingLevel(int id) const {
    // The pointer is null for an unknown id, which then counts as level 0.
    const HouseObjectOpen* house = houses.find(id);
    return house ? house->lv : 0;
}

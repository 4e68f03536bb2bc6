/*
 * Reads attributes so that numbers, times and texts stay within their limits whatever the file
 * holds.
 */
#include "shell/state/Attribute.h"

#include "engine/Engine.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace saves {

void readValue(pugi::xml_attribute attribute, Limits limits, int& value) {
    const int stored = attribute.as_int();
    value = std::clamp(stored, limits.least, limits.most);
    // With limits 1 to 5, a stored 9 is clamped to 5, differs from the file and so becomes 0.
    if (limits.isChoice && value != stored)
        value = 0;
}

void readValue(pugi::xml_attribute attribute, Limits, bool& value) {
    value = attribute.as_bool();
}

// However far off a time is, the seconds until then fit into an int.
void readValue(pugi::xml_attribute attribute, Limits limits, StoredTime& value) {
    // Summed in 64 bits, since the clock plus the limit could wrap round in 32.
    const std::int64_t latest = std::int64_t{engine::clockTime()} + limits.most;
    value = static_cast<StoredTime>(std::min<std::int64_t>(attribute.as_uint(), latest));
}

void readValue(pugi::xml_attribute attribute, Limits limits, std::string& value) {
    value = engine::utf8::truncate(attribute.as_string(), static_cast<std::size_t>(limits.most));
}

} // namespace saves

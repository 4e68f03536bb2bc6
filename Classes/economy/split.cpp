/*
 * Cuts fields off the front of a text until none is left.
 */
#include "economy/split.h"

#include <algorithm>

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    while (!text.empty()) {
        const std::string& field = fields.emplace_back(text.substr(0, text.find(delimiter)));
        // The last field may have no delimiter after it, and the prefix must not exceed the text.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    return fields;
}

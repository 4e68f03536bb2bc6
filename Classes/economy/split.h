#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields of a text. They may be empty, but a delimiter at the very end begins no further one.
std::vector<std::string> split(std::string_view text, char delimiter);

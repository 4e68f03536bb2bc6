#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t replacementMark = U'\uFFFD';

// Each byte that is not part of a valid sequence becomes the replacement mark.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view letters);
// The longest beginning of the text that has at most `bytes` bytes and splits no character.
std::string_view truncate(std::string_view text, std::size_t bytes);

} // namespace engine::utf8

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
// Unicode's composed form (NFC): a letter given as its base and separate marks, as some input methods and pasted
// texts give it, becomes the one character that the fonts draw and that names are compared and counted by.
std::u32string composed(std::u32string_view letters);

} // namespace engine::utf8

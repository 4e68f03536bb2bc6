/*
 * Converts between UTF-8 and whole code points, and on top of that shortens and composes text.
 * Decoding and encoding share one table of least values: the first uses it to refuse overlong
 * forms, the second to choose a length. Composing goes through both, since the library works on
 * bytes.
 */
#include "engine/base/Utf8.h"

#include <utf8proc.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <memory>

namespace engine::utf8 {

namespace {

// The first character that needs a sequence of each length; anything less is an overlong form.
constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};

bool continuesSequence(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Takes one character off the front of a text that is not empty.
char32_t takeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte tell the length: none for ASCII, one for a stray
    // continuation byte, two to four for a longer sequence.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Just this byte goes before the checks, so a failure costs one byte and the next call starts
    // right behind it.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacementMark;

    // For C3 A9 the mask is 0x1F and leaves 3; the loop then makes 3 << 6 | 0x29, which is E9.
    char32_t letter = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if (!continuesSequence(byte))
            return replacementMark;
        letter = letter << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
    if (letter < leastOfLength[length] || letter > 0x10FFFF || surrogate)
        return replacementMark;
    text.remove_prefix(length - 1);
    return letter;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string letters;
    while (!text.empty())
        letters += takeLetter(text);
    return letters;
}

std::string encode(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        // Ends at 1 at the latest, as the least value there is 0.
        unsigned length = 4;
        while (letter < leastOfLength[length])
            --length;
        const unsigned leadBits = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(leadBits | letter >> 6 * (length - 1));
        for (unsigned left = length - 1; left > 0; --left)
            text += static_cast<char>(0x80 | (letter >> 6 * (left - 1) & 0x3F));
    }
    return text;
}

std::string_view truncate(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    // Position `bytes` is the first one cut off; while it continues a character, the cut moves
    // back to that character's lead.
    while (bytes > 0 && continuesSequence(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

std::u32string composed(std::u32string_view letters) {
    const std::string text = encode(letters);
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                     &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // The library allocates the result with malloc, so free has to release it.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
    // It refuses only what is no character, which a decoded text never holds.
    if (length < 0)
        return std::u32string(letters);
    return decode({reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)});
}

} // namespace engine::utf8

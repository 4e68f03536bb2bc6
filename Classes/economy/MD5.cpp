#include "economy/MD5.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>

namespace {

constexpr std::size_t blockBytes = 64;
constexpr std::size_t lengthBytes = 8;
constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Every number in MD5 has its lowest byte first.
std::string bytesOf(std::uint64_t number, std::size_t count) {
    std::string bytes;
    for (; bytes.size() < count; number >>= 8)
        bytes += static_cast<char>(number & 0xff);
    return bytes;
}

std::uint32_t wordAt(std::string_view block, std::size_t index) {
    std::uint32_t word = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        word |= std::uint32_t{static_cast<unsigned char>(block[4 * index + byte])} << 8 * byte;
    return word;
}

// The first 32 bits of the sine of the step's number.
std::uint32_t constantOf(std::size_t step) {
    return static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(step + 1))), 32));
}

} // namespace

MD5::MD5(std::string_view text) {
    std::string padded = std::string(text) + '\x80';
    while ((padded.size() + lengthBytes) % blockBytes != 0)
        padded += '\0';
    padded += bytesOf(std::uint64_t{text.size()} * 8, lengthBytes);
    for (std::string_view rest = padded; !rest.empty(); rest.remove_prefix(blockBytes))
        absorb(rest.substr(0, blockBytes));
}

void MD5::absorb(std::string_view block) {
    auto [a, b, c, d] = state;
    for (std::size_t step = 0; step < 64; ++step) {
        // Each of the four rounds has its own way to mix, and its own order of the block's words.
        const std::size_t round = step / 16;
        const std::array mixed{(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const std::array word{step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixed[round] + constantOf(step) + wordAt(block, word[round] % 16);
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, rotations[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

std::string MD5::hex() const {
    std::string digits;
    for (const std::uint32_t word : state) {
        for (const char byte : bytesOf(word, 4))
            digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return digits;
}

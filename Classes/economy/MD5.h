#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The digest of RFC 1321. It is here because the card gateway asks for it, and is no good for keeping anything secret.
class MD5 {
public:
    explicit MD5(std::string_view text);

    // 32 lower-case hexadecimal characters.
    std::string hex() const;

private:
    void absorb(std::string_view block);

    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

inline std::string md5(std::string_view text) {
    return MD5(text).hex();
}

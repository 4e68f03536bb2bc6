#include "engine/render/Display.h"

#include <array>
#include <fstream>
#include <string_view>

namespace engine {

Ref<Texture> HeadlessDisplay::loadTexture(const std::string& path) {
    // A PNG begins with its signature and a header chunk that holds the width at byte 16 and the height at byte 20.
    std::array<char, 24> head{};
    if (!std::ifstream(path, std::ios::binary).read(head.data(), head.size()) ||
        !std::string_view(head.data(), head.size()).starts_with("\x89PNG"))
        return nullptr;

    const auto lowHalfAt = [&head](std::size_t at) {
        return static_cast<unsigned char>(head[at + 2]) << 8 | static_cast<unsigned char>(head[at + 3]);
    };
    auto texture = std::make_shared<Texture>();
    texture->width = lowHalfAt(16);
    texture->height = lowHalfAt(20);
    return texture;
}

} // namespace engine

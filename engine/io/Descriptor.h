#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <utility>

namespace engine {

// Closes the file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int opened = -1) : number(opened) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }

    int get() const { return number; }
    explicit operator bool() const { return number >= 0; }

    // How much of it was written: all of it, or what was written before a failure, with errno set.
    std::size_t writeSome(std::string_view content) const {
        std::size_t written = 0;
        while (written < content.size()) {
            const ssize_t count = write(number, content.data() + written, content.size() - written);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            written += static_cast<std::size_t>(count);
        }
        return written;
    }

    // False, with errno set, when not all of it could be written.
    bool writeAll(std::string_view content) const { return writeSome(content) == content.size(); }

private:
    int number;
};

} // namespace engine

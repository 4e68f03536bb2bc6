#pragma once

#include <unistd.h>

#include <cerrno>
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

    // False, with errno set, when not all of it could be written.
    bool writeAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(number, content.data(), content.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            content.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int number;
};

} // namespace engine

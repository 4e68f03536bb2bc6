#pragma once

#include <memory>

namespace desktop {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// Owns a handle of a C library, and gives it back through that library's function.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace desktop

#pragma once

#include <memory>

namespace engine {

// A counted reference. Whoever holds one keeps the object alive; a plain pointer only borrows it.
template <class T>
using Ref = std::shared_ptr<T>;

} // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Every chance in the game is drawn here, one number from the source for each call.
class Random {
public:
    // Gives uniform whole numbers from 0 to 2^31 - 1.
    using Source = std::function<std::uint32_t()>;
    static Source seeded(std::uint32_t seed);

    explicit Random(Source numbers) : source(std::move(numbers)) {}

    // From 0 to 1. The topmost numbers round up, so exactly 1 does come out, about once in 33 million draws.
    float fraction();
    // From 0 to just below 1, and in double precision so that products with it stay below their bound too.
    double fractionBelowOne();
    // From 0 to count - 1; 0 for a count of 0.
    int below(int count);

    // A uniform pick from a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }

private:
    Source source;
};

} // namespace engine

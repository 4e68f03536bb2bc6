/*
 * Scales whole numbers from a replaceable source to fractions and to indices below a count.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

namespace {
constexpr double sourceRange = 2147483648.0;
}

Random::Source Random::seeded(std::uint32_t seed) {
    // The shift leaves 31 bits, which matches sourceRange.
    return [generator = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(generator() >> 1); };
}

float Random::fraction() {
    return static_cast<float>(fractionBelowOne());
}

double Random::fractionBelowOne() {
    return source() / sourceRange;
}

int Random::below(int count) {
    // The double matters: as a float, the highest fractions would round to 1 and give `count`
    // itself.
    return static_cast<int>(fractionBelowOne() * count);
}

} // namespace engine

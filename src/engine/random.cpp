/*
 * Spreads one seed over the generator's four state words and turns its 64-bit draws into unbiased
 * whole numbers within a range.
 */
#include "engine/random.hpp"

#include <random>
#include <utility>

namespace engine {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::seed_with(std::uint64_t seed) {
    // splitmix advances seed at each call and maps different states to different words, so the
    // four can't all be zero, a state next() would never leave.
    for (auto& s : s_) s = splitmix(seed);
}

void Random::randomize() {
    if (fixed_) return;
    std::random_device dev;
    seed_with((static_cast<std::uint64_t>(dev()) << 32) ^ dev());
}

std::uint64_t Random::below(std::uint64_t bound) {
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
    std::uint64_t v;
    do v = next(); while (v >= limit);
    return v % bound;
}

int Random::irandom_range(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened before subtracting, since b - a can overflow an int; the full int range gives a span
    // of 2^32.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<std::int64_t>(below(span)));
}

}  // namespace engine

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
std::uint64_t rotl(std::uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }
}  // namespace

void Random::seed_with(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
}

void Random::randomize() {
    if (fixed_) return;
    std::random_device dev;
    seed_with((static_cast<std::uint64_t>(dev()) << 32) ^ dev());
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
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
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<std::int64_t>(below(span)));
}

double Random::random_range(double a, double b) {
    if (a > b) std::swap(a, b);
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
    const double v = a + (b - a) * unit;
    return v < b ? v : a;  // guard the rounding at the top end
}

}  // namespace engine

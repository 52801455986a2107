#pragma once
// The one seedable random source of the game.
//
// A small xoshiro256** generator: the same seed gives the same stream on every machine and
// library, which the replays and the byte-identical dumps rely on (std:: distributions don't
// promise that).
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { seed_with(seed); }

    void seed_with(std::uint64_t seed);
    // Seeds from the operating system's entropy, unless the stream is fixed (tests, replays),
    // in which case the stream simply goes on.
    void randomize();
    void set_fixed(bool fixed) { fixed_ = fixed; }
    bool fixed() const { return fixed_; }

    std::uint64_t next();
    // A whole number from a to b, both included, uniform.
    int irandom_range(int a, int b);
    // A real from a up to below b, uniform.
    double random_range(double a, double b);
    // A real from 0 up to below n.
    double random(double n) { return random_range(0.0, n); }
    // One entry of a short list, each entry with the same chance.
    template <class T>
    T choose(std::initializer_list<T> items) {
        return items.begin()[irandom_range(0, static_cast<int>(items.size()) - 1)];
    }
    template <class T>
    const T& pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(irandom_range(0, static_cast<int>(items.size()) - 1))];
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound)
    std::uint64_t s_[4]{};
    bool fixed_ = false;
};

// Inline: particles and puffs draw several numbers each, every frame.
inline std::uint64_t Random::next() {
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

inline double Random::random_range(double a, double b) {
    if (a > b) {
        const double t = a;
        a = b;
        b = t;
    }
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
    const double v = a + (b - a) * unit;
    return v < b ? v : a;  // guard the rounding at the top end
}

}  // namespace engine

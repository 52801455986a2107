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
    std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound)
    std::uint64_t s_[4]{};
    bool fixed_ = false;
};

}  // namespace engine

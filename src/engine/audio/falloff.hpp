#pragma once
// How a placed sound fades with its distance from the listener: the linear clamped model.
//
// Up to the reference distance a sound plays at full gain; from there it falls in a straight
// line, by `factor` of its gain over the way from the reference to the maximum distance, and
// beyond the maximum it stays where it got to. It never falls below 0:
//
//   gain = 1 - factor * (clamp(d, ref, max) - ref) / (max - ref)
//
// When the maximum is not beyond the reference there is no way to fall over, and the sound
// steps down at once: full gain within the reference distance, 1 - factor beyond it (what the
// straight line becomes as the maximum closes in on the reference).
#include <algorithm>

#include "engine/numbers.hpp"

namespace engine {

struct Falloff {
    double ref = 100;   // the distance up to which the sound plays at full gain
    double max = 1000;  // the distance beyond which it grows no quieter
    double factor = 0;  // how much of its gain it loses from ref to max (0: none at all)
};

// A falloff as the game asked for it, with negative numbers taken as 0.
inline Falloff sane_falloff(double ref, double max, double factor) {
    return Falloff{std::max(0.0, ref), std::max(0.0, max), std::max(0.0, factor)};
}

inline double falloff_gain(double distance, const Falloff& f) {
    if (fle(f.max, f.ref)) return fle(distance, f.ref) ? 1.0 : std::max(0.0, 1.0 - f.factor);
    const double d = clamp(distance, f.ref, f.max);
    return std::max(0.0, 1.0 - f.factor * (d - f.ref) / (f.max - f.ref));
}

}  // namespace engine

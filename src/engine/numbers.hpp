#pragma once
// Tolerant comparisons of reals and half-to-even rounding.
//
// Every equality and order test that the game makes on reals goes through these: two values
// closer than 0.001 count as equal. Frame counters that grow by steps like 0.25 or 0.05 are
// compared with exact-looking values (an animation frame "equals 6.25"), and they only meet
// those values through this tolerance.
#include <cmath>

namespace engine {

inline constexpr double kTolerance = 0.001;

constexpr bool feq(double a, double b) { return (a > b ? a - b : b - a) < kTolerance; }
constexpr bool fne(double a, double b) { return !feq(a, b); }
constexpr bool flt(double a, double b) { return a < b && !feq(a, b); }
constexpr bool fgt(double a, double b) { return a > b && !feq(a, b); }
constexpr bool fle(double a, double b) { return a < b || feq(a, b); }
constexpr bool fge(double a, double b) { return a > b || feq(a, b); }

// The whole part of a counter, tolerant: a value within 0.001 below a whole number counts as
// that number. Counters summed from steps like 0.1 hold 0.9999999999999999 where 1 is meant,
// and the frame they show and the steps they wait for must see the 1.
inline double ffloor(double v) {
    const double lower = std::floor(v);
    return feq(v, lower + 1.0) ? lower + 1.0 : lower;
}
// The fraction left above the tolerant whole part: 0 for 0.9999999999999999, never negative.
inline double ffrac(double v) {
    const double f = v - ffloor(v);
    return f < 0 ? 0 : f;
}
// True when the value is a whole number within 0.001 (on either side).
inline bool is_whole(double v) { return feq(v, std::round(v)); }

// Rounds to the nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double round_even(double v) {
    const double lower = std::floor(v);
    const double frac = v - lower;
    if (frac > 0.5) return lower + 1.0;
    if (frac < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// Rounds to a number of decimals, halves to the even neighbour (0.125 -> 0.12).
inline double round_to(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return round_even(v * scale) / scale;
}

inline double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Moves v toward a target by step without passing it: within a step (by the tolerance) it is
// the target.
inline double approach(double v, double target, double step) {
    if (fle(v < target ? target - v : v - target, step)) return target;
    return v < target ? v + step : v - step;
}

inline constexpr double kPi = 3.14159265358979323846;
inline double dcos(double degrees) { return std::cos(degrees * kPi / 180.0); }
inline double dsin(double degrees) { return std::sin(degrees * kPi / 180.0); }

// Direction in degrees (counterclockwise, y down) from one point to another, in [0, 360).
inline double point_direction(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
    return d < 0 ? d + 360.0 : d;
}
inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace engine

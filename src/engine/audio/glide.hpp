#pragma once
// A value that is set at once or glides in a straight line to a target over a time on the
// frame clock (a fade of a gain). advance() moves it on by one frame's milliseconds; on the
// frame the glide's time is reached the value is exactly the target.
#include "engine/numbers.hpp"

namespace engine {

class Glide {
public:
    explicit Glide(double value = 1) : value_(value), from_(value), target_(value) {}

    // Glides from the current value (mid-glide too) to target over time_ms; a time of 0 or
    // less sets the value at once. A new glide replaces the one under way.
    void set(double target, double time_ms) {
        target_ = target;
        if (fle(time_ms, 0)) {
            value_ = from_ = target;
            gliding_ = false;
            return;
        }
        from_ = value_;
        time_ms_ = time_ms;
        elapsed_ms_ = 0;
        gliding_ = true;
    }

    void advance(double dt_ms) {
        if (!gliding_) return;
        elapsed_ms_ += dt_ms;
        if (fge(elapsed_ms_, time_ms_)) {
            value_ = from_ = target_;
            gliding_ = false;
            return;
        }
        value_ = from_ + (target_ - from_) * (elapsed_ms_ / time_ms_);
    }

    double value() const { return value_; }
    double target() const { return target_; }
    bool gliding() const { return gliding_; }

private:
    double value_, from_, target_;
    double time_ms_ = 0, elapsed_ms_ = 0;
    bool gliding_ = false;
};

}  // namespace engine

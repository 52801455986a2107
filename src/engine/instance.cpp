#include "engine/instance.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/numbers.hpp"

namespace engine {

void Instance::draw() { draw_self(); }

void Instance::draw_self() {
    if (sprite_index == kNoSprite) return;
    engine_->canvas().sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                                 image_angle, image_blend, image_alpha);
}

void Instance::sync_from_components() {
    speed_ = std::hypot(hspeed_, vspeed_);
    if (speed_ != 0.0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Instance::sync_from_polar() {
    hspeed_ = speed_ * dcos(direction_);
    vspeed_ = -speed_ * dsin(direction_);
}

void Instance::set_hspeed(double v) {
    hspeed_ = v;
    sync_from_components();
}

void Instance::set_vspeed(double v) {
    vspeed_ = v;
    sync_from_components();
}

void Instance::set_speed(double v) {
    speed_ = v;  // a negative speed runs backwards along the direction
    sync_from_polar();
}

void Instance::set_direction(double degrees) {
    direction_ = std::fmod(degrees, 360.0);
    if (direction_ < 0) direction_ += 360.0;
    sync_from_polar();
}

}  // namespace engine

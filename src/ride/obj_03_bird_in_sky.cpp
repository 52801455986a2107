#include "ride/obj_03_bird_in_sky.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

// Wherever it was created, the bird places itself: a side, a size, then the height of its class.
void obj_03_bird_in_sky::create() {
    Game& g = game();
    auto& rng = g.random();
    animindex = 0;
    anim_vector = 1;
    wing_stop = 0;
    image_speed = 0;
    y = rng.irandom_range(10, 300);
    x = rng.choose({kLeftStart, kRightStart});
    size_ = rng.choose({0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.5});
    // The picture faces left; a bird flying right is drawn mirrored.
    const double sense = feq(x, kRightStart) ? 1 : -1;
    image_xscale = sense * size_;
    image_yscale = size_;
    set_hspeed(-sense * kOwnSpeed * size_);
    distance_ = 0;
    while (fgt(size_, kBirdDistances[distance_].largest_size)) ++distance_;
    depth = distance().depth;
    if (distance_ == 0) y = rng.irandom_range(distance().y_min, distance().y_max);
    sprite_ = g.assets().sprite("spr_03_bird_in_sky");
}

void obj_03_bird_in_sky::beat_wings() {
    if (feq(anim_vector, 1)) {
        if (flt(animindex, kFrames)) {
            if (fle(wing_stop, 0)) {
                animindex += kBeatStep;
            } else {
                wing_stop -= 1;  // gliding: the wings hold still
            }
        } else {
            anim_vector = -1;
            animindex = kFrames - 1;
        }
    } else if (fgt(animindex, 0)) {
        animindex -= kBeatStep;
    } else {
        anim_vector = 1;
        animindex = 0;
    }
}

void obj_03_bird_in_sky::update() {
    Game& g = game();
    auto& rng = g.random();
    // 1. Now and then a new climb, dive or level flight.
    if (rng.irandom_range(0, 30) == 5)
        set_vspeed(rng.choose({-2.0, -1.5, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.5, 2.0}) * 0.5);
    // 2. The nose up while it climbs (vspeed below 0), down while it dives.
    image_angle = (flies_right() ? -1 : 1) * kTiltPerSpeed * vspeed();
    // 3. The climb or dive eases off.
    set_vspeed(engine::approach(vspeed(), 0, flies_right() ? kEaseRight : kEaseLeft));
    // 4. and 5. The wing beat, and now and then a glide at the middle wing frame.
    beat_wings();
    if (rng.irandom_range(0, 80) == 19 && feq(animindex, kGlideFrame))
        wing_stop = rng.choose({20.0, 40.0, 60.0, 80.0});
    // 6. Its share of the world's scroll.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / distance().divisor;
    // 7. Out of the view.
    if (fle(y, kTop) || fge(y, kBottom) || fle(x, kLeft) || fge(x, kRight)) g.destroy(this);
}

// The far and middle birds are drawn over four faint copies a little off each way.
void obj_03_bird_in_sky::draw() {
    auto& cv = game().canvas();
    const double frame = std::floor(animindex);
    if (distance().blurred) {
        const double b = (1 - size_) * 1.5;
        const double offsets[4][2] = {{-b, 0}, {b, 0}, {0, -b / 1.25}, {0, b / 1.25}};
        for (const auto& o : offsets)
            cv.sprite_ext(sprite_, frame, x + o[0], y + o[1], image_xscale, image_yscale, image_angle,
                          engine::kWhite, kBlurOpacity);
    }
    cv.sprite_ext(sprite_, frame, x, y, image_xscale, image_yscale, image_angle, engine::kWhite, 1);
}

}  // namespace pibbleton

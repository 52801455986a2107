/*
 * Throws a piece of confetti out at a random angle and then slows, drops, turns and fades it. Its
 * depth decides its end: at the big station's depth it ignores its ground line, otherwise it is
 * stopped there. Life runs down in the air as well as on the ground, so a piece can fade before it
 * lands.
 */
#include "ride/obj_03_balloons_confetti.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_balloons_confetti::create() {
    Game& g = game();
    auto& rng = g.random();
    depth = depth_balloon_confetti;
    image_speed = 0;
    img_index = rng.irandom_range(0, 15);
    image_xscale = image_yscale = rng.random_range(0.35, 1);
    image_alpha = 1;
    // No piece is launched steeply downward.
    double dir = rng.irandom_range(0, 359);
    // Angles of 201 to 339 are drawn again from the upward range: 270, straight down, becomes
    // something from 20 to 160. The limits 200 and 340 themselves are kept.
    if (fgt(dir, 200) && flt(dir, 340)) dir = rng.irandom_range(20, 160);
    set_direction(dir);
    const double speed = rng.random_range(6, 9);
    set_speed(speed);
    // Taken from the launch speed, 12 to 18 degrees a frame, and not reduced as the piece slows.
    bal_conf_rotate_speed = 2 * speed;
    bal_conf_rotate_napr = rng.choose({-1.0, 1.0});
    bal_conf_y_ground = rng.irandom_range(560, 610);
    // With the fade of 1 / 0.05 = 20 frames, a piece lasts roughly 50 to 140 frames unless it
    // leaves the view first.
    bal_conf_live = rng.choose({30.0, 60.0, 90.0, 120.0});
    sprite_ = g.assets().sprite("spr_03_balloons_confetti");
}

// Equality works because update sets y to exactly this line on landing.
bool obj_03_balloons_confetti::lying() const { return feq(y, bal_conf_y_ground); }

void obj_03_balloons_confetti::update() {
    Game& g = game();
    // 1. The air slows it sideways.
    set_hspeed(engine::approach(hspeed(), 0, kDrag));
    // 2. It falls; only a roadside balloon's confetti lands, at its own ground line.
    const bool falls_through = feq(depth, depth_big_station_balloons);
    if (falls_through || flt(y, bal_conf_y_ground)) {
        if (flt(vspeed(), kFastest)) set_vspeed(vspeed() + kFall);
    } else {
        y = bal_conf_y_ground;
        set_hspeed(0);
        set_vspeed(0);
        bal_conf_rotate_speed = 0;
        bal_conf_rotate_napr = 0;
    }
    // 3. It turns.
    if (feq(bal_conf_rotate_napr, -1)) {
        image_angle += bal_conf_rotate_speed;
    } else {
        image_angle -= bal_conf_rotate_speed;
    }
    // 4. Its life, then the fade.
    if (fgt(bal_conf_live, 0)) {
        bal_conf_live -= 1;
    } else {
        image_alpha -= kFade;
    }
    // 5. and 6.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    // The lower bound concerns pieces that fall through; the others stop at 560 to 610.
    if (flt(x, kGoneLeft) || fgt(y, kGoneBelow) || fle(image_alpha, 0)) g.destroy(this);
}

void obj_03_balloons_confetti::draw() {
    auto& cv = game().canvas();
    if (lying()) {
        cv.sprite_ext(sprite_, img_index, x, y, image_xscale, image_yscale * kLyingScale, 0,
                      engine::kWhite, image_alpha);
    } else {
        cv.sprite_ext(sprite_, img_index, x, y, image_xscale, image_yscale, image_angle, engine::kWhite,
                      image_alpha);
    }
}

}  // namespace pibbleton

/*
 * Tosses an apple with a random look and spin, then each frame applies gravity or the bounce
 * before slowing spin and drift and moving it with the ground. The pig reads its speed and height
 * to time the catch and destroys it then.
 */
#include "passengers/obj_03_pig_apple.hpp"

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_pig_apple::create() {
    auto& rng = game().random();
    sprite_index = game().assets().sprite("spr_03_apples");
    image_speed = 0;
    apple_image = rng.irandom_range(0, 4);
    image_index = apple_image;
    image_angle = rng.irandom_range(0, 360);
    image_angle_speed = rng.choose({-8.0, -6.0, -4.0, -2.0, 2.0, 4.0, 6.0, 8.0});
    apple_pruj = 1;
    ground = kPlatform;
    depth = kDepth;
    set_hspeed(0);
    set_vspeed(kToss);
}

// Its own gravity up to a top speed above the ground; on the ground its one bounce, or it lies.
void obj_03_pig_apple::fall() {
    // From -13.5 the speed reaches 0 after 54 frames and 12 after 48 more; from then on it stays
    // constant until the ground.
    if (flt(vspeed(), kTopFall) && flt(y, ground)) {
        set_vspeed(vspeed() + kGravity);
    } else if (fge(y, ground)) {
        if (fgt(apple_pruj, 0)) {
            auto& rng = game().random();
            apple_pruj -= 1;
            set_vspeed(rng.choose({-5.0, -4.0, -3.0, -2.5, -2.0}));
            set_hspeed(rng.choose({-3.0, -2.5, -2.0, -1.5, -1.0, 1.0, 1.5, 2.0, 2.5, 3.0}));
            y -= kBounceLift;
            // Lowering the ground lets gravity act again after the bounce. An apple later held at
            // 770 still meets the removal test in update.
            ground = kBelow;
            depth = kDepthAfterBounce;
            game().glb.GLB_sounds.set(SoundRow::snd_pig_apple_bounce, OneShotCell::snd_request, 1);
        } else {
            set_vspeed(0);
            y = ground;
        }
    }
}

void obj_03_pig_apple::update() {
    fall();
    // The spin slows down.
    image_angle += image_angle_speed;
    // Stops within one step of zero, so the spin never reverses.
    if (flt(image_angle_speed, -kSpinDrag)) image_angle_speed += kSpinDrag;
    else if (fgt(image_angle_speed, kSpinDrag)) image_angle_speed -= kSpinDrag;
    // The sideways drift dies away.
    const double h = hspeed();
    // A drift of 0.5 lasts about 50 frames; a remainder below 0.01 becomes exactly 0.
    if (fle(h, -kDrag)) set_hspeed(h + kDrag);
    else if (fge(h, kDrag)) set_hspeed(h - kDrag);
    else set_hspeed(0);
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    if (fle(x, kGoneLeft) || fge(y, kBelow)) game().destroy(this);
}

void obj_03_pig_apple::draw() {
    game().canvas().sprite_ext(sprite_index, apple_image, x, y, 1, 1, image_angle, engine::kWhite, 1);
}

}  // namespace pibbleton

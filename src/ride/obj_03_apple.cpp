/*
 * Moves one apple through two states: at rest it scrolls and waits for a finger, and once thrown
 * it stays loose, falling, bouncing and rolling until it passes the left edge. The plane is held
 * in depth and ground together, which the falling step, the scroll and the drawing all read. The
 * finger is handled after gravity and friction, so a throw first meets both on the next update.
 */
#include "ride/obj_03_apple.hpp"

#include <cmath>

#include "engine/collision.hpp"
#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

namespace {
// Moves v toward 0 by step; within step of 0 it becomes 0.
double toward_zero(double v, double step) {
    // Stepping past 0 would make a slow apple jitter: 0.03 less 0.05 is -0.02, which the next step
    // would turn back into 0.03.
    if (fle(std::fabs(v), step)) return 0;
    return v > 0 ? v - step : v + step;
}
}  // namespace

void obj_03_apple::create() {
    Game& g = game();
    auto& rng = g.random();
    sprite_index = g.assets().sprite("spr_03_apples");
    image_speed = 0;
    image_angle = rng.irandom_range(0, 360);
    apple_image = rng.irandom_range(0, 4);
    apple_pruj = 1;
    apple_collision = 0;
    ground = kHeapGround;
    image_xscale = image_yscale = rng.choose({0.9, 0.95, 1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3});
    depth = apple_depth_heap;
}

// Leaves ground alone: the caller has to set it, as update does with 590 to 610 just before the
// call.
void obj_03_apple::to_back_plane() {
    auto& rng = game().random();
    depth = apple_depth_back;
    image_xscale = image_yscale = rng.choose({0.6, 0.64, 0.68, 0.7, 0.74, 0.78});
}

bool obj_03_apple::covered() const {
    return engine::meeting_at<obj_03_apple>(*this, x, y - kCoverLift) != nullptr;
}

void obj_03_apple::throw_up() {
    auto& rng = game().random();
    set_vspeed(rng.choose({-8.0, -7.0, -6.0, -5.0, -4.0}) * kThrowLift);
    set_hspeed(rng.choose({-5.0, -4.0, -3.0, -2.0, -1.5, -1.0, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0}));
    apple_collision = 1;
    apple_pruj = 1;
}

void obj_03_apple::update() {
    Game& g = game();
    auto& rng = g.random();
    Table& ev = g.glb.GLB_event;
    Table& snd = g.glb.GLB_sounds;
    const bool loose = feq(apple_collision, 1);
    // 1. Falling and bouncing.
    if (loose && flt(y, ground) && flt(vspeed(), kFastestFall)) {
        set_vspeed(vspeed() + kGravity);
        // Passed once per apple, since both outcomes change the depth. A throw of -7 * 1.4 = -9.8
        // rises about 9.8 * 9.8 / (2 * 0.25) = 192 px, from 630 to 438, and so gets here; one of
        // -6 * 1.4 = -8.4 turns near 489 and stays in the heap's plane.
        if (feq(depth, apple_depth_heap) && fle(y, kPlaneChangeY)) {
            if (rng.irandom_range(0, 1) == 0) {
                depth = apple_depth_front;
                ground = kFrontGround;
            } else {
                ground = kBackGroundFrom + rng.irandom_range(0, 20);
                to_back_plane();
            }
        }
    } else if (loose && fge(y, ground)) {
        if (engine::fgt(apple_pruj, 0)) {
            apple_pruj -= 1;
            set_vspeed(rng.choose({-3.0, -2.8, -2.6, -2.5, -2.0}));
            set_hspeed(rng.choose({-3.0, -2.5, -2.0, -1.5, -1.0, 1.0, 1.5, 2.0, 2.5, 3.0}));
            // Puts it back above the ground, so that the next update takes the falling branch and
            // not this one again.
            y -= 5;
            if (rng.irandom_range(0, 3) == 0)
                snd.set(SoundRow::snd_apple_bounce, SndAppleBounceCell::snd_request, 1);
        } else {
            set_vspeed(0);
            // The exact value matters: the ground friction and the shadow both test y for equality
            // with ground.
            y = ground;
        }
    }
    // 2. Friction, more on the ground than in the air.
    if (flt(y, ground)) set_hspeed(toward_zero(hspeed(), kAirFriction));
    else if (feq(y, ground)) set_hspeed(toward_zero(hspeed(), kGroundFriction));
    // 3. It rolls.
    image_angle -= 4 * hspeed();
    // 4. A finger held over it.
    auto& in = g.input();
    if (in.held() && fle(std::fabs(x - g.pointer_x()), kReach) &&
        fle(std::fabs(y - g.pointer_y()), kReach)) {
        // A first throw makes the apple loose, so it can lower the heap's count at most once,
        // however long the finger stays.
        if (feq(apple_collision, 0)) {
            if (!covered()) {
                throw_up();
                if (feq(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_active), 1))
                    ev.add(EventRow::apple_heap, AppleHeapCell::apple_heap_count, -1);
            }
        } else {
            throw_up();
        }
        snd.set(SoundRow::snd_apple_throw, SndAppleThrowCell::snd_request, 1);
    }
    // 5. With the ground: the back plane moves slower.
    const double s = ev(EventRow::train, TrainCell::scroll_speed);
    // The heap (600) and the front (460) take half the scroll, the back (680) a third: at a
    // scroll_speed of 6, 3 px against 2.
    x -= fle(depth, apple_depth_heap) ? s / 2 : s / 3;
    // 6. Gone past the left edge.
    if (fle(x, -50)) g.destroy(this);
}

void obj_03_apple::draw() {
    auto& cv = game().canvas();
    // The shadow is drawn only at ground level, so apples piled higher have none; its angle stays
    // 0 while the apple turns.
    if (feq(y, ground))
        cv.sprite_ext(sprite_index, apple_image, x + 3, y + 4, image_xscale * 1.3, image_yscale / 2, 0,
                      engine::kBlack, 0.3);
    cv.sprite_ext(sprite_index, apple_image, x, y, image_xscale, image_yscale, image_angle,
                  engine::kWhite, 1);
}

void obj_03_apple::members(engine::MemberSink& m) const {
    m("apple_image", apple_image);
    m("apple_pruj", apple_pruj);
    m("apple_collision", apple_collision);
    m("ground", ground);
}

}  // namespace pibbleton

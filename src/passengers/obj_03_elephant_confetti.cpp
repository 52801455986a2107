/*
 * Moves one piece of confetti from a random launch to its fade. create() rolls its flight, size,
 * frame and depth; update() then bounces it on the platform or lets it fall and tumble, ages it
 * and answers the pointer; end_update() removes it. The depth is more than drawing order: only
 * pieces at kPlatform can land or be flicked, while the rest fall past.
 */
#include "passengers/obj_03_elephant_confetti.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
constexpr int kRotatRoll = 100;
constexpr int kRollTurnUp = 30, kRollTurnDown = 40, kRollStill = 50;
constexpr double kTurnsUp = 0, kTurnsDown = 1, kStill = 2;
}  // namespace

void obj_03_elephant_confetti::create() {
    Game& g = game();
    auto& rng = g.random();
    sprite_index = g.assets().sprite("spr_03_elephant_confetti");
    image_angle = rng.irandom_range(0, 359);
    set_direction(image_angle);
    set_speed(rng.irandom_range(-8, 8));  // a negative speed flies the opposite way
    image_xscale = image_yscale = rng.random_range(0.5, 1.2);
    image_index = rng.irandom_range(0, 11);
    image_speed = 0;
    depth = rng.choose({kFront, kPlatform});
    image_alpha = 1;
    confetti_rotat = kStill;
    confetti_spring = 4;
    confetti_time = 300;
}

void obj_03_elephant_confetti::update() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    const double sx = ev(EventRow::station, StationCell::station_x);
    auto& rng = g.random();
    // 1. and 2. Bouncing on the platform, or flying, falling and tumbling.
    if (fge(y, kPlatformY) && fgt(x, sx + kPlatformFrom) && flt(x, sx + kPlatformTo) && feq(depth, kPlatform)) {
        // Landing at 6 gives 6 / 2 - 4 = -1. The spring loses 1 on each update spent here, and at
        // 0 the speed just halves, bringing the piece to rest.
        set_vspeed(vspeed() / 2 - confetti_spring);
        set_hspeed(hspeed() / 2);
        confetti_spring = std::max(confetti_spring - 1, 0.0);
    } else {
        if (flt(vspeed(), kTopFall)) set_vspeed(vspeed() + kGravity);
        // The roll has 101 outcomes and three of them set the tumble, so a piece mostly keeps its
        // present turn.
        const int r = rng.irandom_range(0, kRotatRoll);
        if (r == kRollTurnUp) confetti_rotat = kTurnsUp;
        else if (r == kRollTurnDown) confetti_rotat = kTurnsDown;
        else if (r == kRollStill) confetti_rotat = kStill;
        if (feq(confetti_rotat, kTurnsUp)) image_angle += kTurn;
        else if (feq(confetti_rotat, kTurnsDown)) image_angle -= kTurn;
    }
    // 3. Ageing.
    if (fgt(confetti_time, 0)) confetti_time -= 1;
    else image_alpha -= kFade;
    // 4. A finger over a lying piece flicks it up again.
    if (feq(depth, kPlatform) && fge(y, kPlatformY) && fle(std::fabs(g.pointer_x() - x), kFingerHalfW) &&
        fle(std::fabs(g.pointer_y() - y), kFingerHalfH)) {
        // Neither confetti_time nor confetti_spring is renewed, so a flicked piece keeps its age
        // and bounces no better than before; the new depth may send it past the platform.
        y += rng.irandom_range(-10, -2);
        set_direction(rng.irandom_range(10, 170));
        set_speed(rng.random_range(1, 4));
        depth = rng.choose({kFront, kPlatform});
        g.glb.GLB_sounds.set(SoundRow::snd_confetti, OneShotCell::snd_request, 1);
    }
    // 5. With the ground.
    x -= ev(EventRow::train, TrainCell::scroll_speed) / 2;
}

void obj_03_elephant_confetti::end_update() {
    if (fge(y, kGoneBelow) || fle(x, kGoneLeft) || fle(image_alpha, 0)) game().destroy(this);
}

}  // namespace pibbleton

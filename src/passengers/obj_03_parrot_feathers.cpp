/*
 * Gives a feather its look, size, speed and depth once, then alters its motion in small random
 * steps each frame until end_update removes it past the lower or left bound. The turning state
 * lasts until another roll changes it.
 */
#include "passengers/obj_03_parrot_feathers.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_delta.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

namespace {
constexpr int kRoll = 200;
constexpr int kLessRight = 10, kMoreRight = 20, kRollLeft = 30, kRollRight = 40, kRollStill = 50;
}  // namespace

void obj_03_parrot_feathers::create() {
    Game& g = game();
    auto& rng = g.random();
    sprite_index = g.assets().sprite("spr_03_parrot_feathers");
    image_angle = rng.irandom_range(0, 180);
    set_hspeed(rng.choose({-5.0, -3.5, -2.5, -2.0, -1.0, 1.0, 2.0, 2.5, 3.5, 5.0}));
    set_vspeed(rng.choose({-4.0, -2.5, -2.0, 2.0, 2.5, 4.0}));
    // Needs the sideways speed set above: 5 gives full size, 1 gives 0.2, whatever the sign. Later
    // drift does not resize the feather.
    image_xscale = image_yscale = std::fabs(hspeed()) / 5;
    image_index = rng.irandom_range(0, 3);
    image_speed = 0;
    depth = rng.choose({kFront, kPlatform});
    feathers_rotat = kStill;
}

void obj_03_parrot_feathers::update() {
    Game& g = game();
    const double delta = room_delta(g);
    if (flt(vspeed(), kTopSink)) set_vspeed(vspeed() + kSink * delta);
    // One draw of 0 .. 200 serves all five changes, so a frame brings at most one, each at 1 in
    // 201.
    const int r = g.random().irandom_range(0, kRoll);
    if (r == kLessRight) set_hspeed(hspeed() - kDrift);
    else if (r == kMoreRight) set_hspeed(hspeed() + kDrift);
    else if (r == kRollLeft) feathers_rotat = kTurnsLeft;
    else if (r == kRollRight) feathers_rotat = kTurnsRight;
    else if (r == kRollStill) feathers_rotat = kStill;
    if (feq(feathers_rotat, kTurnsLeft)) image_angle += kTurn * delta;
    else if (feq(feathers_rotat, kTurnsRight)) image_angle -= kTurn * delta;
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
}

void obj_03_parrot_feathers::end_update() {
    if (fge(y, kGoneBelow) || fle(x, kGoneLeft)) game().destroy(this);
}

}  // namespace pibbleton

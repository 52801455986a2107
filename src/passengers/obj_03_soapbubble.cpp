/*
 * Moves a bubble each frame and steers its end through soapbubble_dead: -1 escaping, 0 floating, 1
 * due to burst, 2 or more to be removed. Platform contact and an expired life count it up, while a
 * tap sets it outright. offer() hands the tap to the arbiter at the end of an update, so touched()
 * can take it up in the next one at the earliest.
 */
#include "passengers/obj_03_soapbubble.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_soapbubble::create() {
    auto& rng = game().random();
    sprite_index = game().assets().sprite("spr_03_soapbubble");
    image_speed = 0;
    image_index = 0;
    image_angle = 0;
    image_xscale = image_yscale = rng.random_range(0.09, 0.15);
    depth = rng.choose({150.0, 400.0});
    // The target can fall below the starting scale of at least 0.09; kGrowth then never applies.
    soapbubble_maxscale = rng.random_range(0.08, 0.8);
    soapbubble_time = rng.irandom_range(120, 1200);
    soapbubble_dead = kFloating;
    soapbubble_ampl = 250;
    soapbubble_ampl_coef = 0.2;
}

bool obj_03_soapbubble::over_platform() const {
    const double sx = game().glb.GLB_event(EventRow::station, StationCell::station_x);
    const double r = kRadius * image_xscale;
    // Tests the bubble's edges, not its centre: at scale 0.5 the radius is 40, so contact begins
    // at y 510 and x may lie from 60 left of station_x to 780 right of it.
    return fge(y, kPlatformY - kRadius * image_yscale) && fgt(x, sx + kPlatformFrom - r) && flt(x, sx + kPlatformTo + r);
}

// A pop taken up: one in four escapes, flying back off at twice its speed (halved above 4).
void obj_03_soapbubble::touched() {
    TapArbiter* arb = tap_arbiter(game());
    // Other objects use code 0 too (the robot's legs), so the id must match as well as the code.
    if (!arb || !feq(arb->touch_id, id()) || !feq(arb->touch_event, touch_pop)) return;
    clear_touch(game());
    if (game().random().irandom_range(0, kEscapeRoll) != kEscapeHit) {
        soapbubble_dead = kBurstDue;
        return;
    }
    // A speed of 1 comes back as -2; a speed of 3 gives -6, is over the limit and ends at -3,
    // merely reversed.
    auto away = [](double v) {
        v *= -2;
        return fgt(std::fabs(v), kEscapeTop) ? v / 2 : v;
    };
    set_hspeed(away(hspeed()));
    set_vspeed(away(vspeed()));
    soapbubble_dead = kEscaping;
}

// The burst frame, drawn once; then the bubble goes with the burst's sound.
bool obj_03_soapbubble::burst() {
    if (feq(soapbubble_dead, kBurstDue)) {
        // The state becomes 2, so the burst frame stays up until the next update takes the removal
        // branch; zeroing the amplitude stops the wobble from distorting it.
        soapbubble_dead += 1;
        soapbubble_ampl = 0;
        image_index = 1;
        image_xscale += kBurstGrowth;
        image_yscale += kBurstGrowth;
        image_angle = game().random().irandom_range(0, 359);
    } else if (fge(soapbubble_dead, kBurstDue + 1)) {
        game().glb.GLB_sounds.set(SoundRow::snd_soapbubble, OneShotCell::snd_request, 1);
        game().destroy(this);
        return true;
    }
    return false;
}

// A finger held on a floating bubble, in every frame it stays there.
void obj_03_soapbubble::offer() {
    Game& g = game();
    if (!feq(soapbubble_dead, kFloating) || !g.input().held()) return;
    const double r = kRadius * image_xscale;
    if (fle(std::fabs(g.pointer_x() - x), r) && fle(std::fabs(g.pointer_y() - y), r))
        whrite_touch(g, depth, touch_pop, id());
}

void obj_03_soapbubble::update() {
    Game& g = game();
    auto& rng = g.random();
    if (flt(image_xscale, soapbubble_maxscale)) {
        image_xscale += kGrowth;
        image_yscale += kGrowth;
    }
    if (over_platform()) soapbubble_dead += 1;
    set_vspeed(vspeed() + rng.random_range(-kDrift, kDrift));
    set_hspeed((hspeed() - rng.random_range(-kDrift, kDrift)) * kDrag);
    // The phase falls from 250 by 0.2 a frame, so the wobble fades out of use after about 1250
    // frames.
    if (fgt(soapbubble_ampl, 0)) {
        image_xscale += image_xscale * std::sin(soapbubble_ampl) / kWobble;
        image_yscale += image_yscale * std::cos(soapbubble_ampl) / kWobble;
        soapbubble_ampl -= soapbubble_ampl_coef;
    }
    if (fgt(soapbubble_time, 0)) soapbubble_time -= 1;
    else soapbubble_dead += 1;
    touched();
    if (feq(soapbubble_dead, kEscaping) && rng.irandom_range(0, kSettleRoll) == kSettleHit) soapbubble_dead = kFloating;
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    // The bubble is already destroyed here, so it must neither offer a tap nor be destroyed again
    // below.
    if (burst()) return;
    offer();
    if (fle(y, kTop) || fge(y, kBottom) || fle(x, kLeft) || fge(x, kRight)) g.destroy(this);
}

}  // namespace pibbleton

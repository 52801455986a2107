/*
 * A flying bee looks up its nearest bear each frame, checks that bear's flap signal and then
 * steers, while a swatted one only falls and spins; bee_life picks between the two. Both kinds
 * drift with the train's scroll and are destroyed once out of bounds. Taps take two steps: update
 * posts an offer with whrite_touch, and a later update acts on it if the arbiter names this bee's
 * id. Bear and bee meet only through the bear_flap_signal row, matched by id.
 */
#include "passengers/obj_03_bee.hpp"

#include <algorithm>
#include <cmath>

#include "passengers/obj_03_bear.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
// The stations are the ride's objects, above the passengers: known here by their types alone.
const engine::ObjectType kStation = engine::object_type_of("03_station");
const engine::ObjectType kBigStation = engine::object_type_of("03_bigstation1_bg");
}  // namespace

void obj_03_bee::create() {
    auto& rng = game().random();
    sprite_index = game().assets().sprite("spr_03_bee_fly");
    bee_life = 1;
    bee_dead_rotate = rng.choose({-1.0, 1.0});
    image_speed = 4;
    depth = rng.choose({360.0, 380.0});
    bee_depth = depth;
    set_direction(rng.irandom_range(0, 360));
    set_speed(rng.irandom_range(1, 3));
    fly_speed = 1.5;
    bee_run = 0;
    image_xscale = fgt(hspeed(), 0) ? -1 : 1;
}

// Compares horizontal distance only. With no bear nearer than 1500 the returned home is all zeros,
// so steer then draws the bee towards x = 0.
obj_03_bee::Home obj_03_bee::nearest_bear() const {
    Home home;
    double best = kNearBear;
    game().each<obj_03_bear>([&](obj_03_bear& b) {
        const double d = std::fabs(b.x - x);
        if (flt(d, best)) {
            best = d;
            home = {b.x, static_cast<double>(b.id()), b.depth};
        }
    });
    return home;
}

// Stops, then flies off in the direction at the speed.
void obj_03_bee::fly_off(double direction, double speed) {
    set_hspeed(0);
    set_vspeed(0);
    set_direction(direction);
    set_speed(speed);
}

// The first matching case wins, so the screen limits come before flight and homing. bee_run
// therefore counts down only between kTop and kBottom and within 400 px of home; elsewhere the
// flight is prolonged.
void obj_03_bee::steer(const Home& home) {
    Game& g = game();
    auto& rng = g.random();
    const double from_home = std::fabs(home.x - x);
    if (flt(y, kTop)) {
        if (rng.irandom_range(0, 10) == 7) fly_off(rng.irandom_range(240, 290), rng.random_range(1, 4));
    } else if (fge(y, kBottom)) {
        fly_off(rng.irandom_range(20, 160), rng.random_range(1, 4));
    } else if (g.count(kStation) == 1 &&
               fgt(x - g.glb.GLB_event(EventRow::station, StationCell::station_x), kFarRight)) {
        fly_off(rng.irandom_range(100, 260), rng.random_range(1, 4));
    } else if (flt(from_home, kRunNear) && fgt(bee_run, 0)) {
        bee_run -= 1;
    } else if (feq(bee_run, 0) && (fgt(from_home, kStray) || fgt(std::fabs(kHomeY - y), kStray))) {
        if (rng.irandom_range(0, 950) == 226) fly_off(rng.irandom_range(0, 360), rng.irandom_range(2, 4));
        // Rolled after the random flight above, so when both hit in one frame the homing course
        // stands.
        if (rng.irandom_range(0, 20) == 16) {
            const double ty = rng.irandom_range(400, 430);
            fly_off(engine::point_direction(x, y, home.x, ty), fly_speed);
        }
    } else if (rng.irandom_range(0, 50) == 26) {
        fly_off(rng.irandom_range(0, 360), rng.irandom_range(2, 6));
    }
}

void obj_03_bee::fly() {
    Game& g = game();
    auto& rng = g.random();
    // The size is kept apart from the sign, so that turning round does not undo the back layer's
    // shrinking.
    const double size = std::fabs(image_xscale);
    image_xscale = fgt(hspeed(), 0) ? -size : size;
    const Home home = nearest_bear();
    const Table& ev = g.glb.GLB_event;
    // A bee already fleeing ignores the signal, which may stay up for several frames; otherwise
    // its run would restart in each of them.
    if (feq(bee_run, 0) && feq(ev(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_on), 1) &&
        feq(home.id, ev(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_id))) {
        bee_run = rng.choose({30.0, 40.0, 60.0, 80.0, 100.0});
        set_direction(rng.irandom_range(20, 160));
        set_speed(rng.irandom_range(3, 5));
    }
    steer(home);
    if (rng.irandom_range(0, 70) == 26) {
        fly_speed += rng.random_range(-kFlySpeedDrift, kFlySpeedDrift);
        fly_speed = std::clamp(fly_speed, -kMaxFlySpeed, kMaxFlySpeed);
    }
    // bee_depth records that the move was made, so the scales shrink once and not in every frame.
    if (feq(home.depth, kBackLayer) && !feq(bee_depth, kBackLayer)) {
        depth = kBackLayer;
        image_xscale *= kBackScale;
        image_yscale *= kBackScale;
        bee_depth = kBackLayer;
    }
}

void obj_03_bee::swatted() {
    Game& g = game();
    auto& rng = g.random();
    clear_touch(g);
    bee_life = 0;
    set_vspeed(rng.irandom_range(-8, -5));  // the sideways drift stays
    depth = kFalling;
    image_speed = 0;
    // Repeated swats stop growing the bee at 1.25: a full-sized one grows once, a back-layer one
    // goes from 0.8 to 1 and then to 1.25.
    if (flt(std::fabs(image_xscale), kGrow)) {
        image_xscale *= kGrow;
        image_yscale *= kGrow;
    }
    bee_dead_rotate = rng.choose({-1.0, 1.0});
    g.glb.GLB_sounds.set(SoundRow::snd_bee_hit, OneShotCell::snd_request, 1);
}

void obj_03_bee::update() {
    Game& g = game();
    if (feq(bee_life, 1)) fly();
    const TapArbiter* arb = tap_arbiter(g);
    if (arb && feq(arb->touch_id, id()) && feq(arb->touch_event, touch_swat)) swatted();
    // Not tied to bee_life, which is what lets a falling bee be hit again.
    if (g.input().pressed() && fle(std::fabs(g.pointer_x() - x), kSwatHalf) &&
        fle(std::fabs(g.pointer_y() - y), kSwatHalf))
        whrite_touch(g, depth, touch_swat, id());
    if (feq(bee_life, 0)) {
        // A swat at -5 loses its upward speed after 20 frames, then the fall gains speed up to 8.
        if (flt(vspeed(), kFallTop)) set_vspeed(vspeed() + kFallGravity);
        image_angle += feq(bee_dead_rotate, -1) ? kSpin : -kSpin;
    }
    const double scroll = g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed);
    // Tests depth, not bee_depth: a back-layer bee that is swatted moves to kFalling and from then
    // on scrolls at half speed.
    x -= feq(depth, kBackLayer) ? scroll / 3 : scroll / 2;
    const bool no_station = g.count(kStation) == 0 && g.count(kBigStation) == 0;
    // At a station the right-hand limit is left out, since the bees there may still be turned back
    // by steer.
    if (fle(y, -100) || fge(y, 800) || fle(x, -100) || (fgt(x, kFarRight) && no_station)) g.destroy(this);
}

}  // namespace pibbleton

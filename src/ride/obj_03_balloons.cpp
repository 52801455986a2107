/*
 * Carries a balloon from a random start to its pop or to the left edge. A press is only offered to
 * the tap arbiter, and the pop follows in a later update if the arbiter names this balloon's id.
 * The pop creates the flash, confetti, particles and perhaps a toy plane, and marks the balloon;
 * the same update then destroys it.
 */
#include "ride/obj_03_balloons.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_balloons_confetti.hpp"
#include "ride/obj_03_balloons_flash.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "ride/obj_03_toy_plane.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fgt;
using engine::fle;
using engine::flt;

// Its creator may set its depth and y afterwards (the big station's balloons).
void obj_03_balloons::create() {
    Game& g = game();
    auto& rng = g.random();
    depth = depth_roadside_balloons;
    image_speed = 0;
    y = rng.irandom_range(200, 370);
    img_index = rng.irandom_range(0, 6);
    // Only the values 0 to 2 are drawn, so three balloons in eight show a mask.
    img_index_mask = rng.irandom_range(0, 7);
    confetti_count = rng.irandom_range(15, 25);
    balloon_kill = 0;
    balloon_ampl = kWobbleStart;
    balloon_ampl_coef = 0.2;
    balloon_toy = rng.irandom_range(0, 3);
    sprite_ = g.assets().sprite("spr_03_balloons");
    mask_ = g.assets().sprite("spr_03_balloons_mask");
}

void obj_03_balloons::pop() {
    Game& g = game();
    auto& rng = g.random();
    clear_touch(g);
    balloon_kill = 1;
    Table& snd = g.glb.GLB_sounds;
    snd.set(SoundRow::snd_balloon_pop, SndBalloonPopCell::snd_request, 1);
    snd.set(SoundRow::snd_balloon_pop, SndBalloonPopCell::snd_x, x);
    g.create<obj_03_balloons_flash>(x, y);
    // Counted before this pop adds its own pieces; in a crowd 15 to 25 pieces become about 4 to 6.
    if (g.count<obj_03_balloons_confetti>() > kConfettiCrowd)
        confetti_count = engine::round_even(confetti_count / 4);
    const bool big_station = feq(depth, depth_big_station_balloons);
    for (int i = 0; i < static_cast<int>(confetti_count); ++i) {
        const double cx = x + rng.irandom_range(-35, 35);
        const double cy = y + rng.irandom_range(-45, 45);
        auto* piece = g.create<obj_03_balloons_confetti>(cx, cy);
        // Must follow the piece's creation, which sets the roadside depth. The piece later
        // compares its depth with this one to decide whether it falls through the ground.
        if (big_station) piece->depth = depth_big_station_balloons;
    }
    if (auto* ev = g.first<obj_03_mngr_event>())
        g.particles().create_particles(static_cast<int>(ev->part_sys), x, y,
                                       static_cast<int>(ev->part_type_balloon), kBurst);
    // A carrier pops without a plane while another plane exists, while the plane's sound state is
    // not 0, or while a big station building is present.
    if (feq(balloon_toy, kCarriesPlane) && !g.exists<obj_03_toy_plane>() &&
        feq(snd(SoundRow::snd_toy_plane, SndToyPlaneCell::snd_state), 0) &&
        !g.exists<obj_03_bigstation1_bg>())
        g.create<obj_03_toy_plane>(x, y);
}

void obj_03_balloons::update() {
    Game& g = game();
    // 1. It rises toward y 45, ever more slowly, once it is in the view.
    if (flt(x, kRiseFromX)) set_vspeed(-(y - kRiseToY) / kRiseSlowness);
    // 2. The sideways wobble, for 750 frames.
    if (fgt(balloon_ampl, 0)) {
        // Despite its name balloon_ampl is the angle of the sine, in radians: at 0.2 a frame one
        // wobble takes about 31 frames. The factor stays within 1/300 of 1, but it builds up over
        // half a wobble to a change in width of some 3 percent.
        image_xscale *= 1 + std::sin(balloon_ampl) / kWobbleDamp;
        balloon_ampl -= balloon_ampl_coef;
    }
    // 3. It won last frame's tap: it pops.
    const TapArbiter* arb = tap_arbiter(g);
    if (arb && feq(arb->touch_id, id()) && feq(arb->touch_event, touch_pop)) pop();
    // 4. A press on it is offered at its depth.
    if (g.input().pressed() && feq(balloon_kill, 0) && fle(std::fabs(g.pointer_x() - x), kTapHalfW) &&
        fle(std::fabs(g.pointer_y() - y), kTapHalfH))
        whrite_touch(g, depth, touch_pop, id());
    // 5. and 6.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    // The mark set by pop() also kept the press test above from offering a popped balloon again.
    if (flt(x, kGoneLeft) || feq(balloon_kill, 1)) g.destroy(this);
}

void obj_03_balloons::draw() {
    auto& cv = game().canvas();
    cv.sprite_ext(sprite_, img_index, x, y, image_xscale, 1, 0, engine::kWhite, 1);
    if (fle(img_index_mask, 2)) cv.sprite_ext(mask_, img_index_mask, x, y, image_xscale, 1, 0, engine::kWhite, 1);
}

}  // namespace pibbleton

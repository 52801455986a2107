/*
 * Takes a star of the racket game through its life as a chain of states in object_status, with
 * act() running one state per update. The star appears, shrinks, flies to its slot and waits
 * there; when racket_game_status turns to game_off it pulses, vanishes and is destroyed. The slot
 * number and pulse time come from the racket_game row of GLB_event, and pulsing stars share one
 * phase in that row.
 */
#include "passengers/obj_03_racket_star.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
constexpr double kAppearRise = 0.05, kShrinkRise = 0.025;
constexpr double kGrow = 0.1, kFadeIn = 0.025, kShrink = 0.05, kFadeOut = 0.05;
}  // namespace

void obj_03_racket_star::create() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    depth = kDepth;
    sprite_ = g.assets().sprite("spr_03_boar_game_star");
    sprite_index = sprite_;
    // The slot of the first, second or third star of the game.
    const int n = std::clamp(static_cast<int>(engine::round_even(ev(EventRow::racket_game, RacketGameCell::racket_star_count))), 1, 3);
    object_place_x = kSlotX[n - 1];
    object_place_y = kSlotY;
    object_puls_time = ev(EventRow::racket_game, RacketGameCell::racket_star_puls_time);
    object_status = star_appear;
    image_xscale = image_yscale = kStartScale;
    image_alpha = kStartAlpha;
    set_vspeed(-1);
}

void obj_03_racket_star::update() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    const double half = ev(EventRow::train, TrainCell::scroll_speed) / 2;
    x -= half;
    // The slot drifts by the same amount as the star, so the direction worked out once at the
    // start of the flight stays right.
    object_place_x -= half;
    // Only states before star_pulse are moved on; without that test a vanishing star would be sent
    // back to pulsing in every update.
    if (feq(ev(EventRow::racket_game, RacketGameCell::racket_game_status), game_off) && flt(object_status, star_pulse))
        object_status = star_pulse;
    act();
}

void obj_03_racket_star::act() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double s = object_status;
    if (feq(s, star_appear)) {
        set_vspeed(vspeed() - kAppearRise);
        image_xscale = std::min(1.0, image_xscale + kGrow);
        image_alpha = std::min(1.0, image_alpha + kFadeIn);
        // Scale and alpha grow at different rates, so the state waits for both: a missing 0.5
        // takes 5 updates in scale but 20 in alpha.
        if (fge(image_xscale, 1) && fge(image_alpha, 1)) {
            set_vspeed(0);
            object_status = star_shrink;
        }
    } else if (feq(s, star_shrink)) {
        set_vspeed(vspeed() - kShrinkRise);
        image_xscale = std::max(kRestScale, image_xscale - kShrink);
        if (fle(image_xscale, kRestScale)) {
            set_speed(kFlySpeed);
            // The y difference is turned round because directions count upward while screen y
            // grows downward. A slot 100 px right and 100 px above gives 45 degrees.
            set_direction(std::atan2(y - object_place_y, object_place_x - x) * 180 / M_PI);
            object_status = star_fly;
        }
    } else if (feq(s, star_fly)) {
        if (fgt(speed(), kFlySlowest)) set_speed(speed() - kFlySlowing);
        // A moving star could step over the exact point, so it is snapped into place once it is
        // near enough.
        if (fle(std::hypot(object_place_x - x, object_place_y - y), kNearSlot)) {
            set_speed(0);
            x = object_place_x;
            y = object_place_y;
            image_xscale = 1;
            object_status = star_in_slot;
        }
    } else if (feq(s, star_in_slot)) {
        image_xscale = std::max(kRestScale, image_xscale - kShrink);
    } else if (feq(s, star_pulse)) {
        if (fgt(object_puls_time, 0)) {
            // Each pulsing star advances the shared phase, so three stars move it three steps per
            // update. The scale swings by 0.1 either side of kRestScale.
            const double phase = ev(EventRow::racket_game, RacketGameCell::racket_star_phase) +
                                 ev(EventRow::racket_game, RacketGameCell::racket_star_phase_step);
            ev.set(EventRow::racket_game, RacketGameCell::racket_star_phase, phase);
            object_puls_time -= 1;
            image_xscale = kRestScale + std::sin(phase) / 10;
        } else {
            object_status = star_vanish;
        }
    } else if (feq(s, star_vanish)) {
        image_xscale = std::max(0.0, image_xscale - kShrink);
        image_alpha = std::max(0.0, image_alpha - kFadeOut);
        if (fle(image_xscale, 0) && fle(image_alpha, 0)) object_status = star_done;
    } else {
        g.destroy(this);
        return;
    }
    // Height follows width in every state, so the branches above set only image_xscale.
    image_yscale = image_xscale;
}

void obj_03_racket_star::draw() {
    auto& cv = game().canvas();
    const engine::Blend before = cv.blend();
    cv.set_blend(engine::Blend::add);
    cv.sprite_ext(sprite_, 1, x, y, image_xscale, image_yscale, 0, engine::kWhite, image_alpha / 5);
    cv.set_blend(engine::Blend::normal);
    cv.sprite_ext(sprite_, 0, x, y, image_xscale, image_yscale, 0, engine::kWhite, image_alpha);
    cv.set_blend(before);
}

void obj_03_racket_star::members(engine::MemberSink& m) const {
    m("object_status", object_status);
    m("object_place_x", object_place_x);
    m("object_place_y", object_place_y);
    m("object_puls_time", object_puls_time);
}

}  // namespace pibbleton

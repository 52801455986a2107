#include "passengers/game_star.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"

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

double GameStar::pulse_state() const { return kind().pulse_after_game ? star_in_slot + 1 : -1; }
double GameStar::vanish_state() const { return kind().pulse_after_game ? star_in_slot + 2 : star_in_slot + 1; }
double GameStar::done_state() const { return vanish_state() + 1; }

void GameStar::create() {
    Game& g = game();
    const GameStarKind& k = kind();
    depth = kDepth;
    sprite_ = g.assets().sprite("spr_03_boar_game_star");
    sprite_index = sprite_;
    fix_slot(0);
    object_puls_time = k.pulse_after_game ? g.glb.GLB_event.get(static_cast<int>(k.row), k.puls_time_cell) : 0;
    object_status = star_appear;
    image_xscale = image_yscale = kStartScale;
    image_alpha = kStartAlpha;
    set_vspeed(-1);
}

void GameStar::fix_slot(double origin_x) {
    const GameStarKind& k = kind();
    const double count = game().glb.GLB_event.get(static_cast<int>(k.row), k.count_cell);
    const int n = std::clamp(static_cast<int>(engine::round_even(count)), 1, 3);
    object_place_x = origin_x + k.slot_dx[n - 1];
    object_place_y = kSlotY;
}

void GameStar::update() {
    const GameStarKind& k = kind();
    const Table& ev = game().glb.GLB_event;
    const double half = ev(EventRow::train, TrainCell::scroll_speed) / 2;
    x -= half;
    object_place_x -= half;
    // The game is over: the rest in the slot, or the way to it, ends.
    const double after = k.pulse_after_game ? pulse_state() : vanish_state();
    if (feq(ev.get(static_cast<int>(k.row), k.status_cell), game_off) && flt(object_status, after))
        object_status = after;
    act();
}

void GameStar::act() {
    Game& g = game();
    const GameStarKind& k = kind();
    Table& ev = g.glb.GLB_event;
    const int row = static_cast<int>(k.row);
    const double s = object_status;
    if (feq(s, star_appear)) {
        set_vspeed(vspeed() - kAppearRise);
        image_xscale = std::min(1.0, image_xscale + kGrow);
        image_alpha = std::min(1.0, image_alpha + kFadeIn);
        if (fge(image_xscale, 1) && fge(image_alpha, 1)) {
            set_vspeed(0);
            object_status = star_shrink;
        }
    } else if (feq(s, star_shrink)) {
        set_vspeed(vspeed() - kShrinkRise);
        image_xscale = std::max(kRestScale, image_xscale - kShrink);
        if (fle(image_xscale, kRestScale)) {
            set_speed(kFlySpeed);
            set_direction(std::atan2(y - object_place_y, object_place_x - x) * 180 / M_PI);
            object_status = star_fly;
        }
    } else if (feq(s, star_fly)) {
        if (fgt(speed(), kFlySlowest)) set_speed(speed() - kFlySlowing);
        if (fle(std::hypot(object_place_x - x, object_place_y - y), kNearSlot)) {
            set_speed(0);
            x = object_place_x;
            y = object_place_y;
            image_xscale = 1;
            object_status = star_in_slot;
        }
    } else if (feq(s, star_in_slot)) {
        image_xscale = std::max(kRestScale, image_xscale - kShrink);
        // The nut game's stars pulse together on the game's phase (0 while the game runs).
        if (!k.pulse_after_game) image_xscale += std::sin(ev.get(row, k.phase_cell)) / kRestPulse;
    } else if (feq(s, pulse_state())) {
        if (fgt(object_puls_time, 0)) {
            const double phase = ev.get(row, k.phase_cell) + ev.get(row, k.phase_step_cell);
            ev.set(row, k.phase_cell, phase);
            object_puls_time -= 1;
            image_xscale = kRestScale + std::sin(phase) / kPulseAfterGame;
        } else {
            object_status = vanish_state();
        }
    } else if (feq(s, vanish_state())) {
        image_xscale = std::max(0.0, image_xscale - kShrink);
        image_alpha = std::max(0.0, image_alpha - kFadeOut);
        if (fle(image_xscale, 0) && fle(image_alpha, 0)) object_status = done_state();
    } else {
        g.destroy(this);
        return;
    }
    image_yscale = image_xscale;
}

void GameStar::draw() {
    auto& cv = game().canvas();
    const engine::Blend before = cv.blend();
    cv.set_blend(engine::Blend::add);
    cv.sprite_ext(sprite_, 1, x, y, image_xscale, image_yscale, 0, engine::kWhite, image_alpha / 5);
    cv.set_blend(engine::Blend::normal);
    cv.sprite_ext(sprite_, 0, x, y, image_xscale, image_yscale, 0, engine::kWhite, image_alpha);
    cv.set_blend(before);
}

void GameStar::members(engine::MemberSink& m) const {
    m("object_status", object_status);
    m("object_place_x", object_place_x);
    m("object_place_y", object_place_y);
    if (kind().pulse_after_game) m("object_puls_time", object_puls_time);
}

}  // namespace pibbleton

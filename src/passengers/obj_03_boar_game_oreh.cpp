/*
 * Runs a nut as a small state machine, from growing to falling to bounced. update() moves it with
 * the ground, calls the method for object_status and removes it last. The nut and the game meet in
 * the boar_game row: the level, the basket's place and the shower flag are read there, and a catch
 * or a miss is written back. grow() turns the stored vert_speed into real motion, and only fall()
 * can score or leave the falling state.
 */
#include "passengers/obj_03_boar_game_oreh.hpp"

#include <algorithm>
#include <cmath>

#include "engine/collision.hpp"
#include "engine/numbers.hpp"
#include "passengers/obj_03_boar.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
double nut_cell(const Game& g, BoarGameCell c) { return g.glb.GLB_event(EventRow::boar_game, c); }
}  // namespace

void obj_03_boar_game_oreh::create() {
    Game& g = game();
    auto& r = g.random();
    depth = kDepth;
    sprite_ = g.assets().sprite("spr_03_boar_game_oreh");
    sprite_index = sprite_;
    image_speed = 0;
    image_xscale = image_yscale = 0;
    image_alpha = 0;
    set_vspeed(0);
    object_status = oreh_growing;
    object_kill = 0;
    vert_speed = 0;
    // Degrees a frame for the tumble: a choice of 8 at level 3 gives 11, which tumble() cuts to
    // 10.95 before its first turn.
    angle_free_coef = r.choose({5.0, 6.0, 8.0, 10.0}) + nut_cell(g, BoarGameCell::game_speed);
    angle_free_napr = r.choose({-1.0, 1.0});
}

void obj_03_boar_game_oreh::update() {
    Game& g = game();
    // 1. With the ground.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    // 2. to 4. By its state; a grown nut starts to fall in the same frame, a bounced one
    // tumbles only from the frame after its bounce.
    if (feq(object_status, oreh_growing)) grow();
    if (feq(object_status, oreh_falling)) fall();
    else if (feq(object_status, oreh_bounced)) tumble();
    // 5. The game is won: every nut fades out, and still falls and bounces.
    if (feq(nut_cell(g, BoarGameCell::boar_star_count), 3)) image_alpha = std::max(0.0, image_alpha - kFadeWon);
    // 6. and 7.
    if (fgt(y, kOut)) object_kill = 1;
    if (feq(object_kill, 1)) g.destroy(this);
}

void obj_03_boar_game_oreh::grow() {
    Game& g = game();
    if (flt(image_xscale, 1)) {
        image_xscale += feq(nut_cell(g, BoarGameCell::oreh_shower), 1) ? kGrowShower : kGrow;
        image_yscale = image_alpha = image_xscale;
    }
    // Tested after the step, so the update that reaches full size, about the 40th or in a shower
    // the 5th, also clamps and releases the nut.
    if (fge(image_xscale, 1)) {
        image_xscale = image_yscale = image_alpha = 1;
        object_status = oreh_falling;
        set_vspeed(vert_speed);
        scr_03_snd_boar_game_fx(g, nut_appear, x, y);
    }
}

void obj_03_boar_game_oreh::fall() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double level = nut_cell(g, BoarGameCell::game_speed);
    image_angle += level / 6;
    // Into the basket: in the band over the boar's basket while the game runs and is not lost.
    const double top = engine::round_even(kCatchTop - level);
    // At level 4 the band runs from 386 to 430; the basket test is strict, so a nut exactly 45
    // away misses it.
    if (fge(y, top) && fle(y, kCatchBottom) && feq(nut_cell(g, BoarGameCell::game_status), game_running) &&
        flt(nut_cell(g, BoarGameCell::propush_orehov), 5) && g.exists<obj_03_boar>() &&
        flt(std::fabs(x - nut_cell(g, BoarGameCell::basket_x)), kBasketHalf)) {
        // A flag, not a count: the nut leaves sobrano_orehov alone, so the cheer test below reads
        // a total to which this catch has not been added here.
        ev.set(EventRow::boar_game, BoarGameCell::oreh_caught, 1);
        object_kill = 1;
        if (fgt(nut_cell(g, BoarGameCell::sobrano_orehov), kCheerFrom) && fge(level, kCheerLevel))
            scr_03_snd_children_cheering(g, cheer_nut, kCheerX, kCheerY);
        scr_03_snd_boar_game_fx(g, nut_in_basket, x, y);
        return;
    }
    // Off the platform: a miss, unless the nuts rain while the boar loses.
    if (engine::meeting_at<obj_03_station_collision>(*this, x, y) == nullptr) return;
    auto& r = g.random();
    if (feq(nut_cell(g, BoarGameCell::oreh_shower), 0)) {
        // A fall of 6 with factor -0.7 becomes 4.2 upward; factors past -1 throw the nut up faster
        // than it came.
        set_vspeed(vspeed() * r.choose({-0.6, -0.7, -0.8, -0.9, -1.0, -1.2, -1.4}));
        set_hspeed(r.random_range(-8, 8));
        ev.add(EventRow::boar_game, BoarGameCell::propush_orehov, 1);
    } else {
        set_vspeed(vspeed() * r.choose({-1.0, -1.2, -1.4, -1.5, -1.6, -1.8}));
        set_hspeed(r.irandom_range(-8, 8));
    }
    // Leaving the falling state ends the platform test, so one nut adds at most one miss.
    object_status = oreh_bounced;
    scr_03_snd_boar_game_fx(g, nut_bounce, x, y);
}

void obj_03_boar_game_oreh::tumble() {
    if (fgt(angle_free_coef, 0)) angle_free_coef -= kTumbleSlowing;
    image_angle += angle_free_coef * angle_free_napr;
    // The limit is checked before adding, so 15.3 still becomes 16.05 and then stays.
    if (flt(vspeed(), kBouncedFallMax)) set_vspeed(vspeed() + kBouncedFall);
    // The sideways drift dies away.
    double h = hspeed();
    h = fgt(h, 0) ? h - kDrift : (flt(h, 0) ? h + kDrift : 0);
    // Steps of 0.025 would hop across zero, such as from 0.01 to -0.015, so a remainder this small
    // is set to rest.
    if (fle(std::fabs(h), kDriftStill)) h = 0;
    set_hspeed(h);
}

void obj_03_boar_game_oreh::draw() {
    auto& cv = game().canvas();
    const engine::Blend before = cv.blend();
    if (feq(object_status, oreh_growing)) {
        // The glow of a growing nut: larger, untinted and whole.
        cv.set_blend(engine::Blend::add);
        cv.sprite_ext(sprite_, 0, x, y, image_xscale + kGlow, image_yscale + kGlow, image_angle, engine::kWhite, 1);
    }
    cv.set_blend(engine::Blend::normal);
    cv.sprite_ext(sprite_, 0, x, y, image_xscale, image_yscale, image_angle, engine::kWhite, image_alpha);
    cv.set_blend(before);
}

void obj_03_boar_game_oreh::members(engine::MemberSink& m) const {
    m("object_status", object_status);
    m("object_kill", object_kill);
    m("vert_speed", vert_speed);
    m("angle_free_coef", angle_free_coef);
    m("angle_free_napr", angle_free_napr);
}

}  // namespace pibbleton

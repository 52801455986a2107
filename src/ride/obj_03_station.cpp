#include "ride/obj_03_station.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "passengers/obj_03_boar.hpp"
#include "ride/train_depths.hpp"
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
constexpr double kRoofedClockDx = 80, kRoofedClockY = 240;
constexpr double kOpenClockDx = -5, kOpenClockY = 260;
constexpr double kStopAtRest = 0.5;   // train_velocity + scroll_speed at most this: standing
constexpr double kStandsStill = 1;    // |scroll_speed + train_velocity| below this: standing

// Where the pieces of a look lie, from the station's x.
constexpr double kPillarDx[2] = {30, 709};
constexpr double kPillarBaseY = 555, kPillarShaftY = 508, kPillarShaftScale = 391;
constexpr double kPlatformY = 720, kPlatformEndDx = 740;
constexpr double kPlatformDx[4] = {76, 257, 438, 619};
constexpr double kRoofY = 117, kRoofEndDx = 90, kRoofMirrorDx = 650;
constexpr double kRoofDx[2] = {279, 460};
constexpr double kRoofHandY = 241;
constexpr double kPoleFootY = 560;
constexpr double kHourHandScale = 0.7;

// Looks 1..6 as a whole number; the roofed ones are odd.
int look(double style) { return static_cast<int>(engine::round_even(style)); }
bool roofed(double style) { return look(style) % 2 == 1; }
}  // namespace

double obj_03_station::clock_dx(double style) { return roofed(style) ? kRoofedClockDx : kOpenClockDx; }
double obj_03_station::clock_dy(double style) { return roofed(style) ? kRoofedClockY : kOpenClockY; }

void obj_03_station::create() {
    Game& g = game();
    depth = depth_station;
    g.create<obj_03_station_collision>(0, obj_03_station_collision::kY);
    auto& a = g.assets();
    spr_.pillar_base = a.sprite("spr_03_st1_pl_stolb");
    spr_.pillar_shaft = a.sprite("spr_03_st1_pl_stolb2");
    spr_.platform_end = a.sprite("spr_03_st1_pl_ptrncl");
    spr_.platform = a.sprite("spr_03_st1_pl_ptrn");
    spr_.roof_end = a.sprite("spr_03_st1_roof_ptrncl");
    spr_.roof = a.sprite("spr_03_st1_roof_ptrn");
    spr_.roof_clock = a.sprite("spr_03_clock_2_1");
    spr_.roof_clock_hand = a.sprite("spr_03_clock_2_2");
    spr_.pole_clock_pole = a.sprite("spr_03_clock_3_1");
    spr_.pole_clock = a.sprite("spr_03_clock_3_2");
    spr_.pole_clock_hand = a.sprite("spr_03_clock_3_3");
}

void obj_03_station::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    Table& snd = g.glb.GLB_sounds;
    const double scroll = ev(EventRow::train, TrainCell::scroll_speed);
    const double velocity = ev(EventRow::train, TrainCell::train_velocity);
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);

    // 1. The station goes left with the ground.
    x -= scroll / 2;
    ev.set(EventRow::station, StationCell::station_x, x);
    const double d = x - loco_x;

    // 2. Once the stop is behind the locomotive the anchor moves right, so that the platform
    // with the animals stays in view; far behind, the train cruises again.
    if (flt(d, kPassed) && fgt(d, kLeftBehind))
        ev.set(EventRow::train, TrainCell::scroll_anchor_target, anchor_station);
    else if (fle(d, kLeftBehind))
        ev.set(EventRow::train, TrainCell::scroll_anchor_target, anchor_cruise);

    // 3. The train has stood still past the station: the stop is over and it may drive on.
    if (flt(d, kPassed) && fle(velocity + scroll, kStopAtRest) &&
        feq(ev(EventRow::station, StationCell::station_stop_pending), 1))
        ev.set(EventRow::station, StationCell::station_stop_pending, 0);

    // 4. The train stands at the platform.
    const double gap = loco_x - x;
    const bool at = flt(std::fabs(scroll + velocity), kStandsStill) && fge(gap, kPlatformNear) &&
                    fle(gap, kPlatformFar);
    ev.set(EventRow::station, StationCell::train_at_station, at ? 1 : 0);

    // 5.-6. The clock, and its chime's place.
    const double style = ev(EventRow::station, StationCell::station_style);
    clock_x = x + clock_dx(style);
    clock_y = clock_dy(style);
    snd.set(SoundRow::snd_clock, SndClockCell::snd_x, clock_x);

    // 7. The clock won last frame's tap: the chime.
    const TapArbiter* arb = tap_arbiter(g);
    if (arb && feq(arb->touch_id, id()) && feq(arb->touch_event, touch_clock)) {
        clear_touch(g);
        snd.set(SoundRow::snd_clock, SndClockCell::snd_request, 1);
    }

    // 8. A press on the clock, unless the chime is still running or the nut game is on.
    if (g.input().pressed() &&
        fle(engine::point_distance(g.pointer_x(), g.pointer_y(), clock_x, clock_y), kClockRadius) &&
        feq(snd(SoundRow::snd_clock, SndClockCell::snd_request), 0) &&
        feq(ev(EventRow::boar_game, BoarGameCell::game_status), game_off))
        whrite_touch(g, depth, touch_clock, id());

    // 9. Gone off the left edge.
    if (fle(x, kGone)) g.destroy(this);
}

void obj_03_station::draw() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    // While a boar is anywhere in the room every small station is open: no roof, no pillars.
    double style = ev(EventRow::station, StationCell::station_style);
    if (g.count<obj_03_boar>() > 0 && roofed(style)) {
        style = g.random().choose({2.0, 4.0, 6.0});
        ev.set(EventRow::station, StationCell::station_style, style);
    }
    if (!flt(x, kDrawnBelow)) return;
    // Looks 1 and 2 use frame 0 of the platform and roof, 3 and 4 frame 1, 5 and 6 frame 2.
    const int frame = (look(style) - 1) / 2;
    if (roofed(style))
        draw_roofed(frame);
    else
        draw_open(frame);
}

void obj_03_station::draw_platform(int frame) {
    auto& cv = game().canvas();
    cv.sprite_ext(spr_.platform_end, frame, x, kPlatformY, 1, 1, 0, engine::kWhite, 1);
    for (double dx : kPlatformDx)
        cv.sprite_ext(spr_.platform, frame, x + dx, kPlatformY, 1, 1, 0, engine::kWhite, 1);
    cv.sprite_ext(spr_.platform_end, frame, x + kPlatformEndDx, kPlatformY, -1, 1, 0, engine::kWhite, 1);
}

void obj_03_station::draw_roofed(int frame) {
    auto& cv = game().canvas();
    const Table& ev = game().glb.GLB_event;
    auto part = [&cv](engine::SpriteId s, int f, double px, double py, double xs = 1, double ys = 1,
                      double angle = 0) { cv.sprite_ext(s, f, px, py, xs, ys, angle, engine::kWhite, 1); };
    for (double dx : kPillarDx) {
        part(spr_.pillar_base, 0, x + dx, kPillarBaseY);
        part(spr_.pillar_shaft, 0, x + dx, kPillarShaftY, 1, kPillarShaftScale);
    }
    draw_platform(frame);
    part(spr_.roof_end, frame, x + kRoofEndDx, kRoofY);
    for (double dx : kRoofDx) part(spr_.roof, frame, x + dx, kRoofY);
    part(spr_.roof_end, frame, x + kRoofMirrorDx, kRoofY, -1);
    const double hour = ev(EventRow::clock, ClockCell::clock_hour_angle);
    const double minute = ev(EventRow::clock, ClockCell::clock_minute_angle);
    part(spr_.roof_clock, 0, clock_x, kRoofedClockY);
    part(spr_.roof_clock_hand, 0, clock_x, kRoofHandY, kHourHandScale, kHourHandScale, hour);
    part(spr_.roof_clock_hand, 0, clock_x, kRoofHandY, 1, 1, minute);
    part(spr_.roof_clock, 1, clock_x, kRoofedClockY);
}

void obj_03_station::draw_open(int frame) {
    auto& cv = game().canvas();
    const Table& ev = game().glb.GLB_event;
    auto part = [&cv](engine::SpriteId s, int f, double px, double py, double scale = 1,
                      double angle = 0) { cv.sprite_ext(s, f, px, py, scale, scale, angle, engine::kWhite, 1); };
    const double hour = ev(EventRow::clock, ClockCell::clock_hour_angle);
    const double minute = ev(EventRow::clock, ClockCell::clock_minute_angle);
    part(spr_.pole_clock_pole, 0, clock_x, kPoleFootY);
    part(spr_.pole_clock, 0, clock_x, kOpenClockY);
    part(spr_.pole_clock_hand, 0, clock_x, kOpenClockY, kHourHandScale, hour);
    part(spr_.pole_clock_hand, 0, clock_x, kOpenClockY, 1, minute);
    part(spr_.pole_clock, 1, clock_x, kOpenClockY);
    draw_platform(frame);
}

void obj_03_station_collision::create() {
    y = kY;
    visible = false;
    sprite_index = game().assets().sprite("spr_03_station_collision");
}

void obj_03_station_collision::update() {
    x = game().glb.GLB_event(EventRow::station, StationCell::station_x) + kDx;
    if (fle(x, obj_03_station::kGone)) game().destroy(this);
}

}  // namespace pibbleton

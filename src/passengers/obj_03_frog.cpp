#include "passengers/obj_03_frog.hpp"

#include <array>
#include <cmath>
#include <span>

#include "passengers/obj_03_hippo.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
// Where the frog rides the hippo's head at the take-off's frames: x toward the side the hippo
// faces, y above the hippo's, and the frog's height.
struct RidePlace {
    double frame, aside, above, yscale;
};
constexpr std::array<RidePlace, 9> kRide{{
    {24, 27, 201, 0.6},
    {28, 18, 204, 0.6},
    {32, 13, 205, 0.6},
    {36, 8, 206, 0.6},
    {40, 3, 207, 0.6},
    {44, 5, 207, 0.6},
    {48, 7, 207, 0.6},
    {52, 8, 207, 0.75},
    {56, 9, 206, 1},
}};
constexpr double kSitChance = 3, kSitRoll = 1;           // 1 in 4
constexpr int kSitRollMax = 250, kSitHop = 222, kSitTurn = 125;
constexpr double kTurnLeftFrom = -20, kTurnLeftTo = 40;  // from station_x
constexpr double kTurnRightFrom = 700, kTurnRightTo = 760;
constexpr double kInFrontFrom = 20, kInFrontTo = 720;
constexpr double kPastBigStation = 50;
constexpr double kTapHalfWidth = 40, kTapTop = -40, kTapBottom = 5;
constexpr double kGoneBelow = 740, kGoneLeft = -200, kGoneRight = 1500;
constexpr double kAirAbove = 550, kAirFrom = 555, kAirTo = 670;  // the heights a hop is in the air
constexpr double kBlinkLength = 25;
constexpr std::array<double, 4> kBlinkRearm{20, 50, 100, 200};
}  // namespace

void obj_03_frog::create() {
    frog_pose = frog_on_hippo;
    frog_animindex = 0;
    frog_eye_time = 100;
    ground_y = kGroundY;
    frog_kill = 0;
    image_xscale = 1;
    image_yscale = kSquash;
    depth = kDepthPlatform;
    image_speed = 0;
    auto& a = game().assets();
    body_ = a.sprite("spr_03_frog");
    shadow_ = a.sprite("spr_03_frog_shadow");
    eye_ = a.sprite("spr_03_frog_eye");
    sprite_index = body_;
}

void obj_03_frog::members(engine::MemberSink& m) const {
    m("frog_pose", frog_pose);
    m("frog_animindex", frog_animindex);
    m("frog_eye_time", frog_eye_time);
    m("ground_y", ground_y);
    m("frog_kill", frog_kill);
}

bool obj_03_frog::in_air() const {
    return flt(y, kAirAbove) || (fgt(y, kAirFrom) && flt(y, kAirTo));
}

void obj_03_frog::update() {
    Game& g = game();
    // One after the other: a frog that leaps off the hippo makes its first hop step in the same
    // update, and one whose hop ends in a sit sits in it.
    if (feq(frog_pose, frog_on_hippo)) ride_hippo();
    if (feq(frog_pose, frog_hop)) hop();
    if (feq(frog_pose, frog_sit)) {
        if (flt(image_yscale, 1)) image_yscale += kSquashGrowth;
        const int r = g.random().irandom_range(0, kSitRollMax);
        if (r == kSitHop) frog_pose = frog_hop;
        else if (r == kSitTurn) image_xscale = -image_xscale;
    }
    // A tap on a sitting frog: it hops on from where it sits, squashed if it stood tall, and
    // croaks.
    const TapArbiter* arb = tap_arbiter(g);
    if (arb && feq(arb->touch_id, id()) && feq(arb->touch_event, touch_hop)) {
        clear_touch(g);
        frog_pose = frog_hop;
        if (fge(image_yscale, 1)) image_yscale = kSquash;
        scr_03_snd_frog(g, frog_croak, x, y);
    }
    if (feq(frog_pose, frog_sit) && g.input().pressed()) {
        const double dx = g.pointer_x() - x, dy = g.pointer_y() - y;
        if (fle(std::abs(dx), kTapHalfWidth) && fge(dy, kTapTop) && fle(dy, kTapBottom))
            whrite_touch(g, depth, touch_hop, id());
    }
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    if (fge(y, kGoneBelow) || fle(x, kGoneLeft) || fge(x, kGoneRight) || feq(frog_kill, 1)) g.destroy(this);
}

// On the hippo's head: it faces the hippo's way and is carried by the take-off's frames; at the
// last of them it leaps off. Without a hippo it waits where it was put.
void obj_03_frog::ride_hippo() {
    Game& g = game();
    const obj_03_hippo* hippo = g.first<obj_03_hippo>();
    if (!hippo) return;
    image_xscale = feq(hippo->image_xscale, -1) ? -1 : 1;
    const double f = engine::round_even(hippo->image_index);
    for (const RidePlace& p : kRide) {
        if (!feq(f, p.frame)) continue;
        x = feq(hippo->image_xscale, 1) ? hippo->x - p.aside : hippo->x + p.aside;
        y = hippo->y - p.above;
        image_yscale = p.yscale;
        if (feq(p.frame, kLeapFrame)) {
            frog_pose = frog_hop;
            set_vspeed(kLeapSpeed);
            scr_03_snd_frog(g, frog_jump, x, y);
        }
        return;
    }
}

void obj_03_frog::hop() {
    Game& g = game();
    hop_counter();
    if (flt(image_yscale, 1)) image_yscale += kSquashGrowth;
    if (g.exists<obj_03_station>()) {
        on_station(g.glb.GLB_event(EventRow::station, StationCell::station_x));
    } else {
        y = ground_y;
        set_speed(0);
        if (feq(frog_animindex, 0)) sit_by_chance();
    }
    const engine::Instance* big = g.first(engine::object_type<obj_03_bigstation1_bg>());
    if (big && fgt(x, big->x + kPastBigStation))
        frog_kill = 1;
}

// The hop: the counter runs from 0 past 8.5, slowly in the air in its second half; the frog
// moves sideways while it stands between 1 and 8, and lands when it passes 8.5.
void obj_03_frog::hop_counter() {
    Game& g = game();
    if (fgt(frog_animindex, kHopEnd)) {
        frog_animindex = 0;
        return;
    }
    frog_animindex += fge(frog_animindex, kHopSlowFrom) && in_air() ? kHopStepInAir : kHopStep;
    if (fge(frog_animindex, 1) && fle(frog_animindex, 8)) x += heading() * kHopSideways;
    if (fgt(frog_animindex, kHopEnd))
        scr_03_snd_frog(g, fge(y, ground_y) ? frog_step_ground : frog_step, x, y);
}

void obj_03_frog::sit_by_chance() {
    if (game().random().irandom_range(0, static_cast<int>(kSitChance)) == kSitRoll) frog_pose = frog_sit;
}

// With a small station about: it falls onto the platform and hops along it, turning back near
// its ends; off the platform it comes to the front and hops on the ground; it goes if it lands
// on the ground in front of the platform.
void obj_03_frog::on_station(double sx) {
    const bool over_platform = fge(x, sx + kPlatformLeft) && fle(x, sx + kPlatformRight);
    auto fall = [&] {
        if (flt(vspeed(), kFallFastest)) set_vspeed(vspeed() + kFallStep);
    };
    if (flt(y, kPlatformTop)) {
        fall();
    } else if (flt(y, ground_y) && over_platform) {
        y = kPlatformTop;
        set_speed(0);
        if (feq(engine::round_even(frog_animindex), 0)) {
            sit_by_chance();
            if ((fge(x, sx + kTurnLeftFrom) && fle(x, sx + kTurnLeftTo)) ||
                (fge(x, sx + kTurnRightFrom) && fle(x, sx + kTurnRightTo)))
                image_xscale = -image_xscale;
        }
    } else if (fge(y, ground_y) && fge(x, sx + kInFrontFrom) && fle(x, sx + kInFrontTo)) {
        set_speed(0);
        frog_kill = 1;
    }
    if (over_platform) return;
    if (feq(depth, kDepthPlatform)) depth = kDepthGround;
    if (fge(y, ground_y)) {
        y = ground_y;
        set_speed(0);
        if (feq(frog_animindex, 0)) sit_by_chance();
    } else {
        fall();
    }
}

void obj_03_frog::draw() {
    Game& g = game();
    auto& c = g.canvas();
    const double f = engine::round_even(frog_animindex);
    if (fge(y, ground_y) || feq(frog_pose, frog_on_hippo)) {
        if (feq(f, 0)) c.sprite_ext(shadow_, 0, x, y - 2, image_xscale, image_yscale, 0, engine::kWhite, 1);
        const double alpha = (feq(f, 1) || feq(f, 2) || fge(f, 7)) ? 0.75 : 0.25;
        c.sprite_ext(shadow_, 0, x, y - 2, image_xscale, image_yscale, 0, engine::kWhite, alpha);
    }
    c.sprite_ext(body_, std::floor(frog_animindex), x, y, image_xscale, image_yscale, 0, engine::kWhite, 1);
    if (!feq(frog_pose, frog_sit)) return;
    if (fle(frog_eye_time, 0) && fgt(frog_eye_time, -kBlinkLength))
        c.sprite_ext(eye_, 0, x, y, image_xscale, image_yscale, 0, engine::kWhite, 1);
    else if (fle(frog_eye_time, -kBlinkLength))
        frog_eye_time = g.random().pick(std::span<const double>(kBlinkRearm));
    frog_eye_time -= 1;
}

}  // namespace pibbleton

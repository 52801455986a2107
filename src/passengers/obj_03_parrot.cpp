#include "passengers/obj_03_parrot.hpp"

#include <cmath>
#include <span>

#include "passengers/obj_03_parrot_feathers.hpp"
#include "passengers/passenger.hpp"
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
constexpr double kBlinkRearm[] = {100, 150, 200, 300};
}  // namespace

void obj_03_parrot::create() {
    SpritePassenger::create();
    parrot_anim_circle = 0;
    parrot_fly = 0;
    auto& a = game().assets();
    stay_ = a.sprite("spr_03_parrot_stay");
    move_ = a.sprite("spr_03_parrot_move");
    flyv_ = a.sprite("spr_03_parrot_flyv");
    flyh_ = a.sprite("spr_03_parrot_flyh");
    sid_ = a.sprite("spr_03_parrot_sid");
    stay_eyes_ = a.sprite("spr_03_parrot_stay_eye_cl");
    flyh_eyes_ = a.sprite("spr_03_parrot_flyh_eye");
}

void obj_03_parrot::wings_on() {
    Table& snd = game().glb.GLB_sounds;
    if (feq(snd(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state), 0))
        snd.set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state, 1);
}

void obj_03_parrot::wings_off() {
    Table& snd = game().glb.GLB_sounds;
    snd.set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_state, 0);
    snd.set(SoundRow::snd_parrot_wings, SndParrotWingsCell::snd_gain, kWingsGain);
}

bool obj_03_parrot::flying() const {
    return feq(pose, pose_take_off) || feq(pose, pose_fly) || feq(pose, pose_fly_back);
}

void obj_03_parrot::end_update() {
    const SpeciesLife& l = species().life;
    // The idle roll, standing (with its own animation), turning and walking.
    const int r = roll_idle();
    if (feq(pose, pose_stay)) stand(r);
    // A parrot that walks off on the frame after it landed has not stood yet: walking turns the
    // wings off too, or their beats would follow its steps.
    if (feq(pose, pose_walk)) wings_off();
    if (feq(pose, pose_walk) && feq(xscale, kFacesRight)) walk(kFacesRight);
    if (feq(pose, pose_walk) && feq(xscale, kFacesLeft)) walk(kFacesLeft);
    if (feq(pose, pose_idle_extra)) hop_flight();
    // Boarding or flying off, the flight into the seat, the ground's offer.
    boarding_tap();
    if (feq(pose, pose_board)) {
        fly_to_seat();
        if (feq(pose, pose_ride)) wings_off();
    }
    offer_ground_tap();
    // Getting off, the flight down, the rider's offer.
    if (get_off() && feq(pose, pose_get_off)) wings_on();
    if (feq(pose, pose_get_off)) jump_off();
    if (feq(pose, pose_ride)) offer_get_off();
    // Flying off, round the station, bursting into feathers, and back.
    if (feq(pose, pose_take_off)) take_off();
    if (feq(pose, pose_fly)) fly_round();
    if (take_tap(touch_trick)) burst();
    offer_trick();
    if (feq(pose, pose_fly_back)) fly_back();
    // Leaving at the big station, with the world, visibility and removal. A flying parrot is
    // not left behind by its station: it flies on over the screen and lands where a platform
    // lies under it again.
    leave();
    move_with_world();
    visible = !(fle(x, l.hidden_left) || fge(x, l.hidden_right));
    if (fle(x, kGone) || (!flying() && stranded())) game().destroy(this);
}

// The hop-flight: straight up from 540 and back onto the same spot.
void obj_03_parrot::roll_extra(int r) {
    if (r != kRollHop || feq(pose, pose_idle_extra)) return;
    y = kHopFrom;
    set_vspeed(kFlyUp);
    pose = pose_idle_extra;
    animindex = 0;
    random_true = 0;
    wings_on();
}

// Standing: the occasional standing animation, the wings off, and the turns of the roll.
void obj_03_parrot::stand(int r) {
    const int c = game().random().irandom_range(0, kCircleRoll);
    if (c == kCircleStart) parrot_anim_circle = 1;
    else if (c >= kCircleStop) parrot_anim_circle = 0;
    if (feq(parrot_anim_circle, 1)) {
        animindex += kCircleStep;
        if (fge(animindex, kCircleEnd)) animindex = 0;
    } else {
        animindex = 0;
    }
    wings_off();
    turn_on_roll(r);
}

void obj_03_parrot::land() {
    y = kGround;
    set_vspeed(0);
    animindex = 0;
    pose = pose_stay;
    random_true = 1;
}

void obj_03_parrot::hop_flight() {
    if (flt(y, kGround)) {
        set_vspeed(vspeed() + kGravity);
        flap();
    } else {
        land();
    }
}

// A boarding tap taken up: one in three flies off whatever the seats; otherwise up into a free
// seat, or, with none, the tap is spent.
void obj_03_parrot::boarding_tap() {
    if (!take_tap(touch_board)) return;
    if (game().random().irandom_range(0, kFlyOffRoll) == kFlyOffHit) {
        y = kTakeOffFrom;
        set_vspeed(kFlyUp);
        pose = pose_take_off;
        animindex = 0;
        random_true = 0;
        wings_on();
    } else if (start_boarding()) {
        wings_on();
    }
}

// Rising until the speed is above -1, then up and back into the flight round the station.
void obj_03_parrot::take_off() {
    set_vspeed(vspeed() + kGravity);
    if (fle(vspeed(), kTakeOffEnd)) {
        flap();
        return;
    }
    set_vspeed(0);
    y -= kTakeOffRise;
    x += feq(xscale, kFacesRight) ? -kTakeOffBack : kTakeOffBack;
    pose = pose_fly;
    parrot_fly = game().random().choose({300.0, 350.0, 400.0});
}

// 5 px a frame the way it faces, turning at the bounds or, short of them, 1 in 501 a frame.
void obj_03_parrot::fly_on(double left, double right) {
    flap_round();
    x -= xscale * kFlySpeed;
    const bool at_bound = feq(xscale, kFacesLeft) ? fle(x, left) : fge(x, right);
    if (at_bound || game().random().irandom_range(0, kTurnRoll) == kTurnHit) xscale = -xscale;
}

void obj_03_parrot::fly_round() {
    if (!fgt(parrot_fly, 0)) {
        pose = pose_fly_back;
        wings_on();
        return;
    }
    parrot_fly -= 1;
    const double sx = station_x();
    fly_on(sx + kRoundLeft, sx + kRoundRight);
    const int c = game().random().irandom_range(0, kClimbRoll);
    if (c == kClimbUp) set_vspeed(-2);
    else if (c == kClimbDown) set_vspeed(2);
    else if (c == kClimbLevel) set_vspeed(0);
    if (fle(y, kTop)) set_vspeed(2);
    else if (fge(y, kBottom)) set_vspeed(-3);
    if (!train_at_station()) {
        parrot_fly = 0;
        pose = pose_fly_back;
        wings_on();
    }
}

// The trick: a cloud of feathers round the parrot, which heads back at once.
void obj_03_parrot::burst() {
    Game& g = game();
    pose = pose_fly_back;
    wings_on();
    g.glb.GLB_sounds.set(SoundRow::snd_parrot_feathers, OneShotCell::snd_request, 1);
    auto& rng = g.random();
    const int n = rng.irandom_range(kFeathersFrom, kFeathersTo);
    for (int i = 0; i < n; ++i) {
        const double a = rng.random_range(-kFeatherSpread, kFeatherSpread);
        const double b = rng.random_range(-kFeatherSpread, kFeatherSpread);
        g.create<obj_03_parrot_feathers>(x + a, y + b);
    }
}

void obj_03_parrot::offer_trick() {
    if (!feq(pose, pose_fly) || !train_at_station()) return;
    Game& g = game();
    if (!g.input().pressed()) return;
    if (!fle(std::fabs(g.pointer_x() - x), kTrickReach) || !fle(std::fabs(g.pointer_y() - y), kTrickReach)) return;
    whrite_touch(g, depth, touch_trick, id());
}

// Back over the screen until the platform lies under it, then down onto it. Off the platform
// only the lower bound holds. A parrot whose station went meanwhile belongs to the one it
// lands at.
void obj_03_parrot::fly_back() {
    fly_on(kBackLeft, kBackRight);
    const double sx = station_x();
    if (fgt(x, sx + kPlatformFrom) && flt(x, sx + kPlatformTo)) {
        if (flt(y, kGround)) {
            set_vspeed(vspeed() + kGravity);
        } else {
            land();
            if (!at_own_station()) take_current_station();
        }
    } else if (fge(y, kBottom)) {
        set_vspeed(-2);
    }
}

// --- Drawing ---------------------------------------------------------------------------------

// The closed eyes while the timer is in -4 .. 0; at -20 or below it is re-armed (when it may),
// then it counts down (when it may).
void obj_03_parrot::blink(engine::SpriteId eyes, double eye_frame, double k, bool counter_low) {
    const bool stay = feq(pose, pose_stay), ride = feq(pose, pose_ride);
    if (fge(eye_time, kEyesShut) && fle(eye_time, 0) && (counter_low || !stay))
        game().canvas().sprite_ext(eyes, eye_frame, x, y, xscale * k, yscale * k, 0, engine::kWhite, 1);
    if (fle(eye_time, kRearmAt) && (counter_low || ride))
        eye_time = game().random().pick(std::span<const double>(kBlinkRearm));
    if (counter_low || !stay) eye_time -= 1;
}

void obj_03_parrot::draw() {
    const bool low = flt(animindex, 1);
    if (feq(pose, pose_stay)) {
        draw_body(stay_, animindex, 1);
        blink(stay_eyes_, 0, 1, low);
    } else if (feq(pose, pose_walk)) {
        draw_body(move_, animindex, 1);
    } else if (feq(pose, pose_ride)) {
        draw_body(sid_, 0, 0.95);
        blink(sid_, 1, 0.95, low);
    } else if (feq(pose, pose_fly)) {
        draw_body(flyh_, animindex, 0.95);
        blink(flyh_eyes_, 0, 0.95, low);
    } else if (feq(pose, pose_leave_jump)) {
        draw_body(flyv_, animindex, 0.9);
    } else if (feq(pose, pose_leave_walk)) {
        draw_body(move_, animindex, 0.9);
    } else {
        draw_body(flyv_, animindex, 1);  // the hop-flight, into and out of the seat, flying off and back
    }
    Table& snd = game().glb.GLB_sounds;
    if (feq(pose, pose_stay) && feq(animindex, 2)) snd.set(SoundRow::snd_parrot_idle, OneShotCell::snd_request, 1);
    if (feq(pose, pose_walk) && (feq(animindex, 0) || feq(animindex, 2)))
        snd.set(SoundRow::snd_parrot_step, StepCell::snd_request, 1);
}

}  // namespace pibbleton

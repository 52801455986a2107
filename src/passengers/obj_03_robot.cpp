/*
 * Runs a robot built from separately animated parts: skeleton track 0 plays the legs, 1 the arms,
 * 2 the head, 3 the body and 4 the shadow. end_update() works in a fixed order: clock, taps, legs,
 * random stops, chase, platform ends, jump down, then new tap offers and the ground's drift. The
 * animation name on a track serves as that part's state, while robot_pose tells whether the robot
 * is on the platform, jumping down or on the ground. Here the pose only goes from platform to
 * ground, not back.
 */
#include "passengers/obj_03_robot.hpp"

#include <cmath>
#include <string>

#include "passengers/passenger.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/cue_scripts.hpp"
#include "sound/obj_03_sounds.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

namespace {
constexpr double kStopVolume = 0.5;
constexpr double kArmsVolume = 0.8, kHeadVolume = 0.35, kLandVolume = 0.5;
constexpr double kRunVolumes[] = {0.4, 0.42};
constexpr double kDanceVolumes[] = {0.9, 0.96};
// The train's speeds at which the robots go after it.
constexpr double kChaseFrom = 4, kChaseTo = 15, kStandUpTo = 5;
constexpr double kFalloffRef = 640, kFalloffMax = 850;  // as 03_sounds sets them

// The legs' animations: how far they carry the robot a frame and on which frames they step.
struct Legs {
    std::string_view anim;
    double motion;  // px a frame in the facing direction
    double steps[3];
    // Needed because unused entries of steps are 0, and 0 is also a real step frame, as in
    // anim_run. light_count does the same for lights.
    int step_count;
    double step_lo, step_hi;
    double lights[3];
    int light_count;
    double light_lo, light_hi;
};
// The clock moves image_index by 4, so the step frames are multiples of 4; a step put on frame 10
// could be passed over in silence. Motion is added in every update, though the picture changes
// only every sixth: anim_move covers 1.5 * 6 = 9 px per picture.
constexpr Legs kLegs[] = {
    {"anim_move", 1.5, {8, 20}, 2, 0.2, 0.22, {0, 12}, 2, 0.1, 0.12},
    {"anim_run", 4, {0, 16}, 2, 0.3, 0.32, {8, 24}, 2, 0.12, 0.14},
    {"anim_jump", 3, {40}, 1, 0.4, 0.42, {8}, 1, 0.16, 0.18},
    {"anim_dance", 0, {0, 12, 24}, 3, 0.24, 0.26, {8, 20, 32}, 3, 0.1, 0.12},
    {"anim_squat", 0, {}, 0, 0, 0, {12}, 1, 0.09, 0.1},
    {"anim_stay", 0, {}, 0, 0, 0, {}, 0, 0, 0},
};
// The frames of the jump on which the robot stands and does not move.
constexpr double kJumpStill[] = {0, 4, 8, 12, 40, 44, 48};
constexpr double kJumpOffFrom = 12;  // a jump this far on carries the robot off the platform

// Each roll is drawn from 0 to the Roll value inclusive and hits on one number, so the chance is
// one in Roll + 1: 451 here, 301 for standing, 29 for the chase, 76 for the turn and 18 for
// leaving the platform.
constexpr int kOneshotRoll = 450, kOneshotHit = 218;
constexpr double kOneshotLo = 0.8, kOneshotHi = 0.85;
constexpr int kStandRoll = 300, kStandHit = 147;
constexpr double kStandBefore = 8;
constexpr int kChaseRoll = 28, kChaseHit = 12, kTurnRoll = 75, kTurnHit = 62, kLeaveRoll = 17, kLeaveHit = 12;
constexpr double kFirstStepLast = 899;
constexpr double kPutBackLeft = 2, kPutBackRight = 728;
constexpr double kGroundBlockFrom = -30, kGroundBlockLeftTo = -40;
constexpr double kGroundBlockRightFrom = 730, kGroundBlockRightTo = 770, kGroundBlockRightPut = 780;
constexpr double kHalfWidth = 25;
constexpr double kLegsTop = -40, kBodyTop = -80, kBodyBottom = -41, kHeadTop = -120, kHeadBottom = -81;

const Legs* legs_of(std::string_view anim) {
    for (const Legs& l : kLegs)
        if (l.anim == anim) return &l;
    return nullptr;
}
}  // namespace

void obj_03_robot::create() {
    Game& g = game();
    robot_pose = robot_on_platform;
    anim_speed = 4;
    // The first wait is longer than the later ones: the picture first moves on in the 11th update,
    // then in every 6th.
    anim_step = 10;
    anim_step_def = 5;
    past_image_index = 0;
    image_index = 0;
    image_speed = 0;
    robot_first_step_time = g.random().irandom_range(10, 120);
    robot_speed_run = g.random().random_range(2, 8);
    ground_y = kGroundY;
    depth = kDepthPlatform;
    engine::Audio& a = g.audio();
    sound_emitter = a.create_emitter();
    const obj_03_sounds* snd = g.first<obj_03_sounds>();
    // The falloff distances come from the sounds object when there is one, else from the constants
    // above.
    a.set_emitter_falloff(sound_emitter, snd ? snd->falloff_x_1 : kFalloffRef, snd ? snd->falloff_x_2 : kFalloffMax, 1);
    sound_id = 0;
    sound_id2 = 0;
    skeleton_set("spr_03_robot");
    skeleton_animation_set(0, "anim_move");
    skeleton_animation_set(1, "anim_arms_hang");
    skeleton_animation_set(2, "anim_head_norm");
    skeleton_animation_set(3, "anim_body_norm");
    skeleton_animation_set(4, "anim_shadow_off");
}

void obj_03_robot::members(engine::MemberSink& m) const {
    m("robot_pose", robot_pose);
    m("anim_speed", anim_speed);
    m("anim_step", anim_step);
    m("anim_step_def", anim_step_def);
    m("past_image_index", past_image_index);
    m("robot_first_step_time", robot_first_step_time);
    m("robot_speed_run", robot_speed_run);
    m("ground_y", ground_y);
    m("sound_emitter", sound_emitter);
    m("sound_id", sound_id);
    m("sound_id2", sound_id2);
}

// True only in the first update that shows frame f. A picture stays up for several updates, and
// without the comparison with past_image_index a foot would sound in each of them. This is why
// end_update() stores past_image_index only after legs() has run.
bool obj_03_robot::reaches(double f) const {
    return feq(frame(), f) && !feq(frame(), engine::round_even(skeleton_wrap(past_image_index)));
}

double obj_03_robot::train_velocity() const {
    return game().glb.GLB_event(EventRow::train, TrainCell::train_velocity);
}

engine::SoundId obj_03_robot::fx(int cue, double volume, engine::SoundId slot) {
    return scr_03_snd_robot_fx(game(), cue, x, y, sound_emitter, volume, slot);
}

void obj_03_robot::foot(int cue, double lo, double hi) {
    scr_03_snd_robot(game(), cue, x, y, sound_emitter, game().random().random_range(lo, hi));
}

void obj_03_robot::set_part(int track, std::string_view anim) {
    skeleton_animation_clear(track);
    skeleton_animation_set(track, anim);
}

bool obj_03_robot::take(double code) {
    const TapArbiter* arb = tap_arbiter(game());
    if (!arb || !feq(arb->touch_id, id()) || !feq(arb->touch_event, code)) return false;
    clear_touch(game());
    return true;
}

void obj_03_robot::end_update() {
    Game& g = game();
    // 1. The clock: 4 frames on every 6 frames.
    if (fle(engine::round_even(anim_step), 0)) {
        anim_step = anim_step_def;
        image_index += anim_speed;
    } else {
        anim_step -= 1;
    }
    // 2. to 4. The taps on its parts.
    take_taps();
    // 5. The legs, by what they play now.
    const std::string_view l = part(0);  // the skeleton keeps the name
    // The name is read after the taps, so a tap moves the legs in the same update. chase() and
    // platform_ends() get this same name, even if stand_still() or the first stop has changed
    // track 0 since.
    legs(l);
    // 6. and 7. Standing still at random, and the first stop of a new robot.
    stand_still();
    if (fge(robot_first_step_time, 1) && fle(robot_first_step_time, kFirstStepLast)) robot_first_step_time -= 1;
    // The count waits at 0 until the legs show frame 0, so the first stop does not cut a stride. A
    // count drawn as 10 runs out in the 10th update, before the clock has moved, and stops the
    // robot at once; one of 11 has to wait until the animation comes round again.
    if (fle(robot_first_step_time, 0) && feq(frame(), 0)) {
        robot_first_step_time = kFirstStepSpent;
        sound_id = fx(robot_fx_stop, kStopVolume, sound_id);
        set_part(0, "anim_stay");
    }
    // 8. to 12. After the train: the chase, the turn, the platform's ends, the jump down, the
    // ground in front of the platforms.
    chase(l);
    platform_ends(l);
    if (feq(robot_pose, robot_jump_down)) jump_down();
    if (on_ground()) keep_off_platforms();
    // 13. The tap offers.
    offer_taps();
    // 14. and 15. The frame remembered, the emitter after it, the ground's drift, and removal.
    past_image_index = image_index;
    sound_id = fx(robot_fx_move, kStopVolume, sound_id);
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    if (fle(x, kGoneLeft) || fge(x, kGoneRight)) {
        // The emitter is given back before the robot goes; room_end() does the same for a robot
        // still there when the room ends.
        release();
        g.destroy(this);
    }
}

void obj_03_robot::take_taps() {
    Game& g = game();
    auto& rng = g.random();
    if (take(touch_robot_legs)) {
        const int n = rng.irandom_range(0, 5);
        bool jumped = false;
        // Moving legs always stop first; only standing legs start something new. Of the six values
        // of n, two give a run and one each a walk, a jump, a squat and a dance.
        if (part(0) != "anim_stay") {
            sound_id = fx(robot_fx_stop, kStopVolume, sound_id);
            set_part(0, "anim_stay");
        } else if (n == 0) {
            set_part(0, "anim_move");
        } else if (n == 1 || n == 5) {
            sound_id = fx(robot_fx_run, rng.choose({kRunVolumes[0], kRunVolumes[1]}), sound_id);
            set_part(0, "anim_run");
        } else if (n == 2) {
            set_part(0, "anim_jump");
            jumped = true;
        } else if (n == 3) {
            set_part(0, "anim_squat");
        } else {
            sound_id = fx(robot_fx_dance, rng.choose({kDanceVolumes[0], kDanceVolumes[1]}), sound_id);
            set_part(0, "anim_dance");
        }
        // The shadow is cleared on every leg tap and put back only on the ground, so a robot
        // tapped on the platform shows none.
        skeleton_animation_clear(4);
        if (on_ground()) skeleton_animation_set(4, jumped ? "anim_shadow_jump" : "anim_shadow_on");
    }
    if (take(touch_robot_body)) {
        // Raised or bent arms go back to hanging and the body is straightened with them. From
        // hanging arms, one tap in three raises them, one bends them and one turns the robot
        // round; the body sways in a third of the arm moves.
        if (part(1) != "anim_arms_hang") {
            sound_id = fx(robot_fx_stop, kStopVolume, sound_id);
            set_part(1, "anim_arms_hang");
            set_part(3, "anim_body_norm");
        } else if (const int r = rng.irandom_range(0, 2); r < 2) {
            sound_id = fx(robot_fx_arms, kArmsVolume, sound_id);
            set_part(1, r == 0 ? "anim_arms_up" : "anim_arms_bended");
            if (rng.irandom_range(0, 2) == 1) set_part(3, "anim_body_sway");
        } else {
            image_xscale = -image_xscale;
        }
    }
    if (take(touch_robot_head)) {
        // The head has its own sound slot, sound_id2, while legs and arms share sound_id.
        if (part(2) == "anim_head_norm") {
            sound_id2 = fx(robot_fx_head, kHeadVolume, sound_id2);
            set_part(2, "anim_head_up");
        } else if (part(2) == "anim_head_up") {
            sound_id2 = fx(robot_fx_stop, kStopVolume, sound_id2);
            set_part(2, "anim_head_norm");
        }
    }
}

// What the legs play carries the robot and sounds its feet on their frames.
void obj_03_robot::legs(std::string_view anim) {
    const Legs* l = legs_of(anim);
    if (!l) return;
    const double heading = engine::fgt(image_xscale, 0) ? -1 : 1;  // facing left walks left
    double motion = l->motion;
    // Only a run to the right on the ground uses the robot's own speed: with 4 drawn and a train
    // velocity of 10 it makes 4 + 10 / 5 = 6 px per update. Other runs keep the table's 4.
    if (anim == "anim_run" && feq(image_xscale, kFacesRight) && on_ground())
        motion = robot_speed_run + train_velocity() / 5;
    if (anim == "anim_jump")
        for (double f : kJumpStill)
            if (feq(frame(), f)) motion = 0;
    x += heading * motion;
    for (int i = 0; i < l->step_count; ++i)
        if (reaches(l->steps[i])) foot(robot_step, l->step_lo, l->step_hi);
    for (int i = 0; i < l->light_count; ++i)
        if (reaches(l->lights[i])) foot(robot_step_light, l->light_lo, l->light_hi);
    if (anim == "anim_run" && game().random().irandom_range(0, kOneshotRoll) == kOneshotHit)
        sound_id = fx(robot_fx_oneshot, game().random().random_range(kOneshotLo, kOneshotHi), sound_id);
}

void obj_03_robot::stand_still() {
    // Standing is rolled for only up to train velocity 5 and on frames 0 to 8, near the start of
    // an animation.
    if (flt(kStandUpTo, train_velocity()) || !fle(frame(), kStandBefore)) return;
    if (game().random().irandom_range(0, kStandRoll) != kStandHit) return;
    set_part(0, "anim_stay");
    set_part(1, "anim_arms_hang");
    set_part(2, "anim_head_norm");
    set_part(3, "anim_body_norm");
    sound_id = fx(robot_fx_stop, kStopVolume, sound_id);
    sound_id2 = fx(robot_fx_stop, kStopVolume, sound_id2);
    if (on_ground()) set_part(4, "anim_shadow_on");
}

// While the train moves off, robots facing it start to run after it now and then, with an
// upper body of their own; those on the platform facing away turn toward it.
void obj_03_robot::chase(std::string_view l) {
    auto& rng = game().random();
    const double v = train_velocity();
    const bool moving_off = fge(v, kChaseFrom) && fle(v, kChaseTo);
    const bool on_platform = feq(robot_pose, robot_on_platform);
    // The roll comes after the cheaper tests, so a random number is drawn only for a robot that
    // could start running. Velocities 4 and 15 both count as moving off.
    if ((on_platform || on_ground()) && moving_off && feq(image_xscale, kFacesRight) &&
        rng.irandom_range(0, kChaseRoll) == kChaseHit && l != "anim_run") {
        set_part(0, "anim_run");
        sound_id = fx(robot_fx_run, rng.choose({kRunVolumes[0], kRunVolumes[1]}), sound_id);
        set_part(4, "anim_shadow_on");
        // The five outcomes are equally likely. The first three set the arms and leave the body as
        // it was; the last two do the reverse.
        switch (rng.irandom_range(0, 4)) {
            case 0:
                sound_id = fx(robot_fx_stop, kStopVolume, sound_id);
                set_part(1, "anim_arms_hang");
                break;
            case 1:
                sound_id = fx(robot_fx_arms, kArmsVolume, sound_id);
                set_part(1, "anim_arms_up");
                break;
            case 2:
                sound_id = fx(robot_fx_arms, kArmsVolume, sound_id);
                set_part(1, "anim_arms_bended");
                break;
            case 3:
                set_part(3, "anim_body_norm");
                break;
            default:
                set_part(3, "anim_body_sway");
                break;
        }
    }
    if (feq(robot_pose, robot_on_platform) && moving_off && feq(image_xscale, kFacesLeft) &&
        rng.irandom_range(0, kTurnRoll) == kTurnHit)
        image_xscale = kFacesRight;
}

// At an end of the platform the robot jumps down now and then, always while the train moves
// off or when its jump carries it over; else it turns back.
void obj_03_robot::platform_ends(std::string_view l) {
    if (!feq(robot_pose, robot_on_platform)) return;
    const double sx = game().glb.GLB_event(EventRow::station, StationCell::station_x);
    const bool left_end = fle(x, sx + kLeftEnd), right_end = fge(x, sx + kRightEnd);
    if (!left_end && !right_end) return;
    const bool roll = game().random().irandom_range(0, kLeaveRoll) == kLeaveHit;
    // The velocity test has no upper limit, unlike the one in chase(): at 20 no robot starts a
    // chase, but one that reaches an end still jumps down.
    if (roll || fge(train_velocity(), kChaseFrom) || (l == "anim_jump" && fge(frame(), kJumpOffFrom))) {
        robot_pose = robot_jump_start;
        // Asks the track itself, not l, because chase() may have put a run on the legs in this
        // same update. A jump already under way keeps its frame and goes on from there.
        if (part(0) != "anim_jump") {
            set_part(0, "anim_jump");
            image_index = 0;
        }
        robot_pose = robot_jump_down;
        return;
    }
    // Being moved inward as well as turned keeps the robot from standing at the end and rolling
    // again in the next update.
    x = left_end ? sx + kPutBackLeft : sx + kPutBackRight;
    image_xscale = -image_xscale;
}

// Off the platform's edge: the jump holds its airborne frame while the robot falls, and on the
// ground it lands standing, walking or running after the train.
void obj_03_robot::jump_down() {
    Game& g = game();
    // A leg tap offered just before the jump, or stand_still(), can still change the legs in
    // mid-jump; the jump is then started again from frame 0.
    if (part(0) != "anim_jump") {
        set_part(0, "anim_jump");
        image_index = 0;
    }
    if (flt(y, ground_y)) {
        // The robot starts to sink only once the take-off frames have played. After that the frame
        // is set back in every update, as the clock would otherwise carry the jump on to its
        // landing.
        if (fge(frame(), kJumpAirFrame)) {
            image_index = kJumpAirFrame;
            y += kFall;
        }
        return;
    }
    // The last step of the fall may overshoot, so y is set to the ground exactly. The depth
    // changes only if it is still the platform's; another value is kept.
    y = kGroundY;
    if (feq(depth, kDepthPlatform)) depth = kDepthGround;
    robot_pose = robot_on_ground;
    sound_id = fx(robot_fx_stop, kStopVolume, sound_id);
    switch (g.random().irandom_range(0, 2)) {
        case 0:
            set_part(0, "anim_stay");
            break;
        case 1:
            set_part(0, "anim_move");
            break;
        default:
            set_part(0, "anim_run");
            sound_id = fx(robot_fx_run, g.random().choose({kRunVolumes[0], kRunVolumes[1]}), sound_id);
            break;
    }
    set_part(4, "anim_shadow_on");
    scr_03_snd_robot(g, robot_step, x, y, sound_emitter, kLandVolume);
}

// On the ground the robot keeps off the fronts of the platforms: it turns back before it runs
// into one.
void obj_03_robot::keep_off_platforms() {
    Game& g = game();
    if (g.exists<obj_03_station>()) {
        const double sx = g.glb.GLB_event(EventRow::station, StationCell::station_x);
        // With station_x at 500, a robot facing right between 470 and 500 is turned and put at
        // 460. The 30 px band is wider than one update's run, which is at most 8 + 15 / 5 = 11 px
        // at velocity 15, so it is not jumped over.
        if (feq(image_xscale, kFacesRight) && fge(x, sx + kGroundBlockFrom) && fle(x, sx)) {
            image_xscale = kFacesLeft;
            x = sx + kGroundBlockLeftTo;
        } else if (feq(image_xscale, kFacesLeft) && fge(x, sx + kGroundBlockRightFrom) &&
                   fle(x, sx + kGroundBlockRightTo)) {
            image_xscale = kFacesRight;
            x = sx + kGroundBlockRightPut;
        }
    }
    // Only the left front is guarded here, measured from the object's own x.
    if (const engine::Instance* gr = g.first(engine::object_type<obj_03_bigstation1_gr>())) {
        if (feq(image_xscale, kFacesRight) && fge(x, gr->x + kGroundBlockFrom) && fle(x, gr->x)) {
            image_xscale = kFacesLeft;
            x = gr->x + kGroundBlockLeftTo;
        }
    }
}

void obj_03_robot::offer_taps() {
    Game& g = game();
    if (!g.input().pressed()) return;
    const double dx = g.pointer_x() - x, dy = g.pointer_y() - y;
    if (!fle(std::abs(dx), kHalfWidth)) return;
    // Heights are measured up from the feet at y: with y at 600, a press at 530 gives -70 and
    // falls on the body. The three boxes do not overlap, so a press offers at most one part.
    auto in = [&](double top, double bottom) { return fge(dy, top) && fle(dy, bottom); };
    // Legs and body take no new taps during the jump down, which needs the legs for itself; the
    // head still does.
    if (in(kLegsTop, 0) && !feq(robot_pose, robot_jump_down)) whrite_touch(g, depth, touch_robot_legs, id());
    if (in(kBodyTop, kBodyBottom) && (feq(robot_pose, robot_on_platform) || on_ground()))
        whrite_touch(g, depth, touch_robot_body, id());
    if (in(kHeadTop, kHeadBottom)) whrite_touch(g, depth, touch_robot_head, id());
}

void obj_03_robot::release() {
    for (int t = 0; t < engine::kSkeletonTracks; ++t) skeleton_animation_clear(t);
    game().audio().free_emitter(sound_emitter);
    // The id is dropped with the emitter, so nothing later can use one that has been freed.
    sound_emitter = engine::kNoEmitter;
}

void obj_03_robot::room_end() { release(); }

}  // namespace pibbleton

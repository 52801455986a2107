#include "passengers/skeletal_passenger.hpp"

#include <string>

#include "passengers/passenger.hpp"
#include "passengers/seat_choice.hpp"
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
constexpr double kOn = 1;
constexpr double kMinY = 545;  // a passenger lower than this is in the air
// The idle roll's outcomes.
constexpr int kRollStand = 100, kRollWalkRight = 150, kRollWalkLeft = 200;
constexpr int kRollTurnRight = 120, kRollTurnLeft = 130;
constexpr int kTrickRoll = 2;  // the hippo's body: one press in three is a trick
constexpr double kNoGround = 1e9;

EventRow wagon_row(double id_wagon) { return feq(id_wagon, 2) ? EventRow::wagon_2 : EventRow::wagon_1; }
}  // namespace

//                      body zone              rider zone            head zone
const SkeletalSpecies kSkeletalSpecies[4] = {
    {hippo, "hippo", "spr_03_hippo", "anim_takeoff", "anim_sitting", 420,  //
     10, 1, 1, 10, 0.9, 0.9, false, true, 4, 12, scr_03_snd_hippo, 0,
     {-70, 70, -194, 10}, {-70, 70, -190, -55}, {-70, 70, -230, -193},  //
     kNoGround, -kNoGround, kNoGround, false, 2},
    {crocodile, "object", "spr_03_crocodile", "anim_play", "anim_sit", 410,  //
     10, 1, 1, 10, 0.9, 0.9, false, true, 4, 12, scr_03_snd_crocodile, 50,
     {-70, 70, -103, 10}, {-70, 70, -140, -55}, {-70, 70, -162, -104},  //
     6, 6, kNoGround, false, 2},
    // The kangaroo's body and pouch depend on its facing (obj_03_kangaroo).
    {kangaroo, "kangaroo", "spr_03_kangaroo", "anim_robot", "anim_sit", 430,  //
     3, 5, 0.75, 3, 4.5, 0.7, true, false, 0, 0, scr_03_snd_kangaroo, 0,
     {-70, 40, -190, 0}, {-70, 70, -190, -55}, {0, 0, 0, 0},  //
     kNoGround, -kNoGround, kNoGround, false, 2},
    {boar, "object", "spr_03_boar", "", "anim_sitting", 400,  //
     10, 0.75, 0.75, 10, 0.7, 0.7, false, true, 4, 12, scr_03_snd_boar, 50,
     {-35, 35, -128, 10}, {-35, 35, -140, -55}, {-35, 35, -213, -129},  //
     20, 29, 19, true, 3},
};

const SkeletalSpecies& skeletal_species(SpeciesId id) {
    for (const SkeletalSpecies& s : kSkeletalSpecies)
        if (s.id == id) return s;
    return kSkeletalSpecies[0];
}

void SkeletalPassenger::create() {
    const SkeletalSpecies& s = species();
    pose = pose_stay;
    random_true = kOn;
    id_wagon = 0;
    wagon_xmesto = 0;
    depth = s.depth;
    own_depth = depth;
    anim_speed = kAnimSpeed;
    anim_step = 10;
    anim_step_def = 10;
    image_index = 0;
    past_image_index = image_index;
    image_speed = 0;
    image_xscale = kFacesLeft;
    image_yscale = 1;
    skeleton_set(s.skeleton);
    skeleton_animation_set(0, "anim_stay");
    skeleton_animation_set(1, "anim_eye");
    take_current_station();
}

// Read as an instance: only its id is kept.
void SkeletalPassenger::take_current_station() {
    const engine::Instance* st = game().first(engine::object_type<obj_03_station>());
    own_station_ = st ? st->id() : 0;
}

void SkeletalPassenger::members(engine::MemberSink& m) const {
    // The names are built once per species: the dump asks every frame.
    struct Names {
        std::string pose, random_true, id_wagon, wagon_xmesto, depth;
    };
    static const Names names[4] = {
        {"hippo_pose", "hippo_random_true", "hippo_id_wagon", "hippo_wagon_xmesto", "hippo_depth"},
        {"object_pose", "object_random_true", "object_id_wagon", "object_wagon_xmesto", "object_depth"},
        {"kangaroo_pose", "kangaroo_random_true", "kangaroo_id_wagon", "kangaroo_wagon_xmesto",
         "kangaroo_depth"},
        {"object_pose", "object_random_true", "object_id_wagon", "object_wagon_xmesto", "object_depth"},
    };
    const Names& n = names[&species() - kSkeletalSpecies];
    m(n.pose, pose);
    m(n.random_true, random_true);
    m(n.id_wagon, id_wagon);
    m(n.wagon_xmesto, wagon_xmesto);
    m(n.depth, own_depth);
    m("anim_speed", anim_speed);
    m("anim_step", anim_step);
    m("anim_step_def", anim_step_def);
    m("past_image_index", past_image_index);
    species_members(m);
}

bool SkeletalPassenger::reaches(double f) const {
    const double now = frame();
    return feq(now, f) && !feq(now, engine::round_even(skeleton_wrap(past_image_index)));
}

bool SkeletalPassenger::take_tap(double code) {
    const TapArbiter* arb = tap_arbiter(game());
    if (!arb || !feq(arb->touch_id, id()) || !feq(arb->touch_event, code)) return false;
    clear_touch(game());
    return true;
}

bool SkeletalPassenger::pressed_in(const TapBox& b) const {
    Game& g = game();
    if (!g.input().pressed()) return false;
    const double dx = g.pointer_x() - x, dy = g.pointer_y() - y;
    return fge(dx, b.left) && fle(dx, b.right) && fge(dy, b.top) && fle(dy, b.bottom);
}

bool SkeletalPassenger::pressed_on_platform() const {
    return (feq(pose, pose_stay) || feq(pose, pose_walk)) && fge(y, kMinY);
}

double SkeletalPassenger::station_x() const {
    return game().glb.GLB_event(EventRow::station, StationCell::station_x);
}

bool SkeletalPassenger::train_at_station() const {
    return feq(game().glb.GLB_event(EventRow::station, StationCell::train_at_station), 1);
}

bool SkeletalPassenger::both_wagons_full() const {
    const Table& ev = game().glb.GLB_event;
    return feq(ev(EventRow::wagon_1, WagonCell::wagon_seats), seats_full) &&
           feq(ev(EventRow::wagon_2, WagonCell::wagon_seats), seats_full);
}

void SkeletalPassenger::start_anim(std::string_view anim, double step_def) {
    anim_step_def = step_def;
    image_index = 0;
    skeleton_animation_clear(0);
    skeleton_animation_set(0, anim);
}

void SkeletalPassenger::restart_eye() {
    skeleton_animation_clear(1);
    skeleton_animation_set(1, "anim_eye");
}

void SkeletalPassenger::end_update() {
    // 1. and 2. The random idle roll, unless a tap of its own waits or the roll is off, and the
    // turns while standing.
    int r = 0;
    const TapArbiter* arb = tap_arbiter(game());
    if (feq(random_true, kOn) && !(arb && feq(arb->touch_id, id()))) r = game().random().irandom_range(0, kRoll);
    idle_roll(r);
    if (feq(pose, pose_stay)) {
        if (r == kRollTurnRight) image_xscale = kFacesRight;
        else if (r == kRollTurnLeft) image_xscale = kFacesLeft;
    }
    // 3. and 4. The animation clock.
    clock();
    // 5. Back to standing.
    if (feq(pose, pose_reset)) reset_pose();
    // 6. and 7. Walking right, then left; a hopper takes only the step of the facing it had.
    const double facing = image_xscale;
    if (feq(pose, pose_walk) && feq(image_xscale, kFacesRight)) walk(kFacesRight);
    if (feq(pose, pose_walk) && feq(image_xscale, kFacesLeft) && (species().walks_both_ways || feq(facing, kFacesLeft)))
        walk(kFacesLeft);
    // 8. The trick taken up, and its own steps.
    if (take_tap(touch_trick) && !species().trick_anim.empty()) {
        pose = pose_trick;
        random_true = 0;
        start_anim(species().trick_anim, kTrickStepDef);
        restart_eye();
        trick_started();
    }
    if (feq(pose, pose_trick)) trick_block();
    // 9. to 14. Boarding, the flight into the seat, getting off, the jumps down, walking away.
    board();
    if (feq(pose, pose_board)) fly_to_seat();
    get_off();
    if (feq(pose, pose_get_off)) jump_off();
    if (feq(pose, pose_leave_jump)) leave_jump();
    if (feq(pose, pose_leave_walk)) {
        const SkeletalSpecies& s = species();
        x -= s.hops && on_ground_frame() ? s.leave_speed_on_ground : s.leave_speed;
    }
    species_block();
    // 15. The tap offers.
    if (offers_allowed()) offer_taps();
    // 16. to 19. Motion with the world, the frame remembered, visibility and removal.
    move_with_world();
    past_image_index = image_index;
    visible = !(fle(x, kHiddenLeft) || fge(x, kHiddenRight));
    if (fle(x, kGone) || stranded()) remove();
}

void SkeletalPassenger::idle_roll(int r) {
    auto start = [&](double p, double facing, double step_def, std::string_view anim) {
        y = kStandY;
        set_vspeed(0);
        pose = p;
        image_xscale = facing;
        start_anim(anim, step_def);
    };
    const double walk_def = species().walk_step_def;
    if (r == kRollStand && !feq(pose, pose_stay))
        start(pose_stay, image_xscale, kStandStepDef, "anim_stay");
    else if (r == kRollWalkRight && !feq(pose, pose_walk) && !feq(image_xscale, kFacesRight))
        start(pose_walk, kFacesRight, walk_def, "anim_move");
    else if (r == kRollWalkLeft && !feq(pose, pose_walk) && !feq(image_xscale, kFacesLeft))
        start(pose_walk, kFacesLeft, walk_def, "anim_move");
}

// The counter moves on by anim_speed once the countdown has run out, and the countdown starts
// again from its reload.
void SkeletalPassenger::clock() {
    if (fle(engine::round_even(anim_step), 0)) {
        anim_step = anim_step_def;
        image_index += tick_step();
    } else {
        anim_step -= 1;
    }
}

void SkeletalPassenger::reset_pose() {
    random_true = kOn;
    image_xscale = flt(image_xscale, 0) ? kFacesRight : kFacesLeft;
    image_yscale = 1;
    pose = pose_stay;
    anim_step = 0;
    start_anim("anim_stay", kStandStepDef);
    if (species().reset_restarts_eye) restart_eye();
}

bool SkeletalPassenger::on_ground_frame() const {
    const double f = frame();
    return feq(f, 0) || feq(f, 4) || feq(f, 8);
}

// One walking step, the turn at the end of the walk, and the step cue on its frames.
void SkeletalPassenger::walk(double facing) {
    const SkeletalSpecies& s = species();
    const double step = s.hops && on_ground_frame() ? s.walk_speed_on_ground : s.walk_speed;
    x -= facing * step;
    const double sx = station_x();
    if (feq(facing, kFacesRight) && fge(x, sx + kWalkRightEnd)) image_xscale = kFacesLeft;
    else if (feq(facing, kFacesLeft) && fle(x, sx + kWalkLeftEnd)) image_xscale = kFacesRight;
    if (reaches(s.step_frame_a) || (!feq(s.step_frame_b, s.step_frame_a) && reaches(s.step_frame_b))) step_cue();
}

// 9. A boarding tap taken up: the seat is chosen and written at once, and the jump starts.
void SkeletalPassenger::board() {
    if (!take_tap(touch_board)) return;
    const SeatChoice c = take_seat(game().glb.GLB_event, x, species().seat_offset);
    if (!c.taken()) return;  // no suitable wagon, or midway between them: the tap is spent
    id_wagon = c.wagon;
    wagon_xmesto = c.offset;
    image_xscale = c.xscale;
    y = kJumpY;
    set_vspeed(kJumpSpeed);
    pose = pose_board;
    random_true = 0;
    start_anim("anim_jump", kJumpStepDef);
    restart_eye();
}

// 10. Into the seat, steering a tenth of the way to it a frame.
void SkeletalPassenger::fly_to_seat() {
    Table& ev = game().glb.GLB_event;
    if (fle(y, kRidingLayerAbove) &&
        (flt(std::abs(x - ev(EventRow::wagon_1, WagonCell::wagon_x)), kNearWagon) ||
         flt(std::abs(x - ev(EventRow::wagon_2, WagonCell::wagon_x)), kNearWagon)))
        depth = kRidingDepth;
    const EventRow row = wagon_row(id_wagon);
    if (flt(y, kLandingY)) {
        set_vspeed(vspeed() + kGravity);
        image_index = fge(y, yprevious) ? 4 : 0;
        x += (ev(row, WagonCell::wagon_x) + wagon_xmesto - x) / kSteerShare;
        return;
    }
    y = kLandingY;
    set_vspeed(0);
    pose = pose_ride;
    image_xscale *= kRideScale;
    image_yscale *= kRideScale;
    anim_step = 0;
    start_anim(species().ride_anim, kRideStepDef);
    restart_eye();
    ev.set(row, WagonCell::wagon_spring, kLandSpring);
}

// 11. A get-off tap taken up: the seat goes back and the jump down starts, onto the small
// station's platform or, at a big station, behind the train.
void SkeletalPassenger::get_off() {
    if (!take_tap(touch_get_off)) return;
    Table& ev = game().glb.GLB_event;
    y = kJumpY;
    set_vspeed(kJumpSpeed);
    random_true = 0;
    const bool big = feq(ev(EventRow::big_station, BigStationCell::train_at_big_station), 1);
    pose = big && feq(pose, pose_ride) ? pose_leave_jump : pose_get_off;
    if (feq(pose, pose_get_off)) take_current_station();
    start_anim("anim_jump", kJumpStepDef);
    restart_eye();
    give_back_seat(ev, id_wagon, wagon_xmesto);
    ev.set(wagon_row(id_wagon), WagonCell::wagon_spring, kOffSpring);
}

// Falling on: gravity, and the jump's frame, 4 while it rises.
void SkeletalPassenger::fall() {
    set_vspeed(vspeed() + kGravity);
    image_index = fge(y, yprevious) ? 0 : 4;
}

// 12. Down onto the small platform.
void SkeletalPassenger::jump_off() {
    if (fle(y, kRidingLayerAbove)) depth = own_depth;
    if (flt(y, kLandingY)) {
        fall();
        return;
    }
    y = kStandY;
    set_vspeed(0);
    pose = pose_reset;
    step_cue();
}

// 13. Down behind the train at the big station, then walking away to the left.
void SkeletalPassenger::leave_jump() {
    depth = kLeavingDepth;
    if (flt(y, kLandingY)) {
        fall();
        return;
    }
    y = kLandingY;
    set_vspeed(0);
    pose = pose_leave_walk;
    image_xscale = kLeaveScale;
    image_yscale = kLeaveScale;
    anim_step = 0;
    start_anim("anim_move", species().leave_step_def);
}

double SkeletalPassenger::body_offer(bool both_full) {
    // The hippo and the kangaroo: a trick one press in three, or whenever no seat is left.
    const int roll = game().random().irandom_range(0, kTrickRoll);
    return (roll == 1 || both_full) ? touch_trick : touch_board;
}

void SkeletalPassenger::ground_offers() {
    if (!pressed_on_platform()) return;
    const SkeletalSpecies& s = species();
    if (train_at_station() && pressed_in(s.body)) {
        const double code = body_offer(both_wagons_full());
        if (!feq(code, 0)) offer(code);
    }
    if (pressed_in(s.head)) {
        const double code = head_offer();
        if (!feq(code, 0)) offer(code);
    }
}

// A rider offers to get off on a press on it at a small station, and by itself at a big one.
void SkeletalPassenger::offer_get_off() {
    if (!feq(pose, pose_ride)) return;
    Game& g = game();
    if (pressed_in(species().rider) && train_at_station()) {
        offer(touch_get_off);
        return;
    }
    if (feq(g.glb.GLB_event(EventRow::big_station, BigStationCell::train_at_big_station), 1) &&
        g.random().irandom_range(0, kLeaveChance) == kLeaveRoll)
        offer(touch_get_off);
}

void SkeletalPassenger::offer_taps() {
    ground_offers();
    offer_get_off();
}

bool SkeletalPassenger::on_ground_layer() const {
    const SkeletalSpecies& s = species();
    return flt(pose, pose_ride) || feq(pose, pose_get_off) ||
           (fge(pose, s.extra_ground_first) && fle(pose, s.extra_ground_last));
}

bool SkeletalPassenger::on_far_layer() const {
    return fge(pose, pose_leave_jump) && fle(pose, species().far_last);
}

// 16. With the ground (the small stations' layer), glued to the seat, or with the big
// station's layer.
void SkeletalPassenger::move_with_world() {
    const Table& ev = game().glb.GLB_event;
    const double scroll = ev(EventRow::train, TrainCell::scroll_speed);
    if (feq(pose, pose_ride)) {
        const EventRow row = wagon_row(id_wagon);
        x = ev(row, WagonCell::wagon_x) + wagon_xmesto;
        y = ev(row, WagonCell::wagon_body_y) - kRideAboveBody;
    } else if (on_ground_layer()) {
        x -= scroll / 2;
    } else if (on_far_layer()) {
        x -= scroll / 3;
    }
}

// A passenger belongs to the small station it waits at or got off at, as the sprite passengers
// do: left on the ground once that station has gone (removed off the screen to the left), it
// would walk on between bounds that no longer move, and onto the next platform once station_x
// jumps ahead. It goes in the frame its station goes.
bool SkeletalPassenger::stranded() const {
    if (!on_ground_layer() || feq(pose, pose_board) || feq(pose, pose_get_off)) return false;
    const engine::Instance* st = own_station_ ? game().find(own_station_) : nullptr;
    return st == nullptr || !st->alive();
}

void SkeletalPassenger::remove() {
    before_removal();
    for (int t = 0; t < species().tracks; ++t) skeleton_animation_clear(t);
    game().destroy(this);
}

}  // namespace pibbleton

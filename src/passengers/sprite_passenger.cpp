#include "passengers/sprite_passenger.hpp"

#include <cmath>
#include <span>

#include "passengers/passenger.hpp"
#include "passengers/seat_choice.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
constexpr double kOn = 1;
// The idle roll's outcomes.
constexpr int kRollStand = 100, kRollWalkRight = 150, kRollWalkLeft = 200;
constexpr int kRollTurnRight = 120, kRollTurnLeft = 130;

EventRow wagon_row(double id_wagon) { return feq(id_wagon, 2) ? EventRow::wagon_2 : EventRow::wagon_1; }
}  // namespace

void SpritePassenger::create() {
    const SpriteSpecies& s = species();
    pose = pose_stay;
    xscale = kFacesLeft;
    yscale = 1;
    animindex = 0;
    random_true = kOn;
    eye_time = 50;
    id_wagon = 0;
    wagon_xmesto = 0;
    depth = s.life.depth;
    image_speed = 0;
    auto& a = game().assets();
    const SpeciesLook& l = s.look;
    const std::string_view names[kStrips] = {l.stay, l.move, l.jump, l.ride, l.stay_eye, l.move_eye, l.ride_eye};
    for (int i = 0; i < kStrips; ++i) strip_[i] = a.sprite(names[i]);
    sprite_index = strip_[stay];
    take_current_station();
}

// Asked by the type's number: only the instance's id is kept, whatever class stands under that
// name (a test may place a stand-in of its own).
void SpritePassenger::take_current_station() {
    const engine::Instance* st = game().first(engine::object_type<obj_03_station>());
    own_station_ = st ? st->id() : 0;
}

bool SpritePassenger::at_own_station() const {
    const engine::Instance* st = own_station_ ? game().find(own_station_) : nullptr;
    return st != nullptr && st->alive();
}

void SpritePassenger::members(engine::MemberSink& m) const {
    const MemberNames& n = member_names(species().id);
    m(n.pose, pose);
    m(n.xscale, xscale);
    m(n.yscale, yscale);
    m(n.animindex, animindex);
    m(n.random_true, random_true);
    m(n.eye_time, eye_time);
    m(n.id_wagon, id_wagon);
    m(n.wagon_xmesto, wagon_xmesto);
    species_members(m);
}

bool SpritePassenger::holds_own_offer(double code) const {
    const TapArbiter* arb = tap_arbiter(game());
    return arb && feq(arb->touch_id, id()) && feq(arb->touch_event, code);
}

bool SpritePassenger::take_tap(double code) {
    if (!holds_own_offer(code)) return false;
    clear_touch(game());
    return true;
}

double SpritePassenger::station_x() const {
    return game().glb.GLB_event(EventRow::station, StationCell::station_x);
}

bool SpritePassenger::train_at_station() const {
    return feq(game().glb.GLB_event(EventRow::station, StationCell::train_at_station), 1);
}

// A press of the pointer in this frame, within half_width of x and top .. bottom of y.
bool SpritePassenger::pressed_in(double half_width, double top, double bottom) const {
    Game& g = game();
    if (!g.input().pressed()) return false;
    const double dy = g.pointer_y() - y;
    return fle(std::fabs(g.pointer_x() - x), half_width) && fge(dy, top) && fle(dy, bottom);
}

bool SpritePassenger::offers_trick() {
    const SpeciesLife& l = species().life;
    return l.trick_chance > 0 && in_poses(l.trick_poses, pose) &&
           game().random().irandom_range(0, l.trick_chance) == 1;
}

void SpritePassenger::end_update() {
    const SpeciesLife& l = species().life;
    // 1. The random idle roll.
    const int r = roll_idle();
    // 2. and 3. Standing: turning, and the standing animation.
    if (feq(pose, pose_stay)) {
        turn_on_roll(r);
        step_counter(l.stand_limit, l.stand_step);
    }
    // 4. and 5. Walking right, then left, one after the other.
    if (feq(pose, pose_walk) && feq(xscale, kFacesRight)) walk(kFacesRight);
    if (feq(pose, pose_walk) && feq(xscale, kFacesLeft)) walk(kFacesLeft);
    idle_block();
    // 6. The trick taken up.
    if (take_tap(touch_trick)) {
        animindex = 0;
        pose = l.trick_pose;
        random_true = 0;
        trick_started();
    }
    // 7. The species' own blocks.
    trick_block();
    // 8. to 14. Boarding, the flight into the seat, the ground offers, getting off, the jump
    // onto the platform, the riders' offers and leaving at the big station.
    board();
    if (feq(pose, pose_board)) fly_to_seat();
    offer_ground_tap();
    get_off();
    if (feq(pose, pose_get_off)) jump_off();
    if (feq(pose, pose_ride)) offer_get_off();
    leave();
    // 15. to 17. Motion with the world, visibility and removal.
    move_with_world();
    visible = !(fle(x, l.hidden_left) || fge(x, l.hidden_right));
    if (fle(x, kGone) || stranded()) game().destroy(this);
}

// The random idle roll, unless a tap of its own waits or the roll is off.
int SpritePassenger::roll_idle() {
    int r = 0;
    const TapArbiter* arb = tap_arbiter(game());
    const bool own_tap_waits = arb && feq(arb->touch_id, id());
    if (feq(random_true, kOn) && !own_tap_waits) r = game().random().irandom_range(0, species().life.roll);
    idle_roll(r);
    return r;
}

void SpritePassenger::idle_roll(int r) {
    const SpeciesLife& l = species().life;
    auto start = [&](double p, double facing) {
        pose = p;
        xscale = facing;
        animindex = 0;
        y = l.ground_y;
        set_vspeed(0);
    };
    if (r == kRollStand && !feq(pose, pose_stay)) start(pose_stay, xscale);
    else if (r == kRollWalkRight && !feq(pose, pose_walk) && feq(xscale, kFacesLeft)) start(pose_walk, kFacesRight);
    else if (r == kRollWalkLeft && !feq(pose, pose_walk) && feq(xscale, kFacesRight)) start(pose_walk, kFacesLeft);
    else roll_extra(r);
}

void SpritePassenger::turn_on_roll(int r) {
    if (r == kRollTurnRight) xscale = kFacesRight;
    else if (r == kRollTurnLeft) xscale = kFacesLeft;
}

// One walking step in the facing's direction, the counter, the turn at the end of the walk and,
// for a heavy walker, its extra pixel on a whole counter.
void SpritePassenger::walk(double facing) {
    const SpeciesLife& l = species().life;
    x -= facing * l.walk_speed;
    step_counter(l.walk_limit, l.walk_step);
    const double sx = station_x();
    if (feq(facing, kFacesRight) && fge(x, sx + kWalkRightEnd)) {
        animindex = 0;
        xscale = kFacesLeft;
    } else if (feq(facing, kFacesLeft) && fle(x, sx + kWalkLeftEnd)) {
        animindex = 0;
        xscale = kFacesRight;
    }
    if (l.heavy_step && engine::is_whole(animindex)) x -= xscale;
}

// 8. A boarding tap taken up: the seat is chosen and written at once, and the jump starts.
void SpritePassenger::board() {
    if (take_tap(touch_board)) start_boarding();
}

bool SpritePassenger::start_boarding() {
    const SpeciesLife& l = species().life;
    const SeatChoice c = take_seat(game().glb.GLB_event, x, l.seat_offset);
    if (!c.taken()) return false;  // both wagons full, or midway between them: the tap is spent
    id_wagon = c.wagon;
    wagon_xmesto = c.offset;
    xscale = c.xscale;
    y = l.jump_y;
    set_vspeed(l.jump_speed);
    pose = pose_board;
    animindex = 0;
    random_true = 0;
    return true;
}

// The jump's frame: by position, 1 once it comes down or flies level; by speed, 1 once the
// vertical speed (gravity added) points down.
void SpritePassenger::jump_frame() {
    if (species().life.frame_by_speed) animindex = fle(vspeed(), 0) ? 0 : 1;
    else animindex = fge(y, yprevious) ? 1 : 0;
}

// 9. Into the seat, steering a tenth of the way to it a frame, following the wagon.
void SpritePassenger::fly_to_seat() {
    const SpeciesLife& l = species().life;
    const Table& ev = game().glb.GLB_event;
    if (fle(y, kRidingLayerAbove) &&
        (flt(std::fabs(x - ev(EventRow::wagon_1, WagonCell::wagon_x)), kNearWagon) ||
         flt(std::fabs(x - ev(EventRow::wagon_2, WagonCell::wagon_x)), kNearWagon)))
        depth = depth_riding;
    const EventRow row = wagon_row(id_wagon);
    if (flt(y, l.seat_landing)) {
        set_vspeed(vspeed() + l.gravity);
        air_frame();
        x += (ev(row, WagonCell::wagon_x) + wagon_xmesto - x) / kSteerShare;
    } else {
        set_vspeed(0);
        animindex = l.seat_frame;
        pose = pose_ride;
        game().glb.GLB_event.set(row, WagonCell::wagon_spring, l.land_spring);
    }
}

// 10. A press on the body while the train stands at the station: a trick or a boarding offer.
void SpritePassenger::offer_ground_tap() {
    const SpeciesLife& l = species().life;
    if (!in_poses(l.boarding_poses, pose) || !fge(y, l.min_y)) return;
    if (!pressed_in(l.half_width, l.box_top, l.box_bottom) || !train_at_station()) return;
    whrite_touch(game(), depth, offers_trick() ? touch_trick : touch_board, id());
}

// 11. A get-off tap taken up: the seat goes back and the jump off starts, onto the small
// station's platform or, at a big station, behind the train.
bool SpritePassenger::get_off() {
    if (!take_tap(touch_get_off)) return false;
    const SpeciesLife& l = species().life;
    Table& ev = game().glb.GLB_event;
    y = l.off_y;
    set_vspeed(l.off_speed);
    animindex = 0;
    random_true = 0;
    const bool big = feq(ev(EventRow::big_station, BigStationCell::train_at_big_station), 1);
    pose = big && feq(pose, pose_ride) ? leave_jump_pose() : pose_get_off;
    if (feq(pose, pose_get_off)) take_current_station();
    give_back_seat(ev, id_wagon, wagon_xmesto);
    ev.set(wagon_row(id_wagon), WagonCell::wagon_spring, l.off_spring);
    return true;
}

// 12. Down onto the small platform, where it jumped off.
void SpritePassenger::jump_off() {
    const SpeciesLife& l = species().life;
    if (fle(y, l.off_depth_below)) depth = l.off_depth;
    if (flt(y, l.off_landing)) {
        set_vspeed(vspeed() + l.gravity);
        air_frame();
        return;
    }
    y = l.ground_y;
    set_vspeed(0);
    animindex = 0;
    pose = pose_stay;
    random_true = kOn;
    if (l.has_step_row) game().glb.GLB_sounds.set(l.step_row, StepCell::snd_request, 1);
}

// 13. A rider offers to get off on a press on it at a small station, and by itself at a big one.
void SpritePassenger::offer_get_off() {
    const SpeciesLife& l = species().life;
    Game& g = game();
    const bool pressed = pressed_in(l.rider_half_width, l.rider_box_top, l.rider_box_bottom) && train_at_station();
    const bool leaves =
        !pressed && feq(g.glb.GLB_event(EventRow::big_station, BigStationCell::train_at_big_station), 1) &&
        g.random().irandom_range(0, static_cast<int>(kLeaveChance)) == kLeaveRoll;
    if (pressed || leaves) whrite_touch(g, depth, touch_get_off, id());
}

// 14. The jump off at the big station, behind the wagons, and the walk away to the left.
void SpritePassenger::leave() {
    const SpeciesLife& l = species().life;
    if (feq(pose, leave_jump_pose())) {
        depth = depth_leaving;
        if (flt(y, l.leave_landing)) {
            set_vspeed(vspeed() + l.gravity);
            jump_frame();
        } else {
            y = l.leave_y;
            set_vspeed(0);
            animindex = 0;
            pose = leave_walk_pose();
        }
    }
    if (feq(pose, leave_walk_pose())) {
        xscale = kFacesLeft;
        x -= l.leave_speed;
        step_counter(l.leave_limit, l.leave_step);
        if (l.heavy_step && engine::is_whole(animindex)) x -= 1;
    }
}

// 15. With the ground (the small stations' layer), glued to the wagon, or with the big
// station's layer.
void SpritePassenger::move_with_world() {
    const SpeciesLife& l = species().life;
    const Table& ev = game().glb.GLB_event;
    const double scroll = ev(EventRow::train, TrainCell::scroll_speed);
    if (feq(pose, pose_ride)) {
        const EventRow row = wagon_row(id_wagon);
        x = ev(row, WagonCell::wagon_x) + wagon_xmesto;
        y = ev(row, WagonCell::wagon_body_y) + l.ride_y;
    } else if (in_poses(l.ground_poses, pose)) {
        x -= scroll / 2;
    } else {
        x -= scroll / 3;
    }
}

// A passenger left on the ground when its station has gone (removed at its x -800, off the
// screen to the left): it would walk on between bounds that no longer move, and onto the next
// station's platform once station_x jumps ahead. It is removed instead.
bool SpritePassenger::stranded() const {
    const SpeciesLife& l = species().life;
    if (!in_poses(l.ground_poses, pose) || feq(pose, pose_board)) return false;
    return !at_own_station();
}

// --- Drawing ---------------------------------------------------------------------------------

void SpritePassenger::draw_body(engine::SpriteId sprite, double frame, double k, double angle) {
    game().canvas().sprite_ext(sprite, frame, x, y, xscale * k, yscale * k, angle, engine::kWhite, 1);
}

// The closed eyes while the timer lies in 0 .. -length (exclusive), a re-arm below, then the
// timer counts one drawn frame down.
void SpritePassenger::blink(engine::SpriteId eyes, double k, const Blink& b) {
    if (feq(b.length, 0)) return;
    if (fle(eye_time, 0) && fgt(eye_time, -b.length)) draw_body(eyes, 0, k);
    else if (fle(eye_time, -b.length)) eye_time = game().random().pick(std::span<const double>(b.rearm));
    eye_time -= 1;
}

void SpritePassenger::draw() {
    if (draw_own_pose()) return;
    const SpeciesLook& l = species().look;
    if (feq(pose, pose_stay)) {
        draw_body(strip_[stay], animindex, l.stay_k);
        blink(strip_[stay_eye], l.stay_k, l.stay_blink);
    } else if (feq(pose, pose_walk)) {
        draw_body(strip_[move], animindex, l.stay_k);
        blink(strip_[move_eye], l.stay_k, l.walk_blink);
    } else if (feq(pose, pose_board) || feq(pose, pose_get_off)) {
        draw_body(strip_[jump], animindex, l.jump_k);
    } else if (feq(pose, pose_ride)) {
        draw_body(strip_[ride], l.ride_frame < 0 ? animindex : l.ride_frame, l.ride_k);
        blink(strip_[ride_eye], l.ride_k, l.ride_blink);
    } else if (feq(pose, pose_leave_jump)) {
        draw_body(strip_[jump], animindex, l.leave_k);
    } else if (feq(pose, pose_leave_walk)) {
        draw_body(strip_[move], animindex, l.leave_k);
        blink(strip_[move_eye], l.leave_k, l.leave_blink);
    }
}

}  // namespace pibbleton

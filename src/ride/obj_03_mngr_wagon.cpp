#include "ride/obj_03_mngr_wagon.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_delta.hpp"
#include "ride/train_depths.hpp"
#include "shared/tap_arbiter.hpp"

namespace pibbleton {
using engine::dcos;
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
// Where the parts of a wagon sit, from wagon_x and the body's or the rails' height.
constexpr double kDoorZoneHalfW = 30;  // the door's tap zone: 60 x 40 round the doorway's middle
constexpr double kDoorZoneHalfH = 20;
constexpr double kWheelRearX = -62, kWheelFrontX = 60, kWheelY = 30;
constexpr double kCartSway = 0.7;  // the undercarriage rocks by 14/20 px on its wheels
constexpr double kCartY = -2;
constexpr double kBob = 14.0 / 18.0;  // a coupled body bobs by 14/18 px on the locomotive's wheels
constexpr double kWheelTurnEnd = -360;

// Sprite frames: spr_03_wagon and spr_03_wagon_dr.
constexpr int kUndercarriage = 0, kRailPart = 1, kBody = 2;
constexpr int kDoor = 1;

Table& event_table(Game& g) { return g.glb.GLB_event; }
double cell(const Table& t, EventRow row, WagonCell c) { return t(row, c); }
bool coupled(const Table& t) { return feq(t(EventRow::train, TrainCell::train_coupled), 1); }
}  // namespace

double obj_03_mngr_wagon::body_y(const Table& event, const Wagon& w) {
    const double base = cell(event, w.row, WagonCell::wagon_base_y);
    const double spring = cell(event, w.row, WagonCell::wagon_spring);
    if (!coupled(event)) return base + spring;
    const double loco_angle = event(EventRow::train, TrainCell::loco_wheel_angle);
    return base + 1 + w.bob_sign * kBob * dcos(loco_angle) + spring;
}

bool obj_03_mngr_wagon::in_door_zone(const Table& event, const Wagon& w, double px, double py) {
    const double cx = cell(event, w.row, WagonCell::wagon_x) + kDoorX;
    const double cy = cell(event, w.row, WagonCell::wagon_body_y) + kDoorY;
    return fge(px, cx - kDoorZoneHalfW) && fle(px, cx + kDoorZoneHalfW) &&
           fge(py, cy - kDoorZoneHalfH) && fle(py, cy + kDoorZoneHalfH);
}

void obj_03_mngr_wagon::create() {
    Game& g = game();
    depth = depth_wagon;
    last_mouse_x = g.pointer_x();
    finger_down_frame_ = -1;
    auto& assets = g.assets();
    wagon_ = assets.sprite("spr_03_wagon");
    door_ = assets.sprite("spr_03_wagon_dr");
    wheel_ = assets.sprite("spr_03_wheel_mini");
}

void obj_03_mngr_wagon::update() {
    Game& g = game();
    Table& event = event_table(g);
    const auto& in = g.input();
    // The finger has been down without a break since the last update measured last_mouse_x:
    // held now, neither lifted nor put down again in this frame, and held in the last frame.
    const bool finger_stayed_down =
        in.held() && !in.pressed() && !in.released() && finger_down_frame_ == g.frame() - 1;
    for (const Wagon& w : kWagons) {
        move(event, w);
        swipe_door(event, w, finger_stayed_down);
        slide_door(event, w);
        spring_back(event, w);
    }
    const double px = g.pointer_x(), py = g.pointer_y();
    last_mouse_x = px;
    finger_down_frame_ = in.held() ? g.frame() : -1;
    // A finger on a door is a held gesture: offered in every frame while it stays there.
    if (in.held()) {
        for (const Wagon& w : kWagons)
            if (in_door_zone(event, w, px, py)) whrite_touch(g, depth, w.touch_code, id());
    }
}

// The wagons go left with the world; coupled they run with the train, uncoupled at their own
// idle speed, which stays 0, so they stand until the locomotive has backed onto them.
void obj_03_mngr_wagon::move(Table& event, const Wagon& w) {
    const double scroll = event(EventRow::train, TrainCell::scroll_speed);
    const double own = coupled(event) ? event(EventRow::train, TrainCell::train_velocity)
                                      : cell(event, w.row, WagonCell::wagon_idle_speed);
    event.add(w.row, WagonCell::wagon_x, -scroll / 2);
    event.add(w.row, WagonCell::wagon_x, own / 2);
}

// A door goes to open on a swipe to the left and to closed on one to the right. The swipe is
// the pointer's move since the last update, and it counts only when this wagon has won its own
// door tap and takes it up now.
void obj_03_mngr_wagon::swipe_door(Table& event, const Wagon& w, bool finger_stayed_down) {
    Game& g = game();
    const TapArbiter* arb = tap_arbiter(g);
    if (!arb || !feq(arb->touch_id, id()) || !feq(arb->touch_event, w.touch_code)) return;
    clear_touch(g);
    // Guards against a move measured across a lifted finger (a release, a fresh press, a pause)
    // passing for a swipe.
    if (!finger_stayed_down) return;
    const double swipe = kSwipeStep * room_delta(g);
    const double moved = g.pointer_x() - last_mouse_x;
    const double open = cell(event, w.row, WagonCell::door_open);
    if (feq(open, 0) && fle(moved, -swipe)) {
        event.set(w.row, WagonCell::door_open, 1);
    } else if (feq(open, 1) && fge(moved, swipe)) {
        event.set(w.row, WagonCell::door_open, 0);
    }
}

// The door slides 44 px in 44 frames. It sounds only when it leaves either end: opening from
// closed, closing from fully open; a door turned back halfway is silent.
void obj_03_mngr_wagon::slide_door(Table& event, const Wagon& w) {
    Game& g = game();
    const double step = kDoorStep * room_delta(g);
    const double open = cell(event, w.row, WagonCell::door_open);
    const double offset = cell(event, w.row, WagonCell::door_offset);
    if (feq(open, 0) && flt(offset, 0)) {
        if (fle(offset, kDoorOpen))
            g.glb.GLB_sounds.set(w.close_sound, OneShotCell::snd_request, 1);
        event.set(w.row, WagonCell::door_offset, std::min(offset + step, 0.0));
    } else if (feq(open, 1) && fle(offset, 0) && fgt(offset, kDoorOpen)) {
        if (fge(offset, 0)) g.glb.GLB_sounds.set(w.open_sound, OneShotCell::snd_request, 1);
        event.set(w.row, WagonCell::door_offset, std::max(offset - step, kDoorOpen));
    }
}

// A landing sinks the body and a jump off lifts it; it comes back by 0.25 px a frame.
void obj_03_mngr_wagon::spring_back(Table& event, const Wagon& w) {
    double spring = cell(event, w.row, WagonCell::wagon_spring);
    if (fgt(spring, 0))
        spring -= kSpringStep;
    else if (flt(spring, 0))
        spring += kSpringStep;
    if (flt(std::fabs(spring), kSpringStep)) spring = 0;
    event.set(w.row, WagonCell::wagon_spring, spring);
}

void obj_03_mngr_wagon::draw() {
    Table& event = event_table(game());
    for (const Wagon& w : kWagons) draw_wagon(event, w);
}

void obj_03_mngr_wagon::draw_wagon(Table& event, const Wagon& w) {
    auto& cv = game().canvas();
    // Every part at scale 1, untinted and fully opaque, whatever drawing alpha is set.
    auto part = [&cv](engine::SpriteId s, int frame, double px, double py, double angle = 0) {
        cv.sprite_ext(s, frame, px, py, 1, 1, angle, engine::kWhite, 1);
    };
    const double x = cell(event, w.row, WagonCell::wagon_x);
    const double base = cell(event, w.row, WagonCell::wagon_base_y);
    const double a0 = cell(event, w.row, WagonCell::wagon_wheel_angle);

    const double cart_y = base + kCartSway * dcos(a0);
    event.set(w.row, WagonCell::wagon_cart_y, cart_y);
    part(wagon_, kUndercarriage, x, cart_y + kCartY);

    // The wheels turn only with the coupled train. Past a whole turn backwards the angle starts
    // again from this frame's turn.
    const double speed = coupled(event) ? event(EventRow::train, TrainCell::train_velocity)
                                        : cell(event, w.row, WagonCell::wagon_idle_speed);
    double angle = a0 - speed / 2;
    if (flt(angle, kWheelTurnEnd)) angle -= a0;
    event.set(w.row, WagonCell::wagon_wheel_angle, angle);
    for (double wx : {kWheelRearX, kWheelFrontX})
        part(wheel_, 0, x + wx, base + kWheelY, 2 * angle);

    const double by = body_y(event, w);
    event.set(w.row, WagonCell::wagon_body_y, by);
    part(door_, kDoor, x + kDoorX + cell(event, w.row, WagonCell::door_offset), by + kDoorY);
    part(wagon_, kBody, x, by);
    part(wagon_, kRailPart, x, base);
}

}  // namespace pibbleton

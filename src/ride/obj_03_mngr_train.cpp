#include "ride/obj_03_mngr_train.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_delta.hpp"
#include "ride/obj_03_smoke_wls.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/obj_03_steam.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;
using engine::fne;

namespace {
constexpr const char* kPoseSprites[] = {"spr_03_mouse_stay_1", "spr_03_mouse_forward",
                                        "spr_03_mouse_backward", "spr_03_mouse_stay_2",
                                        "spr_03_mouse_stay_3", "spr_03_mouse_dance"};
// The driver's poses: counter step per frame, and the count above which the animation ends.
struct PoseStep {
    double step, end;
};
constexpr PoseStep kPoseSteps[] = {{0.08, 9.92}, {0.125, 9.875}, {0.125, 9.875},
                                   {0.08, 9.92}, {0.08, 9.92},   {0.125, 19.875}};
// Braking: a stop ahead brakes the train while it would reach the stop point in fewer frames.
constexpr double kBrakeFrames = 65;
}  // namespace

void obj_03_mngr_train::create() {
    Game& g = game();
    depth = kDepth;
    train_max_speed = kMaxSpeed;
    mouse_pose = driver_idle;
    mouse_animindex = 0;
    mouse_random_true = 1;
    mouse_eye_time = 50;
    real_mouse_x = g.pointer_x();
    real_mouse_y = g.pointer_y();
    auto& a = g.assets();
    spr_ = Sprites{a.sprite("spr_03_train_cart"),    a.sprite("spr_03_wheel_big"),
                   a.sprite("spr_03_wheel_mini"),    a.sprite("spr_03_forcer_1"),
                   a.sprite("spr_03_forcer_2"),      a.sprite("spr_03_forcer_3"),
                   a.sprite("spr_03_gearing"),       a.sprite("spr_03_gearing_2"),
                   a.sprite("spr_03_bell_clapper"),  a.sprite("spr_03_bell"),
                   a.sprite("spr_03_back_wall"),     a.sprite("spr_03_shadow_in_cab"),
                   a.sprite("spr_03_train_head"),    a.sprite("spr_03_mouse_stay_1_eye"),
                   a.sprite("spr_03_mouse_stay_3_eye"), {}};
    for (int i = 0; i < 6; ++i) spr_.poses[i] = a.sprite(kPoseSprites[i]);
    g.create("03_smoke", 0, 0);
}

bool obj_03_mngr_train::in_swipe_zone(double x, double y) const {
    const Table& ev = game().glb.GLB_event;
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);
    const double body_y = ev(EventRow::train, TrainCell::loco_body_y);
    return fle(std::fabs(x - (loco_x - 25)), 175) && flt(std::fabs(y - body_y), 75);
}

// Forward pushes and the right arrow are offered only once coupled, below the top speed and
// not while the big station holds the train.
bool obj_03_mngr_train::forward_gate() const {
    const Table& ev = game().glb.GLB_event;
    return feq(ev(EventRow::train, TrainCell::train_coupled), 1) &&
           flt(ev(EventRow::train, TrainCell::scroll_speed), train_max_speed) &&
           flt(ev(EventRow::train, TrainCell::train_velocity), train_max_speed) &&
           feq(ev(EventRow::big_station, BigStationCell::train_at_big_station), 0);
}

// Whether one of the five stops lies ahead close enough, at this speed, to brake for.
bool obj_03_mngr_train::stop_ahead(double speed) const {
    const Game& g = game();
    const Table& ev = g.glb.GLB_event;
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);
    auto near = [&](double stop, double reference) {
        return fge(stop, reference) && fgt(speed, 0) && flt((stop - reference) / speed, kBrakeFrames);
    };
    if (g.count<obj_03_traffic_light>() > 0 &&
        flt(ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state), light_go) &&
        near(ev(EventRow::traffic_light, TrafficLightCell::traffic_light_x), loco_x + 300))
        return true;
    if (feq(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_active), 1) &&
        near(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_x), loco_x + 210))
        return true;
    if (flt(ev(EventRow::hay_cart, HayCartCell::cart_hay_count), 9) &&
        near(ev(EventRow::hay_cart, HayCartCell::cart_stop_x), loco_x + 210))
        return true;
    if (g.count<obj_03_station>() > 0 && feq(ev(EventRow::station, StationCell::station_stop_pending), 1) &&
        near(ev(EventRow::station, StationCell::station_x), loco_x - 930))
        return true;
    if (g.count<obj_03_bigstation1_bg>() > 0 &&
        feq(ev(EventRow::big_station, BigStationCell::big_station_stop_pending), 1) &&
        near(ev(EventRow::big_station, BigStationCell::big_station_x), loco_x - 1300))
        return true;
    return false;
}

void obj_03_mngr_train::request_sound(int row, double gain) {
    Table& s = game().glb.GLB_sounds;
    s.set(row, static_cast<int>(OneShotCell::snd_request), 1);
    if (gain >= 0) s.set(row, static_cast<int>(OneShotCell::snd_gain), gain);
}

void obj_03_mngr_train::begin_update() {
    drive();
    ring_bell();
    Game& g = game();
    TapArbiter* arb = tap_arbiter(g);
    // The steam dome and the wheels.
    if (arb && arb->touch_id == id() && feq(arb->touch_event, touch_steam)) {
        clear_touch(g);
        g.create("03_steam", 0, 0);
    }
    if (arb && arb->touch_id == id() && feq(arb->touch_event, touch_wheel_steam)) {
        clear_touch(g);
        g.create("03_smoke_wls", 0, 0);
        request_sound(static_cast<int>(SoundRow::snd_wheel_steam), -1);
    }
    run_driver();
    offer_fittings();
}

void obj_03_mngr_train::drive() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    auto& in = g.input();
    TapArbiter* arb = tap_arbiter(g);
    const double d = room_delta(g);
    auto cell = [&](TrainCell c) { return ev(EventRow::train, c); };
    auto set = [&](TrainCell c, double v) { ev.set(EventRow::train, c, v); };
    auto holds = [&](double code) { return arb && arb->touch_id == id() && feq(arb->touch_event, code); };
    auto offer = [&](double code) { whrite_touch(g, depth, code, id()); };
    auto push_count = [&](double by) { ev.add(EventRow::driver, DriverCell::driver_push_count, by); };
    Request request = Request::none;

    // 1. Where the pointer was and is.
    prev_mouse_x = real_mouse_x;
    prev_mouse_y = real_mouse_y;
    real_mouse_x = g.pointer_x();
    real_mouse_y = g.pointer_y();
    // 2. A push won in the last frame.
    if (holds(touch_push_forward)) {
        clear_touch(g);
        request = Request::push_forward;
    } else if (holds(touch_push_back)) {
        clear_touch(g);
        request = Request::push_back;
    }
    // 3. A fresh press is no swipe.
    if (in.pressed() && in_swipe_zone(real_mouse_x, real_mouse_y) && in_swipe_zone(prev_mouse_x, prev_mouse_y)) {
        prev_mouse_x = real_mouse_x;
        prev_mouse_y = real_mouse_y;
    }
    // 4. An arrow key won in the last frame.
    if (holds(touch_key_forward)) {
        clear_touch(g);
        request = Request::key_forward;
    } else if (holds(touch_key_back)) {
        clear_touch(g);
        request = Request::key_back;
    }
    const bool at_big_station = feq(ev(EventRow::big_station, BigStationCell::train_at_big_station), 1);
    // 5. Arrow key offers.
    if (in.key_pressed(engine::Key::left)) {
        if (!at_big_station) offer(touch_key_back);
    } else if (in.key_pressed(engine::Key::right)) {
        if (forward_gate()) offer(touch_key_forward);
    }
    // 6. The keys act at once. The right arrow never takes the train past its top speed (one
    // press would otherwise carry it to almost 65, through a red light and off the screen), and
    // before a stop that brakes the train it brakes instead, as a push does: pressed again and
    // again, it would otherwise pump the train through the stop.
    if (request == Request::key_back) {
        set(TrainCell::train_velocity, cell(TrainCell::train_velocity) - 50 * d);
        push_count(-1);
    } else if (request == Request::key_forward) {
        const double v = cell(TrainCell::train_velocity);
        const double faster = std::max(v, std::min(v + 100 * d, train_max_speed));
        if (stop_ahead(faster)) {
            request = Request::brake;
        } else {
            set(TrainCell::train_velocity, faster);
            push_count(1);
        }
    }
    // 7. Swipes along the locomotive.
    const bool swipe = in.held() && in_swipe_zone(real_mouse_x, real_mouse_y) &&
                       in_swipe_zone(prev_mouse_x, prev_mouse_y);
    if (swipe && flt(real_mouse_x, prev_mouse_x - 10)) {
        if (!at_big_station) offer(touch_push_back);
    } else if (swipe && fgt(real_mouse_x, prev_mouse_x + 10)) {
        if (forward_gate()) offer(touch_push_forward);
    }
    const double loco_x = cell(TrainCell::loco_x);
    const double body_y = cell(TrainCell::loco_body_y);
    const double base_y = cell(TrainCell::loco_base_y);
    const double px = real_mouse_x, py = real_mouse_y;
    // 8. A press ahead of the locomotive.
    if (in.pressed() && fgt(px, loco_x + 140) && fle(px, 1275) && fgt(py, body_y - 145) &&
        flt(py, body_y + 75) && forward_gate())
        offer(touch_push_forward);
    // 9. A press on the track.
    const bool track_gate = feq(cell(TrainCell::train_coupled), 1) &&
                            flt(cell(TrainCell::scroll_speed), train_max_speed) &&
                            flt(cell(TrainCell::train_velocity), train_max_speed);
    const double at_station = ev(EventRow::station, StationCell::train_at_station);
    if (feq(at_station, 0) && !at_big_station) {
        if (in.pressed() && fge(px, loco_x - 217) && fge(py, base_y) && track_gate) offer(touch_push_forward);
    } else if (feq(at_station, 1)) {
        if (in.pressed() && fge(px, loco_x) && fge(py, base_y) && track_gate) offer(touch_push_forward);
    }
    // 10. Braking before a stop ahead. The test takes the speed this frame's forward push would
    // give, so that a push in every frame cannot creep the standing train past a stop.
    const double v_now = cell(TrainCell::train_velocity);
    if (stop_ahead(request == Request::push_forward ? v_now + 1 * d : v_now)) request = Request::brake;
    // 11. The request.
    double v = cell(TrainCell::train_velocity);
    if (request == Request::brake) {
        v = std::max(0.0, v - 1 * d);  // braking stops the train; it never sends it backwards
        push_count(-1);
    } else if (request == Request::push_forward) {
        v += 1 * d;
        push_count(1);
    } else if (request == Request::push_back) {
        v -= 1 * d;
        push_count(-1);
    }
    // 12. Friction; a backward speed left of the anchor is damped by the distance to it.
    const double anchor_x = cell(TrainCell::scroll_anchor_x);
    if (fgt(v, 0)) {
        v -= 0.025 * d;
    } else if (flt(v, 0) && fle(loco_x, anchor_x)) {
        v = std::min(0.0, v + std::fabs(loco_x - anchor_x) / 1000 * d);
        set(TrainCell::scroll_speed, 0);
    }
    // 13. The left limit.
    if (flt(loco_x, 217)) v = 0.5 * d;
    set(TrainCell::train_velocity, v);
    // 14. Coupling to the front wagon.
    if (feq(cell(TrainCell::train_coupled), 0) &&
        fle(loco_x - ev(EventRow::wagon_1, WagonCell::wagon_x), 321)) {
        set(TrainCell::train_coupled, 1);
        set(TrainCell::scroll_anchor_target, anchor_cruise);
        request_sound(static_cast<int>(SoundRow::snd_coupling), -1);
    }
    // 15. The world scrolls while the locomotive is right of the anchor.
    if (fgt(loco_x, anchor_x) && fge(v, 0)) {
        set(TrainCell::scroll_speed, (loco_x - anchor_x) / 20);
    } else if (fle(loco_x, anchor_x) && fne(cell(TrainCell::scroll_speed), 0)) {
        set(TrainCell::scroll_speed, 0);
    }
    const double scroll = cell(TrainCell::scroll_speed);
    // 16. The locomotive moves over the ground while the ground moves left.
    set(TrainCell::loco_x, loco_x - scroll / 2 + v / 2);
    // 17. The anchor eases toward its target.
    const double target = cell(TrainCell::scroll_anchor_target);
    if (fge(anchor_x - target, 5 * d)) set(TrainCell::scroll_anchor_x, anchor_x - 5 * d);
    else if (fge(target - anchor_x, 5 * d)) set(TrainCell::scroll_anchor_x, anchor_x + 5 * d);
    else set(TrainCell::scroll_anchor_x, target);
    // 18. The path distance.
    set(TrainCell::metr_way, cell(TrainCell::metr_way) + scroll / 100);
}

// The bell swings from -30 toward 30 and back, losing a degree of swing at every turn, and
// rings again at the first four turns, softer each time.
void obj_03_mngr_train::ring_bell() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    TapArbiter* arb = tap_arbiter(g);
    const int bell = static_cast<int>(SoundRow::snd_bell);
    if (arb && arb->touch_id == id() && feq(arb->touch_event, touch_bell)) {
        clear_touch(g);
        ev.set(EventRow::train, TrainCell::bell_angle, -30);
        ev.set(EventRow::train, TrainCell::bell_swing, 30);
        request_sound(bell, 0.35);
    }
    double angle = ev(EventRow::train, TrainCell::bell_angle);
    double swing = ev(EventRow::train, TrainCell::bell_swing);
    const bool swinging = fne(swing, 0);
    if (swinging && flt(angle, swing)) {
        angle += (3 - 1.4 * std::sin(angle)) * 0.5;
    } else if (swinging && flt(std::fabs(angle - swing), 3)) {
        swing = swing > 0 ? swing - 1 : swing + 1;
        if (fge(std::fabs(swing), 26)) {
            const double gain = g.glb.GLB_sounds.get(bell, static_cast<int>(OneShotCell::snd_gain));
            request_sound(bell, std::max(0.0, gain - 0.025));
        }
        swing = -swing;
    } else if (swinging && fgt(angle, swing)) {
        angle -= (3 + 1.4 * std::sin(angle)) * 0.5;
    } else {
        angle = 0;
        swing = 0;
    }
    ev.set(EventRow::train, TrainCell::bell_angle, angle);
    ev.set(EventRow::train, TrainCell::bell_swing, swing);
}

void obj_03_mngr_train::set_pose(double pose) {
    mouse_pose = pose;
    mouse_animindex = 0;
}

void obj_03_mngr_train::run_driver() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);
    auto ahead = [&](double x) { return fgt(x, loco_x) && flt(x, engine::kRoomWidth); };
    auto alert = [&] {
        set_pose(driver_alert);
        mouse_random_true = 0;
    };
    auto dance = [&] {
        set_pose(driver_dance);
        mouse_random_true = 0;
    };
    // 1. Now and then a second idle.
    if (feq(mouse_random_true, 1) && g.random().irandom_range(0, 3000) == 649) {
        set_pose(driver_idle_2);
        mouse_random_true = 0;
    }
    // 2. A traffic light ahead.
    if (g.count<obj_03_traffic_light>() > 0) {
        const double lx = ev(EventRow::traffic_light, TrafficLightCell::traffic_light_x);
        const double state = ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state);
        const bool alerted = feq(mouse_pose, driver_alert);
        if (!alerted && ahead(lx) && flt(state, light_go)) {
            alert();
        } else if (alerted && flt(lx, loco_x) && flt(lx, engine::kRoomWidth) && flt(state, light_go)) {
            set_pose(driver_idle);
            mouse_random_true = 1;
        } else if (alerted && ahead(lx) && feq(state, light_go)) {
            dance();
        }
    }
    // 3. The apple heap ahead.
    if (!feq(mouse_pose, driver_alert) && ahead(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_x)) &&
        feq(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_active), 1))
        alert();
    // 4, 5. The hay cart ahead, and filled.
    const double stop_x = ev(EventRow::hay_cart, HayCartCell::cart_stop_x);
    const double hay = ev(EventRow::hay_cart, HayCartCell::cart_hay_count);
    if (!feq(mouse_pose, driver_alert) && ahead(stop_x) && flt(hay, 9)) alert();
    if (feq(mouse_pose, driver_alert) && ahead(stop_x) && feq(hay, 9)) dance();
    // 6. Pushed for a while: the driver leans.
    const double pushes = ev(EventRow::driver, DriverCell::driver_push_count);
    if (fle(pushes, -5)) set_pose(driver_push_back);
    else if (fge(pushes, 5)) set_pose(driver_push_forward);
    // 7. The pose in force runs its animation.
    const int pose = static_cast<int>(mouse_pose);
    if (pose >= 0 && pose <= 4) {
        mouse_animindex += kPoseSteps[pose].step;
        if (fgt(mouse_animindex, kPoseSteps[pose].end)) {
            mouse_animindex = 0;
            if (pose == 1 || pose == 2) mouse_pose = driver_idle;
            if (pose == 3) {
                mouse_pose = driver_idle;
                mouse_random_true = 1;
            }
        }
        if (pose >= 1) ev.set(EventRow::driver, DriverCell::driver_push_count, 0);
    }
    // 8. A tap on the driver.
    TapArbiter* arb = tap_arbiter(g);
    if (arb && arb->touch_id == id() && feq(arb->touch_event, touch_driver)) {
        clear_touch(g);
        dance();
    }
    // 9. The dance.
    if (feq(mouse_pose, driver_dance)) {
        ev.set(EventRow::driver, DriverCell::driver_push_count, 0);
        mouse_animindex += kPoseSteps[5].step;
        if (fgt(mouse_animindex, kPoseSteps[5].end)) {
            mouse_animindex = 0;
            mouse_pose = driver_idle;
            mouse_random_true = 1;
        }
    }
}

// The fittings' offers, only for a press in this frame; the pushes were offered first, so a
// press that is also a push pushes.
void obj_03_mngr_train::offer_fittings() {
    Game& g = game();
    if (!g.input().pressed()) return;
    const Table& ev = g.glb.GLB_event;
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);
    const double y0 = ev(EventRow::train, TrainCell::loco_body_y);
    const double px = real_mouse_x, py = real_mouse_y;
    auto within = [](double v, double lo, double hi) { return fge(v, lo) && fle(v, hi); };
    if (within(px, loco_x - 20, loco_x + 30) && within(py, y0 - 120, y0 - 75))
        whrite_touch(g, depth, touch_bell, id());
    if (within(px, loco_x - 90, loco_x - 40) && within(py, y0 - 145, y0 - 80) &&
        g.count<obj_03_steam>() <= kMaxSteamJets)
        whrite_touch(g, depth, touch_steam, id());
    if (g.count<obj_03_smoke_wls>() == 0) {
        bool wheels = within(px, loco_x + 25, loco_x + 120) && within(py, y0 + 30, y0 + 75);
        if (!wheels) {
            const double speed = std::fabs(engine::round_even(ev(EventRow::train, TrainCell::train_velocity)));
            if (speed >= 1 && speed <= 3) wheels = g.random().irandom_range(0, 300) == 0;
        }
        if (wheels) whrite_touch(g, depth, touch_wheel_steam, id());
    }
    if (fle(std::fabs(px - (loco_x - 138)), 45) && fle(std::fabs(py - (y0 - 60)), 30) &&
        flt(mouse_pose, driver_alert))
        whrite_touch(g, depth, touch_driver, id());
}

void obj_03_mngr_train::draw() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    auto& cv = g.canvas();
    const double loco_x = ev(EventRow::train, TrainCell::loco_x);
    const double base_y = ev(EventRow::train, TrainCell::loco_base_y);
    const double a0 = ev(EventRow::train, TrainCell::loco_wheel_angle);
    auto at = [&](engine::SpriteId s, double x, double y, double angle = 0) {
        cv.sprite_ext(s, 0, x, y, 1, 1, angle, engine::kWhite, 1);
    };
    // The undercarriage and the wheels, turned by the train's speed.
    const double cart_y = base_y + engine::dcos(a0);
    ev.set(EventRow::train, TrainCell::loco_cart_y, cart_y);
    at(spr_.cart, loco_x, cart_y);
    double a1 = a0 - ev(EventRow::train, TrainCell::train_velocity) / 2;
    ev.set(EventRow::train, TrainCell::loco_wheel_angle, a1);
    at(spr_.wheel_big, loco_x - 144, base_y - 31, a1);
    at(spr_.wheel_big, loco_x - 45, base_y - 31, a1);
    if (flt(a1, -360)) {
        a1 += 360;
        ev.set(EventRow::train, TrainCell::loco_wheel_angle, a1);
    }
    at(spr_.wheel_mini, loco_x + 35, base_y - 9, 2 * a1);
    at(spr_.wheel_mini, loco_x + 111, base_y - 9, 2 * a1);
    // The rods follow the crank on the rear big wheel.
    const double cx = 14 * engine::dcos(a1), cy = -14 * engine::dsin(a1);
    const double rod = engine::point_direction(loco_x - 46 + cx, base_y - 31 + cy, loco_x + 30 + cx, base_y - 31);
    at(spr_.forcer_3, loco_x + 31, base_y - 31);
    at(spr_.gearing_2, loco_x - 46 + cx, base_y - 31 + cy, rod);
    at(spr_.forcer_1, loco_x + 33 + cx, base_y - 31);
    at(spr_.forcer_2, loco_x + 31, base_y - 31 + engine::dcos(a0));
    at(spr_.gearing, loco_x - 143 + cx, base_y - 31 + cy);
    // The body bobs with the crank; every tap zone of the locomotive hangs on it.
    const double body_y = base_y - 76 + cx / 8;
    ev.set(EventRow::train, TrainCell::loco_body_y, body_y);
    const double bell_angle = ev(EventRow::train, TrainCell::bell_angle);
    at(spr_.bell_clapper, loco_x + 5, body_y - 110, bell_angle / 0.6);
    at(spr_.bell, loco_x + 5, body_y - 110, bell_angle);
    at(spr_.back_wall, loco_x - 141, body_y - 62);
    draw_driver(loco_x - 138, body_y - 34);
    at(spr_.shadow_in_cab, loco_x - 141, body_y - 62);
    at(spr_.head, loco_x - 35, body_y);
}

void obj_03_mngr_train::draw_driver(double x, double y) {
    auto& cv = game().canvas();
    const int pose = std::clamp(static_cast<int>(mouse_pose), 0, 5);
    cv.sprite_ext(spr_.poses[pose], std::floor(mouse_animindex), x, y, 0.9, 0.9, 0, engine::kWhite, 1);
    const bool idle = feq(mouse_pose, driver_idle), alert = feq(mouse_pose, driver_alert);
    if (!idle && !alert) return;
    // A blink lasts 10 frames (30 while alert), with 100 to 240 frames between blinks.
    const double bound = idle ? -5 : -15;
    if (fle(mouse_eye_time, 0) && fgt(mouse_eye_time, bound))
        cv.sprite_ext(idle ? spr_.eye_idle : spr_.eye_alert, 0, x, y, 0.9, 0.9, 0, engine::kWhite, 1);
    else if (fle(mouse_eye_time, bound))
        mouse_eye_time = game().random().choose({50.0, 70.0, 100.0, 120.0});
    mouse_eye_time -= 1 * room_delta(game());
}

void obj_03_mngr_train::members(engine::MemberSink& m) const {
    m("train_max_speed", train_max_speed);
    m("real_mouse_x", real_mouse_x);
    m("real_mouse_y", real_mouse_y);
    m("prev_mouse_x", prev_mouse_x);
    m("prev_mouse_y", prev_mouse_y);
    m("mouse_pose", mouse_pose);
    m("mouse_animindex", mouse_animindex);
    m("mouse_random_true", mouse_random_true);
    m("mouse_eye_time", mouse_eye_time);
}

}  // namespace pibbleton

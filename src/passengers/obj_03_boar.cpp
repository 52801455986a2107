#include "passengers/obj_03_boar.hpp"

#include <cmath>

#include "passengers/obj_03_boar_game_button.hpp"
#include "passengers/obj_03_boar_game_mngr.hpp"
#include "passengers/passenger.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

namespace {
using C = BoarGameCell;
constexpr EventRow kRow = EventRow::boar_game;
constexpr double kPlayStepDef = 5, kWalkStepDef = 2, kCatchStepDef = 3;
constexpr double kMinY = 545;  // lower than this the boar is in the air
// The invitation's zones: the spot in front (by facing) accepts, the head and body decline.
constexpr TapBox kStartLeft{-136, -36, -128, -33}, kStartRight{36, 136, -128, -33};
constexpr TapBox kDecline{-33, 33, -210, 10};
}  // namespace

void obj_03_boar::create() {
    SkeletalPassenger::create();
    skeleton_animation_set(2, "anim_play_oreh_none");
    latest_mouse_x = game().pointer_x();
    latest_mouse_y = game().pointer_y();
    latest_button_region = 0;
}

void obj_03_boar::species_members(engine::MemberSink& m) const {
    m("latest_mouse_x", latest_mouse_x);
    m("latest_mouse_y", latest_mouse_y);
    m("latest_button_region", latest_button_region);
}

bool obj_03_boar::games_off() const {
    const Table& ev = game().glb.GLB_event;
    return feq(ev(kRow, C::game_status), game_off) &&
           feq(ev(EventRow::racket_game, RacketGameCell::racket_game_status), game_off);
}

// Walking to a column behind it (it never turns in the game), the walk plays backwards.
bool obj_03_boar::walking_backwards() const {
    if (!feq(pose, pose_play_move)) return false;
    const double here = engine::round_even(x);
    const double target = engine::round_even(game().glb.GLB_event(kRow, C::boar_target_x));
    return feq(image_xscale, kFacesLeft) ? flt(here, target) : engine::fgt(here, target);
}

double obj_03_boar::tick_step() const { return walking_backwards() ? -anim_speed : anim_speed; }

void obj_03_boar::set_status(double status) {
    if (game().exists<obj_03_boar_game_mngr>()) game().glb.GLB_event.set(kRow, C::game_status, status);
}

// The game's poses, in place of a trick.
void obj_03_boar::species_block() {
    invitation();
    accept();
    walk();
    basket();
    stop();
    catch_nut();
    win();
    lose();
}

// A press on the head invites the child; the boar calls twice, and nobody answering, the
// invitation runs out.
void obj_03_boar::invitation() {
    if (take_tap(touch_play_invite)) {
        pose = pose_play_start;
        random_true = 0;
        start_anim("anim_play_start", kPlayStepDef);
        restart_eye();
    }
    if (!feq(pose, pose_play_start)) return;
    if (reaches(kInviteCalls[0]) || reaches(kInviteCalls[1])) scr_03_snd_boar(game(), boar_play_start, x, y);
    else if (fge(frame(), kInviteOver)) pose = pose_reset;
}

// The child accepted: the game starts, with its manager. An acceptance taken in the frame in
// which the invitation ran out still counts.
void obj_03_boar::accept() {
    if (!take_tap(touch_play_start)) return;
    pose = pose_play_stay;
    random_true = 0;
    start_anim("anim_play_stay", kPlayStepDef);
    restart_eye();
    if (!game().exists<obj_03_boar_game_mngr>()) game().create<obj_03_boar_game_mngr>(0, 0);
}

// To the column's target, a level-sized step a frame, snapping to it once less than a step
// remains; then it stands and its step sounds.
void obj_03_boar::walk() {
    if (take_tap(touch_play_column)) {
        pose = pose_play_move;
        random_true = 0;
        start_anim("anim_play_move", kWalkStepDef);
        restart_eye();
    }
    if (!feq(pose, pose_play_move)) return;
    const Table& ev = game().glb.GLB_event;
    const double step = 10 + 2 * ev(kRow, C::game_speed);
    const double target = ev(kRow, C::boar_target_x);
    if (fge(target - x, step)) {
        x += step;
    } else if (fge(x - target, step)) {
        x -= step;
    } else {
        x = target;
        pose = pose_play_stay;
        start_anim("anim_play_stay", kPlayStepDef);
        restart_eye();
        scr_03_snd_boar(game(), boar_step, x, y);
    }
}

void obj_03_boar::basket() {
    if (!feq(pose, pose_play_stay) && !feq(pose, pose_play_move)) return;
    const double ahead = feq(image_xscale, kFacesLeft) ? -kBasketAhead : kBasketAhead;
    game().glb.GLB_event.set(kRow, C::basket_x, x + ahead);
}

// The stop button (or a declined invitation).
void obj_03_boar::stop() {
    Game& g = game();
    if (take_tap(touch_play_close)) {
        pose = pose_play_close;
        random_true = 0;
        start_anim("anim_play_close", kPlayStepDef);
        restart_eye();
        if (feq(g.glb.GLB_event(kRow, C::game_status), game_running)) set_status(game_ending);
        scr_03_msc_boar_game(g, boar_music_fade, 1, 0);
    }
    if (feq(pose, pose_play_close) && fge(frame(), kCloseOver)) pose = pose_reset;
}

// A nut in the basket is counted while the game runs; a catch ends a walk where the boar is.
void obj_03_boar::catch_nut() {
    Table& ev = game().glb.GLB_event;
    if (feq(ev(kRow, C::oreh_caught), 1) && feq(ev(kRow, C::game_status), game_running) &&
        (feq(pose, pose_play_stay) || feq(pose, pose_play_move) || feq(pose, pose_play_oreh))) {
        ev.set(kRow, C::oreh_caught, 0);
        ev.set(kRow, C::sobrano_orehov, ev(kRow, C::sobrano_orehov) + 1);
        pose = pose_play_oreh;
        random_true = 0;
        start_anim("anim_play_oreh", kCatchStepDef);
        image_index = kCatchFirstFrame;
    }
    if (feq(pose, pose_play_oreh) && fge(frame(), kCatchOver)) {
        pose = pose_play_stay;
        start_anim("anim_play_stay", kPlayStepDef);
    }
}

// The dance of a won game asks twice for confetti and at its end ends the game.
void obj_03_boar::win() {
    Game& g = game();
    if (feq(g.glb.GLB_event(kRow, C::game_status), game_won) && feq(pose, pose_play_stay)) {
        pose = pose_play_win;
        random_true = 0;
        start_anim("anim_play_win", kPlayStepDef);
        scr_03_msc_boar_game(g, boar_music_fade, 1, 0);
    }
    if (!feq(pose, pose_play_win)) return;
    if (reaches(kWinConfetti[0]) || reaches(kWinConfetti[1])) {
        set_status(game_confetti);
    } else if (fge(frame(), kWinOver)) {
        pose = pose_reset;
        set_status(game_ending);
    }
}

// Five missed nuts: the boar sulks under a shower of nuts; at its end the game ends. The game
// runs on while it sulks.
void obj_03_boar::lose() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (feq(ev(kRow, C::game_status), game_running) && fge(ev(kRow, C::propush_orehov), kLosingMisses) &&
        (feq(pose, pose_play_stay) || feq(pose, pose_play_move))) {
        pose = pose_play_lost;
        random_true = 0;
        start_anim("anim_play_lost", kPlayStepDef);
        ev.set(kRow, C::oreh_shower, 1);
        scr_03_msc_boar_game(g, boar_music_fade_fast, 1, 0);
    }
    if (!feq(pose, pose_play_lost)) return;
    if (reaches(kLostJingle)) {
        scr_03_snd_boar_game_fx(g, boar_game_lost, x, y);
    } else if (feq(frame(), kLostShowerOver)) {
        ev.set(kRow, C::oreh_shower, 0);
    } else if (fge(frame(), kLostOver)) {
        pose = pose_reset;
        set_status(game_ending);
    }
}

// The passenger's offers while neither game runs, in the boar's order; then the game's own.
void obj_03_boar::offer_taps() {
    Game& g = game();
    if (games_off()) {
        ground_offers();
        offer_get_off();
        if (feq(pose, pose_play_start) && fge(y, kMinY)) {
            if (pressed_in(kDecline)) offer(touch_play_close);
            if (pressed_in(feq(image_xscale, kFacesLeft) ? kStartLeft : kStartRight)) offer(touch_play_start);
        }
    }
    if (const obj_03_boar_game_mngr* m = g.first<obj_03_boar_game_mngr>(); m && fge(y, kMinY)) game_offers(*m);
    latest_mouse_x = g.pointer_x();
    latest_mouse_y = g.pointer_y();
}

int obj_03_boar::band_at(double m, double skip) const {
    const double px = game().pointer_x(), py = game().pointer_y();
    if (!fge(py, kBandTop) || !fle(py, kBandBottom)) return 0;
    for (int b = 1; b <= 4; ++b) {
        const Band& band = kBands[b - 1];
        if (fge(px, m + band.left) && fle(px, m + band.right) && !feq(b, skip)) return b;
    }
    return 0;
}

// The target is written at the offer, whether or not the boar wins the tap.
void obj_03_boar::offer_column(double m, int band) {
    const Band& b = kBands[band - 1];
    const double target = m + (feq(image_xscale, kFacesLeft) ? b.target_facing_left : b.target_facing_right);
    game().glb.GLB_event.set(kRow, C::boar_target_x, engine::round_even(target));
    offer(touch_play_column);
}

// The stop button while it is fully shown and the game runs, and the columns at a press or a
// slide into another band. A slide counts only where both the pointer's x and its y moved.
void obj_03_boar::game_offers(const obj_03_boar_game_mngr& mngr) {
    Game& g = game();
    const double m = mngr.x;
    const bool playing = feq(pose, pose_play_stay) || feq(pose, pose_play_move) || feq(pose, pose_play_oreh);
    if (g.input().pressed()) {
        const double bx = m + obj_03_boar_game_mngr::kButtonDx, by = obj_03_boar_game_mngr::kButtonY;
        if (fle(engine::point_distance(g.pointer_x(), g.pointer_y(), bx, by), obj_03_boar_game_button::kTapRadius) &&
            (feq(pose, pose_play_stay) || feq(pose, pose_play_move)) && obj_03_boar_game_button::stop_offered(g)) {
            offer(touch_play_close);
            scr_03_snd_boar_game_fx(g, stop_button_tap, bx, by);
        }
        if (!playing) return;
        if (const int band = band_at(m, 0)) offer_column(m, band);
        return;
    }
    if (!playing || !g.input().held() || feq(g.pointer_x(), latest_mouse_x) || feq(g.pointer_y(), latest_mouse_y))
        return;
    if (const int band = band_at(m, latest_button_region)) {
        latest_button_region = band;
        offer_column(m, band);
    }
}

}  // namespace pibbleton

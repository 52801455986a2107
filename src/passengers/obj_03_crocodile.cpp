#include "passengers/obj_03_crocodile.hpp"

#include "engine/particles.hpp"
#include "passengers/obj_03_ball.hpp"
#include "passengers/obj_03_racket.hpp"
#include "passengers/obj_03_racket_star.hpp"
#include "passengers/passenger.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
namespace {
constexpr double kRacketLeftX = 280, kRacketRightX = 1000, kRacketY = 500;
constexpr double kServeLeftward = 55, kServeRightward = 125;
constexpr double kCheerX = 640, kCheerY = 550, kCheerSpread = 250;
constexpr double kConfettiLeft = -30, kConfettiRight = 770, kConfettiTop = 550, kConfettiBottom = 560;
}  // namespace

void obj_03_crocodile::create() {
    SkeletalPassenger::create();
    object_ball_create = 1;
}

bool obj_03_crocodile::game_may_start() const {
    const Table& ev = game().glb.GLB_event;
    return game().count<obj_03_ball>() == 0 && engine::feq(ev(EventRow::boar_game, BoarGameCell::game_status), game_off) &&
           engine::feq(ev(EventRow::racket_game, RacketGameCell::racket_game_status), game_off);
}

double obj_03_crocodile::body_offer(bool both_full) {
    if (both_full) return game_may_start() ? touch_trick : 0;
    const double racket = game().glb.GLB_event(EventRow::racket_game, RacketGameCell::racket_game_status);
    return engine::feq(racket, game_off) ? touch_board : 0;
}

double obj_03_crocodile::head_offer() { return game_may_start() ? touch_trick : 0; }

// A new game: the row racket_game set for it (racket_swing keeps the last drag's value).
void obj_03_crocodile::trick_started() {
    Table& ev = game().glb.GLB_event;
    ev.set(EventRow::racket_game, RacketGameCell::racket_game_status, game_running);
    ev.set(EventRow::racket_game, RacketGameCell::racket_hits, 0);
    ev.set(EventRow::racket_game, RacketGameCell::racket_star_goal, 5);
    ev.set(EventRow::racket_game, RacketGameCell::racket_star_count, 0);
    ev.set(EventRow::racket_game, RacketGameCell::racket_star_phase, 0);
}

// Gone in its trick before the racket came (scrolled off, or its station gone while the train
// drove on): no racket will ever fold and end the game, so the crocodile ends it as it goes.
// Once the racket is there, the racket ends the game itself.
void obj_03_crocodile::before_removal() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (engine::feq(ev(EventRow::racket_game, RacketGameCell::racket_game_status), game_off)) return;
    if (g.count<obj_03_racket>() > 0 || g.count<obj_03_ball>() > 0) return;
    ev.set(EventRow::racket_game, RacketGameCell::racket_game_status, game_off);
}

// The serve: only the first line that holds acts.
void obj_03_crocodile::trick_block() {
    Game& g = game();
    const double f = frame();
    if (reaches(kCallFrame)) {
        scr_03_snd_crocodile(g, crocodile_play, x, y);
    } else if (engine::feq(f, kRacketFrame)) {
        if (g.count<obj_03_racket>() == 0)
            g.create<obj_03_racket>(engine::feq(image_xscale, kFacesLeft) ? kRacketRightX : kRacketLeftX, kRacketY);
    } else if (engine::feq(f, kServeFrame)) {
        if (g.count<obj_03_ball>() == 0 && engine::feq(object_ball_create, 1)) {
            object_ball_create = 0;
            serve();
        }
    } else if (engine::fge(f, kTrickEndFrame)) {
        object_ball_create = 1;
        pose = pose_reset;
    }
}

// Toward the middle of the screen, up and away from the crocodile's snout.
void obj_03_crocodile::serve() {
    const bool left = engine::feq(image_xscale, kFacesLeft);
    auto* ball = game().create<obj_03_ball>(x + (left ? kServeAside : -kServeAside), y - kServeAbove);
    ball->image_xscale = left ? 1 : -1;
    ball->set_direction(left ? kServeLeftward : kServeRightward);
    ball->set_speed(kServeSpeed);
}

void obj_03_crocodile::species_block() {
    if (game().count<obj_03_ball>() > 0) meet_goal();
    if (engine::feq(pose, pose_happy)) celebrate();
}

// A goal is met only while the crocodile stands or walks, and only at the very count.
void obj_03_crocodile::meet_goal() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double goal = ev(EventRow::racket_game, RacketGameCell::racket_star_goal);
    if (!engine::feq(ev(EventRow::racket_game, RacketGameCell::racket_hits), goal)) return;
    if (!engine::feq(pose, pose_stay) && !engine::feq(pose, pose_walk)) return;
    const double stars = ev(EventRow::racket_game, RacketGameCell::racket_star_count);
    if (engine::flt(stars, 3)) {
        ev.set(EventRow::racket_game, RacketGameCell::racket_star_count, stars + 1);
        g.create<obj_03_racket_star>(kStarX, kStarY);
    }
    if (engine::feq(goal, 5)) ev.set(EventRow::racket_game, RacketGameCell::racket_star_goal, 12);
    else if (engine::feq(goal, 12)) ev.set(EventRow::racket_game, RacketGameCell::racket_star_goal, 25);
    random_true = 0;
    pose = pose_happy;
    start_anim("anim_happy", kTrickStepDef);
    restart_eye();
    auto& r = g.random();
    const double s = r.irandom_range(-kCheerSpread, kCheerSpread);
    scr_03_snd_children_cheering(g, r.irandom_range(0, 3) < 3 ? cheer_main : cheer_high, kCheerX + s, kCheerY);
    if (r.irandom_range(0, 1) == 0) scr_03_snd_children_cheering(g, cheer_extra, kCheerX + s, kCheerY);
}

void obj_03_crocodile::celebrate() {
    Game& g = game();
    if (engine::fge(frame(), kDanceEndFrame)) {
        pose = pose_reset;
        return;
    }
    for (double step : kDanceSteps) {
        if (!reaches(step)) continue;
        scr_03_snd_crocodile(g, crocodile_dance_step, x, y);
        auto& r = g.random();
        if (r.irandom_range(0, 6) == 0) scr_03_snd_festive_fife(g, fife_toot, x + r.irandom_range(-kCheerSpread, kCheerSpread), kCheerY);
    }
    if (reaches(kConfettiFrame)) confetti();
}

// Confetti over the whole platform; without a station, where the emitter last was.
void obj_03_crocodile::confetti() {
    Game& g = game();
    const obj_03_mngr_event* ev = g.first<obj_03_mngr_event>();
    if (!ev) return;
    auto& p = g.particles();
    const int emitter = static_cast<int>(ev->part_sysEm_conf);
    if (const obj_03_station* st = g.first<obj_03_station>())
        p.emitter_region(emitter, st->x + kConfettiLeft, st->x + kConfettiRight, kConfettiTop, kConfettiBottom);
    p.burst(emitter, static_cast<int>(ev->part_type_racket_conf), kConfetti);
}

}  // namespace pibbleton

#include "passengers/obj_03_boar_game_mngr.hpp"

#include "engine/particles.hpp"
#include "passengers/obj_03_boar_game_button.hpp"
#include "passengers/obj_03_boar_game_decor_1.hpp"
#include "passengers/obj_03_boar_game_oreh.hpp"
#include "passengers/obj_03_boar_game_star.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
using C = BoarGameCell;
constexpr EventRow kRow = EventRow::boar_game;
}  // namespace

double obj_03_boar_game_mngr::pace(double level) {
    return engine::round_even(kPaceFrames / (level / kPaceLevels));
}

// A new game: the row set for it, then the furniture over the station's platform.
void obj_03_boar_game_mngr::create() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    object_kill = 0;
    game_oreh_timer = 0;
    ev.set(kRow, C::game_music_volume, g.glb.GLB_gmusicvolume);
    for (C c : {C::boar_star_phase, C::boar_star_count, C::oreh_caught, C::basket_x, C::stop_button_state,
                C::dispenser_state, C::propush_orehov, C::sobrano_orehov, C::boar_target_x, C::oreh_shower})
        ev.set(kRow, c, 0);
    ev.set(kRow, C::boar_star_goal, 5);
    ev.set(kRow, C::game_status, game_running);
    const obj_03_station* st = g.first<obj_03_station>();
    if (!st) return;  // no station: nothing to play on; the game ends when M has gone by
    g.create<obj_03_boar_game_decor_1>(st->x + kDispenserDx, kDispenserY);
    x = st->x;
    g.create<obj_03_boar_game_button>(x + kButtonDx, kButtonY);
}

void obj_03_boar_game_mngr::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    // 1. With the ground.
    x -= ev(EventRow::train, TrainCell::scroll_speed) / 2;
    // 2. The button grows in once the dispenser is open.
    if (feq(ev(kRow, C::stop_button_state), 0) && feq(ev(kRow, C::dispenser_state), 2))
        ev.set(kRow, C::stop_button_state, 1);
    // 3. and 4. Nuts and stars.
    release_nuts();
    award_star();
    // 5. The stars pulse while the game celebrates or ends.
    const double status = ev(kRow, C::game_status);
    if (feq(status, game_ending) || feq(status, game_confetti) || feq(status, game_celebrating))
        ev.set(kRow, C::boar_star_phase, ev(kRow, C::boar_star_phase) + ev(kRow, C::boar_star_phase_step));
    // 6. The end closes the dispenser and takes the button away; the boar's dance brings
    // confetti over the whole platform.
    if (feq(status, game_ending)) {
        if (feq(ev(kRow, C::dispenser_state), 2) && feq(ev(kRow, C::stop_button_state), 2)) {
            ev.set(kRow, C::dispenser_state, 3);
            ev.set(kRow, C::stop_button_state, 3);
        }
        ev.set(kRow, C::oreh_shower, 0);
    } else if (feq(status, game_confetti)) {
        if (const obj_03_mngr_event* me = g.first<obj_03_mngr_event>()) {
            auto& p = g.particles();
            const int emitter = static_cast<int>(me->part_sysEm_conf);
            p.emitter_region(emitter, x + kConfettiLeft, x + kConfettiRight, kConfettiTop, kConfettiBottom);
            p.burst(emitter, static_cast<int>(me->part_type_racket_conf), kConfetti);
        }
        ev.set(kRow, C::game_status, game_celebrating);
        fife(fife_win);
    }
    // 7. The music volume changed (in the settings): the music takes it at once.
    if (!feq(ev(kRow, C::game_music_volume), g.glb.GLB_gmusicvolume)) {
        ev.set(kRow, C::game_music_volume, g.glb.GLB_gmusicvolume);
        scr_03_msc_boar_game(g, boar_music_reapply, 0, 0);
    }
    // 8. The end of the game.
    if ((feq(ev(kRow, C::dispenser_state), 4) && feq(ev(kRow, C::stop_button_state), 4)) || fle(x, kGone))
        object_kill = 1;
    if (feq(object_kill, 1)) end_game();
}

// A nut at the level's pace while the game runs with the dispenser open and the button shown;
// a shower of nuts every five frames while the boar loses.
void obj_03_boar_game_mngr::release_nuts() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    auto& r = g.random();
    if (feq(ev(kRow, C::oreh_shower), 1)) {
        if (fgt(game_oreh_timer, 0)) {
            game_oreh_timer -= 1;
            return;
        }
        game_oreh_timer = kShowerPause;
        auto* nut = g.create<obj_03_boar_game_oreh>(
            x + r.irandom_range(static_cast<int>(kColumnDx[0]), static_cast<int>(kColumnDx[3])), kNutY);
        nut->image_angle = r.irandom_range(0, 359);
        nut->vert_speed = kShowerSpeed;
        return;
    }
    if (!feq(ev(kRow, C::game_status), game_running) || !feq(ev(kRow, C::dispenser_state), 2) ||
        !feq(ev(kRow, C::stop_button_state), 2) || !flt(ev(kRow, C::propush_orehov), kLosingMisses) ||
        !flt(ev(kRow, C::boar_star_count), 3))
        return;
    const double level = ev(kRow, C::game_speed);
    if (fgt(game_oreh_timer, 0)) {
        game_oreh_timer -= 1;
    } else {
        game_oreh_timer = pace(level);
        auto* nut = g.create<obj_03_boar_game_oreh>(
            x + r.choose({kColumnDx[0], kColumnDx[1], kColumnDx[2], kColumnDx[3]}), kNutY);
        nut->vert_speed = fall_speed(level);
    }
    // The station leaves the screen to the left: the music fades with it.
    if (flt(x, 0)) scr_03_msc_boar_game(g, boar_music_duck, 0, x / kDuckWidth);
}

// A star at each goal, one a frame; the count is raised first, so that the new star finds its
// slot by it. The third star wins the game and raises the level.
void obj_03_boar_game_mngr::award_star() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (!feq(ev(kRow, C::sobrano_orehov), ev(kRow, C::boar_star_goal))) return;
    const double stars = ev(kRow, C::boar_star_count);
    if (!flt(stars, 3)) return;
    auto& r = g.random();
    ev.set(kRow, C::boar_star_count, stars + 1);
    if (feq(stars, 0)) ev.set(kRow, C::boar_star_goal, 12);
    else if (feq(stars, 1)) ev.set(kRow, C::boar_star_goal, 25);
    obj_03_boar_game_star::award(g, x);
    const double cx = kCheerX + r.irandom_range(static_cast<int>(-kCheerSpread), static_cast<int>(kCheerSpread));
    const int cheer = r.choose({cheer_main, cheer_main, cheer_high, cheer_alt});
    scr_03_snd_children_cheering(g, cheer, cx, kCheerY);
    if (feq(stars, 2)) {
        ev.set(kRow, C::game_status, game_won);
        ev.set(kRow, C::game_speed, ev(kRow, C::game_speed) + 1);
        scr_03_snd_children_cheering(g, cheer_final, cx, kCheerY);
        scr_03_snd_children_cheering(g, cheer_extra, cx, kCheerY);
        return;
    }
    // More cheering and a fife the further the game goes.
    const bool first = feq(stars, 0);
    if (r.irandom_range(0, first ? 4 : 2) == 0) scr_03_snd_children_cheering(g, cheer_extra, cx, kCheerY);
    if (r.irandom_range(0, first ? 6 : 4) == 0) fife(fife_toot);
}

void obj_03_boar_game_mngr::fife(int cue) {
    Game& g = game();
    scr_03_snd_festive_fife(g, cue, x + g.random().irandom_range(0, static_cast<int>(kFifeSpread)), kCheerY);
}

// The furniture goes, the game is off, the music stops, and the manager goes.
void obj_03_boar_game_mngr::end_game() {
    Game& g = game();
    g.each<obj_03_boar_game_decor_1>([&](obj_03_boar_game_decor_1& d) { g.destroy(&d); });
    g.each<obj_03_boar_game_button>([&](obj_03_boar_game_button& b) { g.destroy(&b); });
    g.glb.GLB_event.set(kRow, C::game_status, game_off);
    scr_03_msc_boar_game(g, boar_music_stop, 1, 0);
    g.destroy(this);
}

void obj_03_boar_game_mngr::members(engine::MemberSink& m) const {
    m("game_oreh_timer", game_oreh_timer);
    m("object_kill", object_kill);
}

}  // namespace pibbleton

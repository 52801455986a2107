/*
 * Moves the banner between y 0 and a spot below the window, comparing the game's state with
 * banner_y each frame so that a move is sent only on a change. The press count kept in the globals
 * doubles as the state: below three the banner follows the game, at three it is sent away, and
 * create reads the same count.
 */
#include "app/obj_global_advert.hpp"

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

// For a 720 high display and a 50 high banner this gives 870, past the bottom edge.
double obj_global_advert::off_position() const {
    return game().display_size().h + game().glb.GLB_banner_h + 100;
}

void obj_global_advert::place(double y) {
    banner_y = y;
    game().ads().move(banner_x, banner_y);
}

void obj_global_advert::create() {
    const Globals& glb = game().glb;
    banner_x = (game().display_size().w - glb.GLB_banner_w) / 2;
    place(game().in_room_after_menu() && flt(glb.GLB_banner_click, kClicksToHide) ? 0 : off_position());
}

void obj_global_advert::update() {
    if (!game().in_room_after_menu()) return;
    Game& g = game();
    Globals& glb = g.glb;
    if (flt(glb.GLB_banner_click, kClicksToHide)) {
        const double px = g.input().window_x(), py = g.input().window_y();
        if (g.input().pressed() && fge(px, banner_x) && fle(px, banner_x + glb.GLB_banner_w) &&
            fge(py, banner_y) && fle(py, banner_y + glb.GLB_banner_h))
            glb.GLB_banner_click += 1;
        const double boar = glb.GLB_event(EventRow::boar_game, BoarGameCell::game_status);
        const double racket = glb.GLB_event(EventRow::racket_game, RacketGameCell::racket_game_status);
        const bool games_off = feq(boar, game_off) && feq(racket, game_off);
        // One running game hides the banner, while both must be off, with no pause, to bring it
        // back.
        if ((!games_off || feq(glb.GLB_gamepause, pause_overlay)) && feq(banner_y, 0)) {
            place(off_position());
        } else if (games_off && feq(glb.GLB_gamepause, pause_off) && !feq(banner_y, 0)) {
            place(0);
        }
    } else if (flt(glb.GLB_banner_click, 10)) {
        // Pressed three times: away until the game is started again.
        glb.GLB_banner_click = kPutAway;
        // The count is now 100, past the 10 tested above, so this branch runs once.
        place(off_position());
    }
}

void obj_global_advert::async_ad(const engine::AdReport& report) {
    if (report.type != "banner_load" || !report.loaded) return;
    game().glb.GLB_banner_w = report.width;
    game().glb.GLB_banner_h = report.height;
}

}  // namespace pibbleton

/*
 * Runs the main menu from a few state variables. game_menu_set decides which presses update
 * listens to: the main screen's tiles and buttons, or an open panel's controls. Presses only
 * switch states; move_buy_button and move_notice then carry the buy button and the notice through
 * their animations, frame by frame, and draw shows the result. The buy button's cycle is closed
 * from outside: it ends in buy_gone, and the parents' gate created by its press puts it back to
 * buy_hidden when it leaves. Sounds are asked for by setting cells in the shared table GLB_sounds.
 */
#include "app/obj_00_mngr_menu.hpp"

#include <cmath>

#include "app/menu_depths.hpp"
#include "app/obj_00_butterfly.hpp"
#include "app/obj_00_drift.hpp"
#include "app/obj_00_just_parents.hpp"
#include "engine/numbers.hpp"
#include "shared/panels.hpp"
#include "shared/settings_file.hpp"
#include "sound/menu_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
// The press areas are fixed: they don't follow logo_levels_x while the strip is dragged or springs
// back.
constexpr Zone kTile1{60, 255, 400, 585};
constexpr Zone kTile2{475, 255, 805, 585};
constexpr Zone kTile3{885, 255, 1220, 585};
// Overlaps tiles 1 and 2: a press at x 350, y 400 lies in kTile1 as well. update tests the tiles
// first, so with the notice off such a press turns a shown button to buy_wiggling. The button test
// must therefore accept that state too, or the press would be lost.
constexpr Zone kBuyButton{330, 365, 540, 475};
constexpr Zone kRoomArea{0, 0, engine::kRoomWidth, engine::kRoomHeight};
constexpr double kBuyX = 435, kBuyY = 420;  // the button between tiles 1 and 2

constexpr double kBurstScales[] = {0.5, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2};
constexpr double kBurstOpacities[] = {0.4, 0.5, 0.6, 0.8, 0.9, 1, 1};
}  // namespace

void obj_00_mngr_menu::create() {
    Game& g = game();
    // The first room and room 2 would start empty if they were ever entered again.
    g.room_clear_placed(0);
    g.room_clear_placed(2);
    depth = depth_menu_manager;
    levels_ = g.assets().sprite("spr_00_levels");
    buttons_ = g.assets().sprite("spr_00_about_game");
    buy_ = g.assets().sprite("spr_00_buynow_button");
    lock_ = g.assets().sprite("spr_00_lock");
}

void obj_00_mngr_menu::request_click() {
    game().glb.GLB_sounds.set(MenuSoundRow::snd_menu_ui, MenuUiCell::click_request, 1);
}

void obj_00_mngr_menu::update() {
    Game& g = game();
    auto& in = g.input();
    const double px = g.pointer_x(), py = g.pointer_y();

    if (feq(game_menu_set, menu_main)) {
        // 1, 2: the locked tiles.
        if (in.pressed() && kTile1.contains(px, py)) press_locked_tile();
        if (in.pressed() && kTile2.contains(px, py)) press_locked_tile();
        // 3: the train ride.
        if (in.pressed() && kTile3.contains(px, py)) {
            start_the_ride();
            // The sound table has just been dropped and request_click further down would write to
            // it, so the menu's frame ends here.
            return;
        }
        // 4, 5: the credits and settings buttons.
        if (in.pressed() && kCreditsButton.contains(px, py)) {
            // Uses up the press, so that the rest of this branch, which still runs in this frame,
            // doesn't take it for a burst or a drag.
            in.clear_all();
            game_menu_set = menu_credits;
            request_click();
        }
        if (in.pressed() && kSettingsButton.contains(px, py)) {
            in.clear_all();
            game_menu_set = menu_settings;
            request_click();
        }
        // 6: the exit button, held.
        if (in.held() && exit_button(g).contains(px, py)) exit_out_game_time += 1;
        else exit_out_game_time = kExitStart;
        // 7: bursts and the strip's drag.
        burst_and_drag(px, py);
        // 8: the strip follows the finger, or springs back.
        move_strip(px);
        // 9: the buy-now button, at full size only.
        if (in.pressed() && kBuyButton.contains(px, py) &&
            (feq(button_buy_create, buy_shown) || feq(button_buy_create, buy_wiggling))) {
            button_buy_create = buy_shrinking;
            // Cuts the notice short. If it was off already, move_notice finds text_alfa at 0 and
            // goes straight back to notice_off.
            text_vision = notice_fading;
            if (!g.exists<obj_00_just_parents>()) g.create<obj_00_just_parents>(0, 0);
            request_click();
        }
    } else if (feq(game_menu_set, menu_credits)) {
        // 10
        if (in.pressed() && kCloseButton.contains(px, py)) {
            in.clear_all();
            game_menu_set = menu_main;
            request_click();
        }
    } else if (feq(game_menu_set, menu_settings)) {
        // 11
        if (in.pressed() && kCloseButton.contains(px, py)) {
            in.clear_all();
            game_menu_set = menu_main;
            request_click();
            save_settings(g);
        }
        // Dragging changes the values in memory only; save_settings is called by the press that
        // closes the panel.
        if (in.held()) work_settings_sliders(px, py);
    }
    // These two run whatever panel is open, and after the presses, so a state set above takes its
    // first step in this same frame.
    move_buy_button();  // 12
    move_notice();      // 13
    // 14: the white fade-in.
    if (fgt(white_screen_alfa, 0)) white_screen_alfa -= 0.01;
    else white_screen_alfa = 0;
}

// Does nothing until the last notice has faded out completely, nor while the gate is there. A
// hidden button starts to grow and a shown one wiggles; in its other states the button is left to
// finish what it is doing.
void obj_00_mngr_menu::press_locked_tile() {
    if (game().exists<obj_00_just_parents>() || !feq(text_vision, notice_off)) return;
    text_vision = notice_on;
    if (feq(button_buy_create, buy_hidden)) button_buy_create = buy_growing;
    else if (feq(button_buy_create, buy_shown)) button_buy_create = buy_wiggling;
}

// All sound stops and the menu's sound table goes; the train room builds its own. The room is
// left once this update phase has run, so nothing of the menu reads the dropped table.
void obj_00_mngr_menu::start_the_ride() {
    Game& g = game();
    g.stop_all_sounds();
    g.glb.GLB_sounds.drop();
    g.room_clear_placed(2);
    g.room_goto("room_train");
}

// A press in the room throws a burst and starts the drag. A release, or a pointer outside the
// room, ends the drag and clears the input.
void obj_00_mngr_menu::burst_and_drag(double px, double py) {
    Game& g = game();
    auto& in = g.input();
    auto& rng = g.random();
    if (in.pressed() && kRoomArea.contains(px, py)) {
        // The limit is tested before the burst, not for each new one: with 299 present a full
        // burst still comes, making 314.
        if (g.count<obj_00_stars>() + g.count<obj_00_spiral>() < kBurstLimit) {
            const bool stars = rng.irandom_range(0, 1) == 0;
            for (int i = 0; i < kBurstSize; ++i) {
                MenuDrift& d = stars ? static_cast<MenuDrift&>(*g.create<obj_00_stars>(px, py))
                                     : static_cast<MenuDrift&>(*g.create<obj_00_spiral>(px, py));
                d.image_index = rng.irandom_range(0, d.kind().last_frame);
                d.image_speed = 0;
                const double s = rng.pick<double>(kBurstScales);
                d.image_xscale = d.image_yscale = s;
                // The added 1 pushes the burst to the right: at scale 2 the horizontal speed runs
                // from -3 to 5, at scale 0.5 from 0 to 2. The vertical speed likewise runs from -1
                // to 3, so more of them sink than rise.
                const double r = rng.random_range(-2, 2);
                d.set_hspeed(s * r + 1);
                d.set_vspeed(rng.random_range(-2, 2) + 1);
                d.image_alpha = rng.pick<double>(kBurstOpacities);
            }
        }
        if (!g.exists<obj_00_butterfly>() && rng.irandom_range(0, 12) == 9) {
            for (int i = 0; i < kBurstSize; ++i) {
                // Drawn in statements of their own because C++ leaves the order in which call
                // arguments are evaluated open; inside the call, the two draws could swap places.
                const int dx = rng.irandom_range(-70, 70);
                const int dy = rng.irandom_range(-70, 70);
                g.create<obj_00_butterfly>(px - dx, py - dy);
            }
        }
        // A press normally finds 0 here. If a drag is still marked as running, the new press ends
        // it instead of starting another.
        if (feq(logo_levels_move, 0)) {
            logo_levels_move = 1;
            logo_levels_mouse = px;
            logo_levels_x = kStripRest;
        } else {
            logo_levels_move = 0;
        }
    } else if (!kRoomArea.contains(px, py)) {
        in.clear_all();
        logo_levels_move = 0;
    } else if (in.released()) {
        in.clear_all();
        logo_levels_move = 0;
    }
}

// The strip gives way by a 25th of the finger's distance from where it was pressed: 200 pixels to
// the right move it from 227 to 235. Once let go it returns by 5 pixels a frame, and an offset
// below 5 snaps to rest, so 8 goes to 3 and then to 0 without swinging past.
void obj_00_mngr_menu::move_strip(double px) {
    if (feq(logo_levels_move, 1)) {
        if (flt(px, logo_levels_mouse))
            logo_levels_x = kStripRest - engine::round_even((logo_levels_mouse - px) / 25);
        else if (fgt(px, logo_levels_mouse))
            logo_levels_x = kStripRest + engine::round_even((px - logo_levels_mouse) / 25);
    } else if (fle(logo_levels_x - kStripRest, -5)) {
        logo_levels_x += 5;
    } else if (fge(logo_levels_x - kStripRest, 5)) {
        logo_levels_x -= 5;
    } else {
        logo_levels_x = kStripRest;
    }
}

// The settings panel's sliders, with the tick: on the middle part a move of 0.01 or more (the
// vibration: 0.06 or more) asks for a tick, a smaller one of the volumes takes the request back.
void obj_00_mngr_menu::work_settings_sliders(double px, double py) {
    Game& g = game();
    Globals& glb = g.glb;
    Table& sounds = glb.GLB_sounds;
    py = panel_row(g, py);
    // Handles one slider and leaves everything alone when the pointer is outside its zone. The
    // step is measured against the old value, so value may be overwritten only after the test.
    // With clears false a small move leaves an earlier tick request standing.
    auto row = [&](const Zone& z, SliderKind kind, double& value, double tick_step, bool clears) {
        if (!z.contains(px, py)) return;
        const SliderResult r = slide(kind, px, value);
        if (r.middle) {
            if (fge(std::fabs(r.value - value), tick_step))
                sounds.set(MenuSoundRow::snd_menu_ui, MenuUiCell::tick_request, 1);
            else if (clears)
                sounds.set(MenuSoundRow::snd_menu_ui, MenuUiCell::tick_request, 0);
        }
        value = r.value;
    };
    row(kMusicSlider, SliderKind::volume, glb.GLB_gmusicvolume, 0.01, true);
    row(kSoundSlider, SliderKind::volume, glb.GLB_gsoundvolume, 0.01, true);
    row(kVibrationSlider, SliderKind::vibration, glb.GLB_gvibration, 0.06, false);
}

void obj_00_mngr_menu::move_buy_button() {
    if (feq(button_buy_create, buy_growing)) {
        // Grows slightly past full size, to about 1.025, and then settles at 1.
        if (flt(button_buy_size, 1.025)) {
            button_buy_size += 0.025;
        } else {
            button_buy_size = 1;
            button_buy_create = buy_shown;
        }
    } else if (feq(button_buy_create, buy_wiggling)) {
        // button_buy_angle_ampl is the angle fed to the sine, not the width of the swing: the
        // button keeps swinging 5 degrees each way, about five times, ever more slowly as the step
        // falls from 0.25 to 0.04. This takes close to 250 frames, less than the notice's 260, so
        // the button is back in buy_shown before a locked tile can be pressed to effect again.
        if (fgt(button_buy_angle_ampl, 0)) {
            button_buy_angle = 5 * std::sin(button_buy_angle_ampl);
            button_buy_angle_ampl -= button_buy_angle_coef;
            if (fgt(button_buy_angle_coef, 0.04)) button_buy_angle_coef -= 0.001;
            else button_buy_angle_coef = 0.04;
        } else {
            button_buy_angle = 0;
            button_buy_angle_ampl = 32;
            button_buy_angle_coef = 0.25;
            button_buy_create = buy_shown;
        }
    } else if (feq(button_buy_create, buy_shrinking)) {
        if (fgt(button_buy_size, 0)) {
            button_buy_size -= 0.025;
        } else {
            // The press may have cut a wiggle short, so its values are put back for the next one.
            // That happens only at size 0, where the sudden change of angle can't be seen.
            button_buy_size = 0;
            button_buy_angle = 0;
            button_buy_angle_ampl = 32;
            button_buy_angle_coef = 0.25;
            button_buy_create = buy_gone;
        }
    }
}

void obj_00_mngr_menu::move_notice() {
    if (feq(text_vision, notice_off)) {
        text_alfa = 0;
    } else if (feq(text_vision, notice_on)) {
        // Pulses between 0.6 and 1, about once in 25 frames; the sine would take it to 1.1, hence
        // the cap.
        text_alfa = std::min(1.0, 0.85 + std::sin(text_ampl) / 4);
        text_ampl += 0.25;
        if (fgt(text_timer, 0)) text_timer -= 1;
        else text_vision = notice_fading;
    } else if (feq(text_vision, notice_fading)) {
        if (fgt(text_alfa, 0)) {
            text_alfa -= 0.025;
        } else {
            text_vision = notice_off;
            text_alfa = 0;
            text_ampl = 0;
            // Reset here because a press on the buy button can end the notice with time left on
            // the timer.
            text_timer = 260;
        }
    }
}

// The order of the calls is the layering: the notice's overlay covers the locked tiles, the buy
// button and the locks stay above it, and panels, exit bar and white cover those.
void obj_00_mngr_menu::draw() {
    Game& g = game();
    auto& cv = g.canvas();
    for (int i = 0; i < 3; ++i) cv.sprite(levels_, i, logo_levels_x + kTileStep * i, kTileY);
    cv.sprite(buttons_, 0, kCreditsButton.x1, kCreditsButton.y1);
    cv.sprite(buttons_, 1, kSettingsButton.x1, kSettingsButton.y1);
    const Zone exit = exit_button(g);
    cv.sprite(buttons_, 3, exit.x1, exit.y1);

    cv.set_font(g.assets().font("fnt_txt"));
    cv.set_halign(engine::HAlign::center);
    cv.set_valign(engine::VAlign::middle);
    cv.set_color(engine::rgb(40, 60, 120));
    cv.set_alpha(text_alfa);
    // The text stretches along with the button's wiggle: at 5 degrees its width factor is 1.225
    // instead of 1.2.
    cv.text_ext(640, 630, "Only in the full version!", 1.2 + button_buy_angle / 200, 1.2, 0);
    cv.set_alpha(1);
    cv.set_halign(engine::HAlign::left);
    cv.set_valign(engine::VAlign::top);

    for (int i = 0; i < 2; ++i)
        cv.sprite_ext(levels_, 3, logo_levels_x + kTileStep * i, kTileY, 1, 1, 0, engine::kWhite,
                      text_alfa / 1.5);
    cv.sprite_ext(buy_, 0, kBuyX, kBuyY, button_buy_size, button_buy_size, button_buy_angle,
                  engine::kWhite, 1);
    for (int i = 0; i < 2; ++i) cv.sprite(lock_, 0, logo_levels_x + kTileStep * i, kTileY);

    if (feq(game_menu_set, menu_credits)) {
        draw_panel_frame(g, 0.9);
        draw_credits_panel(g);
    } else if (feq(game_menu_set, menu_settings)) {
        draw_panel_frame(g, 0.9);
        draw_settings_panel(g);
    }
    if (fgt(exit_out_game_time, 0)) draw_exit_bar(g, exit_out_game_time, kExitAt);
    // white_screen_alfa runs down in about 100 frames on every visit, but the white is drawn on
    // the first one only.
    if (fgt(white_screen_alfa, 0) && feq(g.glb.GLB_startgame, startgame_first_visit)) {
        cv.set_color(engine::kWhite);
        cv.set_alpha(white_screen_alfa);
        cv.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);
        cv.set_alpha(1);
    }
}

// Held for 56 frames (the counter starts at -16), the exit button ends the game.
void obj_00_mngr_menu::overlay_end() {
    if (!fge(exit_out_game_time, kExitAt)) return;
    game().pause_all_sounds();
    game().deactivate_all_except(this);
    game().game_end();
}

void obj_00_mngr_menu::members(engine::MemberSink& m) const {
    m("game_menu_set", game_menu_set);
    m("exit_out_game_time", exit_out_game_time);
    m("logo_levels_x", logo_levels_x);
    m("logo_levels_move", logo_levels_move);
    m("logo_levels_mouse", logo_levels_mouse);
    m("white_screen_alfa", white_screen_alfa);
    m("text_vision", text_vision);
    m("text_alfa", text_alfa);
    m("text_ampl", text_ampl);
    m("text_timer", text_timer);
    m("button_buy_create", button_buy_create);
    m("button_buy_size", button_buy_size);
    m("button_buy_angle", button_buy_angle);
    m("button_buy_angle_ampl", button_buy_angle_ampl);
    m("button_buy_angle_coef", button_buy_angle_coef);
}

}  // namespace pibbleton

#include "app/obj_global_settings.hpp"

#include "app/view_setup.hpp"
#include "engine/numbers.hpp"
#include "shared/panels.hpp"
#include "shared/settings_file.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
struct Preload {
    std::string_view sprite;
    int frame;
};

constexpr Preload kMenuPreload[] = {{"spr_00_game_name", 0}, {"spr_00_levels", 1}};

constexpr Preload kTrainPreload[] = {
    {"spr_03_button_menu", 0},   {"spr_03_rail", 0},          {"spr_03_trees", 19},
    {"spr_03_trees", 18},        {"spr_03_trees", 20},        {"spr_03_mdgr2_patterns", 5},
    {"spr_03_trees", 15},        {"spr_03_trees", 4},         {"spr_03_trees", 5},
    {"spr_03_trees", 1},         {"spr_03_trees", 0},         {"spr_03_trees", 11},
    {"spr_03_stbig1_ptrn_cl", 2}, {"spr_03_bell", 0},         {"spr_03_parrot_feathers", 3},
    {"spr_03_rabbit_jump", 3},   {"spr_03_rabbit_eat", 21},   {"spr_03_confetti", 0},
    {"spr_03_bee_fly", 0},       {"spr_03_bear_flap", 7},     {"spr_03_bear_flap", 20},
    {"spr_03_cat_stay_eye", 0},  {"spr_03_cat_jump", 0},      {"spr_03_pig_stay_eye", 0},
    {"spr_03_frgr_grass", 4},    {"spr_03_soapbubble", 0},    {"spr_03_dog_stay_eye", 0},
    {"spr_03_dog_jump", 0},      {"spr_03_fox_stay_eye", 0},  {"spr_03_owl_stay_eye", 0},
};
}  // namespace

void obj_global_settings::create() {
    Game& g = game();
    // The comparisons of reals are tolerant (0.001) everywhere already: engine/numbers.hpp.
    g.set_double_tap_right_click(false);
    g.random().randomize();
    g.glb.GLB_gamepause = pause_off;
    // The set-up runs unconditionally here; a window with no height yet leaves the surface
    // flag on, so that the next begin_update tries again.
    g.set_intermediate_surface(true);
    setup_view(g, display_ratio);
    circle_1_pause = -10;
    circle_1_pause_znach = 1;
    read_or_create_settings(g);
    exit_out_game_time = 0;
    texturmap_load = 0;
    frame_skeep = 0;
    arbiter.free();
    g.set_arbiter(&arbiter);
    depth = -10000;  // in front: the overlays of its draw_end come last
}

constexpr Zone kPlaySign{390, 110, 890, 610};

void obj_global_settings::begin_update() {
    Game& g = game();
    handle_pause();
    handle_resume_press();
    if (g.intermediate_surface()) setup_view(g, display_ratio);
    count_exit_hold();
    handle_panel_presses();
    thin_frames();
}

// The operating system paused the app: the room freezes under the overlay. Everything but this
// instance and the banner's keeps its state and neither runs nor draws.
void obj_global_settings::handle_pause() {
    Game& g = game();
    if (!g.os_paused()) return;
    g.glb.GLB_gamepause = pause_overlay;
    g.pause_all_sounds();
    g.flush_textures();
    g.deactivate_all_except(this);
    g.activate_object("global_advert");
}

// A press on the play sign resumes; the press is cleared so that no other instance sees it.
void obj_global_settings::handle_resume_press() {
    Game& g = game();
    if (!g.input().pressed() || !engine::feq(g.glb.GLB_gamepause, pause_overlay)) return;
    if (!kPlaySign.contains(g.pointer_x(), g.pointer_y())) return;
    g.glb.GLB_gamepause = pause_off;
    g.resume_all_sounds();
    g.activate_all();
    g.flush_textures();
    texturmap_load = 0;
    g.input().clear_press();
}

void obj_global_settings::count_exit_hold() {
    Game& g = game();
    if (!engine::feq(g.glb.GLB_gamepause, pause_overlay)) return;
    if (g.input().held() && exit_button(g).contains(g.pointer_x(), g.pointer_y())) exit_out_game_time += 1;
    else exit_out_game_time = 0;
}

void obj_global_settings::handle_panel_presses() {
    Game& g = game();
    const double state = g.glb.GLB_gamepause;
    const bool pressed = g.input().pressed();
    const double px = g.pointer_x(), py = g.pointer_y();
    if (engine::feq(state, pause_overlay) && game().in_room_after_menu()) {
        if (pressed && kCreditsButton.contains(px, py)) g.glb.GLB_gamepause = pause_credits;
        else if (pressed && kSettingsButton.contains(px, py)) g.glb.GLB_gamepause = pause_settings;
    } else if (engine::feq(state, pause_credits)) {
        if (pressed && kCloseButton.contains(px, py)) g.glb.GLB_gamepause = pause_overlay;
    } else if (engine::feq(state, pause_settings)) {
        if (pressed && kCloseButton.contains(px, py)) {
            g.glb.GLB_gamepause = pause_overlay;
            save_settings(g);
        }
        if (g.input().held()) apply_sliders(g, px, py);
    }
}

// Below 50 frames a second, every third frame of the thinned room is not drawn.
void obj_global_settings::thin_frames() {
    Game& g = game();
    if (g.room() != kThinnedRoom) return;
    if (!engine::flt(g.fps_real(), kThinningRate)) return;
    if (engine::feq(frame_skeep, 2)) {
        g.skip_drawing();
        frame_skeep = 0;
    } else {
        frame_skeep += 1;
    }
}

void obj_global_settings::draw_begin() {
    if (engine::feq(texturmap_load, 0)) {
        texturmap_load = 1;
        preload_textures();
    }
}

// Draws the room's listed frames once at the room's origin, so that their sheets are in video
// memory before the objects that use them first appear.
void obj_global_settings::preload_textures() {
    Game& g = game();
    std::span<const Preload> list;
    if (g.room_name() == "room_menu") list = kMenuPreload;
    else if (g.room_name() == "room_train") list = kTrainPreload;
    auto& c = g.canvas();
    for (const Preload& p : list) c.sprite(g.assets().sprite(p.sprite), p.frame, 0, 0);
}

void obj_global_settings::draw_end() {
    Game& g = game();
    const double state = g.glb.GLB_gamepause;
    if (engine::flt(state, pause_overlay)) return;
    auto& cv = g.canvas();
    const double c = circle_1_pause;
    const double cx = engine::kRoomWidth / 2.0, cy = engine::kRoomHeight / 2.0;
    cv.set_alpha(1);
    cv.set_color(engine::rgb(40, 110, 200));
    cv.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);
    cv.set_color(engine::rgb(120, 190, 255));
    cv.set_alpha(0.3);
    for (double r : {250 + c / 4, 150 + c / 2, 140 + c}) cv.circle(cx, cy, r);
    // The play sign, pointing right, swelling and shrinking with the circles.
    const double size = 200 + c / 2;
    cv.set_alpha(1);
    cv.set_color(engine::kWhite);
    cv.triangle(cx - size / 3, cy - size / 2, cx - size / 3, cy + size / 2, cx + size * 2 / 3, cy);
    if (fge(c, 10)) circle_1_pause_znach = -1;
    else if (fle(c, -10)) circle_1_pause_znach = 1;
    circle_1_pause += 0.5 * circle_1_pause_znach;

    const engine::SpriteId buttons = g.assets().sprite("spr_00_about_game");
    if (game().in_room_after_menu()) {
        cv.sprite(buttons, 0, kCreditsButton.x1, kCreditsButton.y1);
        cv.sprite(buttons, 1, kSettingsButton.x1, kSettingsButton.y1);
    }
    const Zone exit = exit_button(g);
    cv.sprite(buttons, 3, exit.x1, exit.y1);
    if (fgt(exit_out_game_time, 0)) draw_exit_bar(g, exit_out_game_time, kExitFrames);
    if (engine::feq(state, pause_credits)) {
        draw_panel_frame(g, 0.8);
        draw_credits_panel(g);
    } else if (engine::feq(state, pause_settings)) {
        draw_panel_frame(g, 0.8);
        draw_settings_panel(g);
    }
}

void obj_global_settings::overlay_end() {
    Game& g = game();
    draw_letterbox(g);
    // Held for 40 frames, the overlay's exit button ends the game.
    if (fge(exit_out_game_time, kExitFrames)) {
        g.pause_all_sounds();
        g.deactivate_all_except(this);
        g.game_end();
    }
}

void obj_global_settings::members(engine::MemberSink& m) const {
    m("display_ratio", display_ratio);
    m("texturmap_load", texturmap_load);
    m("frame_skeep", frame_skeep);
    m("circle_1_pause", circle_1_pause);
    m("circle_1_pause_znach", circle_1_pause_znach);
    m("exit_out_game_time", exit_out_game_time);
    m("touch_depth", arbiter.touch_depth);
    m("touch_event", arbiter.touch_event);
    m("touch_id", arbiter.touch_id);
}

}  // namespace pibbleton

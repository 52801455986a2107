#include "app/obj_global_settings.hpp"

#include "app/view_setup.hpp"
#include "engine/numbers.hpp"
#include "shared/settings_file.hpp"

namespace pibbleton {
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

void obj_global_settings::begin_update() {
    Game& g = game();
    if (g.intermediate_surface()) setup_view(g, display_ratio);
    thin_frames();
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

void obj_global_settings::overlay_end() { draw_letterbox(game()); }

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

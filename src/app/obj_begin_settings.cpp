/*
 * Prepares the shared globals at the start: view flag, drawing area, first-visit mark, random seed
 * and ad banner. update then sets up the view in each frame that finds the flag raised.
 */
#include "app/obj_begin_settings.hpp"

#include "app/view_setup.hpp"
#include "engine/numbers.hpp"
#include "shared/build_settings.hpp"

namespace pibbleton {

// Heights below 720 give class 1, from 720 to below 800 class 3, and from 800 up class 4; a window
// 768 high gets 3.
int obj_begin_settings::banner_class(double window_height) {
    if (engine::flt(window_height, 720)) return 1;
    if (engine::flt(window_height, 800)) return 3;
    return 4;
}

void obj_begin_settings::create() {
    Game& g = game();
    // The intermediate surface serves as the flag that asks for a view set-up.
    g.set_intermediate_surface(true);
    const engine::AppArea area = g.app_area();
    g.glb.GLB_apg_position[0] = area.x1;
    g.glb.GLB_apg_position[1] = area.y1;
    g.glb.GLB_apg_position[2] = area.x2;
    g.glb.GLB_apg_position[3] = area.y2;
    g.glb.GLB_startgame = startgame_first_visit;
    g.random().randomize();
    g.glb.GLB_banner_w = 320;
    g.glb.GLB_banner_h = 50;
    g.glb.GLB_banner_click = 0;
    g.ads().init(build::ad_app_id);
    g.glb.GLB_banner_id = build::ad_banner_unit_id;
    const int size_class = banner_class(g.window_size().h);
    g.ads().add_banner(g.glb.GLB_banner_id, size_class, -1, -1);
    const engine::Size size = engine::Ads::class_size(size_class);
    // Replaces the 320 by 50 set above with the size of the class really asked for.
    g.glb.GLB_banner_w = size.w;
    g.glb.GLB_banner_h = size.h;
}

void obj_begin_settings::update() {
    if (game().intermediate_surface()) setup_view(game(), display_ratio);
}

}  // namespace pibbleton

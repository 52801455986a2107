#include "app/view_setup.hpp"

#include "engine/numbers.hpp"
#include "shared/game.hpp"

namespace pibbleton {

void setup_view(Game& game, double& display_ratio) {
    const engine::Size win = game.window_size();
    if (win.w <= 0 || win.h <= 0) return;
    game.set_intermediate_surface(false);
    game.set_views_enabled(true);
    engine::View& view = game.view(0);
    view.visible = true;
    display_ratio = static_cast<double>(win.w) / win.h;
    view.region.w = engine::kRoomWidth;
    view.region.h = engine::round_even(engine::kRoomWidth / display_ratio);
    view.port = engine::Rect{0, game.glb.GLB_apg_position[1], static_cast<double>(win.w),
                             static_cast<double>(win.h)};
}

void draw_letterbox(Game& game) {
    const double* a = game.glb.GLB_apg_position;
    auto& c = game.canvas();
    c.set_color(engine::kBlack);
    c.set_alpha(1);
    c.rect(0, a[3], a[2], a[3] + a[1]);
}

}  // namespace pibbleton

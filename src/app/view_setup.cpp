#include "app/view_setup.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "shared/game.hpp"

namespace pibbleton {

namespace {
// Where each room's view stands when the window is wider than 16:9 and the view is less tall
// than the room: 0 keeps the room's top row at the screen's top, 1 its bottom row at the
// screen's bottom. The menu's tiles, notice, gate and bottom corner buttons, and the train
// room's rails, platforms and animals, are in the lower part; the splash's logo is in the middle.
struct ViewAnchor {
    std::string_view room;
    double anchor;
};
constexpr ViewAnchor kViewAnchors[] = {{"room_start", 0.5}, {"room_menu", 1}, {"room_train", 1}};
}  // namespace

double view_anchor(std::string_view room) {
    for (const ViewAnchor& a : kViewAnchors)
        if (a.room == room) return a.anchor;
    return 0;
}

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
    // A window taller than 16:9 shows the whole room from its top, and more below it.
    const double spare = std::max(0.0, engine::kRoomHeight - view.region.h);
    view.region.y = engine::round_even(spare * view_anchor(game.room_name()));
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

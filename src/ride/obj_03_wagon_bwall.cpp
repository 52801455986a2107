#include "ride/obj_03_wagon_bwall.hpp"

#include "ride/obj_03_mngr_wagon.hpp"
#include "ride/train_depths.hpp"

namespace pibbleton {

namespace {
constexpr int kBackWall = 0;  // frame of spr_03_wagon_dr
}  // namespace

void obj_03_wagon_bwall::create() {
    depth = depth_wagon_back_wall;
    door_ = game().assets().sprite("spr_03_wagon_dr");
}

// Drawn before the wagons themselves, so it sets the bodies' height of this frame first; the
// wagon manager sets the same again.
void obj_03_wagon_bwall::draw() {
    Game& g = game();
    Table& event = g.glb.GLB_event;
    for (const auto& w : obj_03_mngr_wagon::kWagons) {
        const double by = obj_03_mngr_wagon::body_y(event, w);
        event.set(w.row, WagonCell::wagon_body_y, by);
        const double x = event(w.row, WagonCell::wagon_x);
        g.canvas().sprite_ext(door_, kBackWall, x + obj_03_mngr_wagon::kDoorX,
                              by + obj_03_mngr_wagon::kDoorY, kWallXScale, 1, 0, engine::kWhite, 1);
    }
}

}  // namespace pibbleton

/*
 * Gives a leaf a random size, spin, life and launch direction in create, then moves, turns and
 * fades it frame by frame until it is transparent and destroyed.
 */
#include "ride/obj_03_leaf.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {

void obj_03_leaf::create() {
    auto& rng = game().random();
    depth = depth_tree_leaf;
    sprite_index = game().assets().sprite("spr_03_leaf");
    image_index = rng.choose({0.0, 1.0, 2.0});
    image_speed = 0;
    image_xscale = image_yscale = rng.random_range(0.4, 1);
    image_alpha = 1;
    set_speed(rng.irandom_range(2, 4));
    set_direction(rng.irandom_range(0, 359));
    image_angle = rng.irandom_range(0, 359);
    angel_dir = rng.choose({-1.0, 1.0});
    angel_coef = rng.random_range(0.1, 5);
    time_life = rng.choose({30.0, 60.0, 90.0, 120.0});
}

void obj_03_leaf::update() {
    using engine::flt;
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    time_life -= 1;
    set_hspeed(engine::approach(hspeed(), 0, kDrag));
    // A leaf launched upward has a negative vspeed: at -4 it climbs for about 73 frames before it
    // starts to fall.
    if (flt(vspeed(), kFastestFall)) set_vspeed(vspeed() + kFall);
    // The fade takes about 50 frames, so a leaf given 30 frames lasts about 80 and one given 120
    // about 170.
    if (flt(time_life, 0)) image_alpha = std::max(0.0, image_alpha - kFade);
    image_angle += engine::feq(angel_dir, -1) ? angel_coef : -angel_coef;
    if (engine::fle(image_alpha, 0)) game().destroy(this);
}

void obj_03_leaf::members(engine::MemberSink& m) const {
    m("angel_dir", angel_dir);
    m("angel_coef", angel_coef);
    m("time_life", time_life);
}

}  // namespace pibbleton

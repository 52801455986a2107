#include "ride/obj_03_mngr_trees.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;

void obj_03_mngr_trees::create() { apple_tree_true = 0; }

// Four apple trees, whatever the number of trees, each a little further right than the last.
void obj_03_mngr_trees::plant_orchard() {
    Game& g = game();
    auto& rng = g.random();
    apple_tree_true = 0;
    double x = kOrchardX;
    for (int i = 0; i < kOrchardTrees; ++i) {
        if (i > 0) x += rng.choose({150.0, 270.0, 310.0, 370.0});
        auto* t = g.create<obj_03_mdgr_trees>(x, kOrchardY);
        t->image_index = rng.choose({15.0, 16.0});
        t->depth = depth_orchard;
    }
}

void obj_03_mngr_trees::plant_tree() {
    Game& g = game();
    auto& rng = g.random();
    Table& ev = g.glb.GLB_event;
    ev.set(EventRow::scenery_spawn, ScenerySpawnCell::tree_countdown, rng.irandom_range(250, 800));
    auto* t = g.create<obj_03_mdgr_trees>(kTreeX, kTreeY);
    t->image_index = rng.irandom_range(0, 5);
    t->depth = depth_middle_ground_trees;
    const double s = rng.choose({0.7, 0.75, 0.8, 0.85, 0.9});
    t->image_angle = rng.choose({-5.0, -3.0, 3.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    t->image_xscale = s * rng.choose({-1.0, 1.0, 1.0, 1.0});
    t->image_yscale = s;
}

void obj_03_mngr_trees::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (feq(apple_tree_true, 1)) plant_orchard();
    const double s = ev(EventRow::train, TrainCell::scroll_speed);
    ev.add(EventRow::scenery_spawn, ScenerySpawnCell::tree_countdown, -(fle(s, kSlowScroll) ? s / 6 : s / 4));
    if (g.count<obj_03_mdgr_trees>() < kMostTrees && fge(s, kLeastScroll) &&
        g.random().irandom_range(0, 80) == 38 &&
        fle(ev(EventRow::scenery_spawn, ScenerySpawnCell::tree_countdown), 0))
        plant_tree();
}

}  // namespace pibbleton

/*
 * Each update first plants the orchard if apple_tree_true is set, then lowers a countdown in
 * GLB_event by the train's scroll and may plant one ordinary tree. Planting restarts the
 * countdown, picks the tree's look at random and may pass the tree on to be given an animal.
 * Orchard trees have the same type as ordinary ones, so they count towards kMostTrees and hold
 * back ordinary planting while all four stand.
 */
#include "ride/obj_03_mngr_trees.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_tree_animal.hpp"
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
    // Nine of the thirteen entries are 0, so most trees stand upright.
    t->image_angle = rng.choose({-5.0, -3.0, 3.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    t->image_xscale = s * rng.choose({-1.0, 1.0, 1.0, 1.0});
    t->image_yscale = s;
    // Only an upright, unmirrored tree carries an animal, one in eight, while none lives.
    if (feq(t->image_angle, 0) && engine::fgt(t->image_xscale, 0) && rng.irandom_range(0, 7) == 5 &&
        !g.exists<obj_03_squirrel>() && !g.exists<obj_03_owl_2>())
        seat_animal(*t, s);
}

// A squirrel or an owl on a branch of the new tree; a large tree's middle branch is too high up
// for an owl.
void obj_03_mngr_trees::seat_animal(const engine::Instance& tree, double s) {
    Game& g = game();
    auto& rng = g.random();
    const bool owl = rng.choose({false, true});
    const int branch = owl && engine::fgt(s, kOwlOnMiddleBranchUpTo) ? rng.choose({1, 3}) : rng.choose({1, 2, 3});
    const int frame = static_cast<int>(engine::round_even(tree.image_index));
    // The table covers frames 0 to 5 only. An orchard tree, with frame 15 or 16, would index past
    // its end, so it gets no animal.
    if (frame < 0 || frame >= static_cast<int>(kTreeBranches.size())) return;
    const TreeBranch& b = kTreeBranches[static_cast<std::size_t>(frame)][static_cast<std::size_t>(branch - 1)];
    // For frame 0, branch 1 and scale 0.8, a tree at (1480, 580) seats its animal at (1412,
    // 193.6).
    const double ax = tree.x + b.dx * s, ay = tree.y - b.dy * s;
    engine::Instance* animal = owl ? static_cast<engine::Instance*>(g.create<obj_03_owl_2>(ax, ay))
                                   : static_cast<engine::Instance*>(g.create<obj_03_squirrel>(ax, ay));
    animal->image_angle = b.tilt;
    animal->image_xscale = animal->image_yscale = s;
}

void obj_03_mngr_trees::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (feq(apple_tree_true, 1)) plant_orchard();
    const double s = ev(EventRow::train, TrainCell::scroll_speed);
    // At scroll 8 this takes off 2 an update, so a countdown of 250 lasts 125 updates; at scroll 3
    // it takes off 0.5 and lasts 500. Below zero it keeps falling, and planting then waits for a
    // one in 81 draw.
    ev.add(EventRow::scenery_spawn, ScenerySpawnCell::tree_countdown, -(fle(s, kSlowScroll) ? s / 6 : s / 4));
    if (g.count<obj_03_mdgr_trees>() < kMostTrees && fge(s, kLeastScroll) &&
        g.random().irandom_range(0, 80) == 38 &&
        fle(ev(EventRow::scenery_spawn, ScenerySpawnCell::tree_countdown), 0))
        plant_tree();
}

}  // namespace pibbleton

/*
 * Scrolls a planted tree left, shows it only while it is near the view, and destroys it beyond the
 * left edge.
 */
#include "ride/obj_03_mdgr_trees.hpp"

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {

void obj_03_mdgr_trees::create() {
    sprite_index = game().assets().sprite("spr_03_trees");
    image_speed = 0;
}

void obj_03_mdgr_trees::update() {
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    visible = engine::fge(x, kShownLeft) && engine::fle(x, kShownRight);
}

void obj_03_mdgr_trees::end_update() {
    // Already hidden since x fell below -200.
    if (engine::flt(x, kGoneLeft)) game().destroy(this);
}

}  // namespace pibbleton

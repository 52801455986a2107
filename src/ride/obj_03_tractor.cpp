#include "ride/obj_03_tractor.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_ptrn_layer.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {

// Without a draw handler of its own the tractor draws its sprite, which the engine animates.
void obj_03_tractor::create() {
    depth = depth_tractor;
    sprite_index = game().assets().sprite("spr_03_tractor");
    image_index = 0;
    image_speed = kAnimationRate;
}

void obj_03_tractor::update() {
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) /
         kLayerKinds[layer_far_fields].divisor;
    if (engine::flt(x, kLeftEdge)) game().destroy(this);
}

}  // namespace pibbleton

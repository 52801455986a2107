#include "ride/obj_03_tractor.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_ptrn_layer.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {

// Without a draw handler of its own the tractor draws its skeleton, which the engine animates:
// image_speed moves track 0, the track's own speed track 1.
void obj_03_tractor::create() {
    depth = depth_tractor;
    skeleton_set(kSkeleton);
    skeleton_animation_set(0, kAnimMove);
    skeleton_animation_set(1, kAnimMotor);
    skeleton_track_speed(1, kAnimationRate);
    image_index = 0;
    image_speed = kAnimationRate;
}

void obj_03_tractor::update() {
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) /
         kLayerKinds[layer_far_fields].divisor;
    if (engine::flt(x, kLeftEdge)) game().destroy(this);
}

}  // namespace pibbleton

/*
 * Scrolls the windmill left while turning its rotor, and draws the two as separate sprites so that
 * only the rotor rotates.
 */
#include "ride/obj_03_mill.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_ptrn_layer.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {

void obj_03_mill::create() {
    depth = depth_mill;
    mill_vint_angle = game().random().choose({0.0, 45.0, 65.0, 120.0, 245.0});
    mill_vint_speed = kTurn;
    body_ = game().assets().sprite("spr_03_mill_body");
    rotor_ = game().assets().sprite("spr_03_mill_vint");
}

// It scrolls with the far fields, so it stays on the pattern it was planted on.
void obj_03_mill::update() {
    // At 0.1 degrees a frame a full turn takes 3600 frames; the angle is not wrapped and runs on
    // below zero.
    mill_vint_angle -= mill_vint_speed;
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) /
         kLayerKinds[layer_far_fields].divisor;
    if (engine::flt(x, kLeftEdge)) game().destroy(this);
}

void obj_03_mill::draw() {
    auto& cv = game().canvas();
    cv.sprite_ext(body_, 0, x, y, 1, 1, 0, engine::kWhite, 1);
    // Drawn second so that the rotor lies over the body.
    cv.sprite_ext(rotor_, 0, x, y + kRotorY, 1, 1, mill_vint_angle, engine::kWhite, 1);
}

}  // namespace pibbleton

/*
 * A spore starts at full size and alpha with an upward speed, and each update slows, spins,
 * shrinks and scrolls it until it has faded or left the screen. Its creator must set y and frame
 * after create, which resets them or holds them.
 */
#include "ride/obj_03_mushroom_elem.hpp"

#include "engine/numbers.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_mushroom_elem::create() {
    depth = depth_mushroom_spore;
    image_speed = 0;  // its frame is held
    image_xscale = image_yscale = 1;
    image_angle = 0;
    image_alpha = 1;
    y = 0;
    set_vspeed(kLaunch);
    sprite_ = game().assets().sprite("spr_03_mushroom_elem");
}

void obj_03_mushroom_elem::update() {
    Game& g = game();
    if (flt(vspeed(), kSlowest)) set_vspeed(vspeed() + kSlowing);
    // The speed passes -3 after about 36 updates, and ten fading steps follow, so a spore lasts
    // about 45.
    if (fgt(vspeed(), kFadeFrom) && fge(image_alpha, kFade)) image_alpha -= kFade;
    image_angle += kSpin;
    image_xscale -= kShrink;
    image_yscale -= kShrink;
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / kLayerDivisor;
    if (fle(x, kGoneLeft) || fle(image_alpha, 0)) g.destroy(this);
}

// Its size is its horizontal scale, on both axes.
void obj_03_mushroom_elem::draw() {
    auto& cv = game().canvas();
    const engine::Blend before = cv.blend();
    cv.set_blend(engine::Blend::add);
    cv.sprite_ext(sprite_, image_index, x, y, image_xscale, image_xscale, image_angle, engine::kWhite,
                  image_alpha);
    // Restoring the blend keeps later drawing from becoming additive.
    cv.set_blend(before);
}

}  // namespace pibbleton

/*
 * Grows and fades one sprite each frame, then destroys itself; nothing outside has to end it.
 */
#include "ride/obj_03_balloons_flash.hpp"

#include "engine/numbers.hpp"
#include "ride/train_depths.hpp"

namespace pibbleton {

void obj_03_balloons_flash::create() {
    depth = depth_balloon_flash;
    image_alpha = kStartAlpha;
    image_xscale = image_yscale = 0;
    image_angle = game().random().irandom_range(0, 359);
    sprite_ = game().assets().sprite("spr_03_mushroom_flash");
}

// It does not move with the ground.
void obj_03_balloons_flash::update() {
    // The fade ends it first: nine steps take alpha from 0.85 to -0.05, while the scale has
    // reached only 9 * 0.45 = 4.05.
    if (engine::fle(image_alpha, 0) || engine::fge(image_xscale, kLargest)) {
        game().destroy(this);
        return;
    }
    image_alpha -= kFade;
    image_xscale += kGrow;
    image_yscale += kGrow;
}

void obj_03_balloons_flash::draw() {
    auto& cv = game().canvas();
    // Kept and put back so that later drawing does not become additive too.
    const engine::Blend before = cv.blend();
    cv.set_blend(engine::Blend::add);
    cv.sprite_ext(sprite_, 0, x, y, image_xscale, image_yscale, image_angle, engine::kWhite, image_alpha);
    cv.set_blend(before);
}

}  // namespace pibbleton

/*
 * Sets the title in place and lets its scale breathe in a loop of 61 frames, counted by
 * game_name_anim_time.
 */
#include "app/obj_00_title.hpp"

#include "app/menu_depths.hpp"
#include "engine/numbers.hpp"

namespace pibbleton {

void obj_00_title::create() {
    sprite_index = game().assets().sprite("spr_00_game_name");
    image_speed = 0;
    depth = depth_menu_title;
    x = kX;
    y = kY;
    game_name_anim_time = 0;
}

void obj_00_title::update() {
    if (engine::flt(game_name_anim_time, kHalfBreath)) {
        game_name_anim_time += 1;
        // The steps add to the scale the title already has, so it peaks at 1.024 only if the
        // breath began at 1; the reset below ensures that for each later breath.
        image_xscale += kScaleStep;
        image_yscale += kScaleStep;
    } else if (engine::flt(game_name_anim_time, kBreath)) {
        game_name_anim_time += 1;
        image_xscale -= kScaleStep;
        image_yscale -= kScaleStep;
    } else if (engine::feq(game_name_anim_time, kBreath)) {
        game_name_anim_time = 0;
        image_xscale = 1;
        image_yscale = 1;
    }
}

void obj_00_title::members(engine::MemberSink& m) const {
    m("game_name_anim_time", game_name_anim_time);
}

}  // namespace pibbleton

#include "app/obj_00_butterfly.hpp"

#include "app/menu_depths.hpp"
#include "engine/numbers.hpp"

namespace pibbleton {

void obj_00_butterfly::create() {
    auto& rng = game().random();
    sprite_index = game().assets().sprite_by_number(rng.choose({kSpriteA, kSpriteB}));
    image_speed = 0;  // the wings are beaten by update, not by the engine's animation
    depth = depth_menu_decoration;
    const double heading = rng.irandom_range(0, 360);
    set_direction(heading);
    image_angle = heading;  // its head points where it flies
    const double scale = rng.choose({0.45, 0.5, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.9, 1.0});
    image_xscale = image_yscale = scale;
    set_speed(kSpeedPerScale * scale);
    image_index = rng.irandom_range(0, 3);
    butterfly_animindex_dir = 1;
}

// One wing frame a frame; it turns in the same frame in which it reaches 7 or 0.
void obj_00_butterfly::update() {
    if (engine::fgt(butterfly_animindex_dir, 0)) {
        if (engine::fle(image_index, kLastWingFrame)) image_index += 1;
        if (engine::fge(image_index, kLastWingFrame)) butterfly_animindex_dir = -1;
    } else {
        if (engine::fge(image_index, 0)) image_index -= 1;
        if (engine::fle(image_index, 0)) butterfly_animindex_dir = 1;
    }
}

void obj_00_butterfly::end_update() {
    if (engine::flt(x, kLeftEdge) || engine::fgt(x, kRightEdge) || engine::flt(y, kTopEdge) ||
        engine::fgt(y, kBottomEdge))
        game().destroy(this);
}

void obj_00_butterfly::draw() {
    game().canvas().sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale,
                               image_angle, engine::kWhite, 1);
}

void obj_00_butterfly::members(engine::MemberSink& m) const {
    m("butterfly_animindex_dir", butterfly_animindex_dir);
}

}  // namespace pibbleton

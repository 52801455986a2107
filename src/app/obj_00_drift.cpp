#include "app/obj_00_drift.hpp"

#include "app/menu_depths.hpp"
#include "engine/numbers.hpp"

namespace pibbleton {

void MenuDrift::create() {
    sprite_index = game().assets().sprite(kind().sprite);
    image_speed = 0;  // the frame is picked by whoever makes it, and kept
    depth = depth_menu_decoration;
    // One in five shrinks, one in five grows, three in five keep their size.
    z_napr = game().random().choose({napr_shrink, napr_keep, napr_keep, napr_keep, napr_grow});
}

void MenuDrift::update() {
    image_angle -= kind().turn;

    if (engine::feq(z_napr, napr_shrink)) {
        if (engine::fgt(image_xscale, kSmallest)) {
            image_xscale -= kShrinkStep;
            image_yscale -= kShrinkStep;
        }
    } else if (engine::feq(z_napr, napr_grow)) {
        if (engine::flt(image_xscale, kLargest)) {
            image_xscale += kGrowStep;
            image_yscale += kGrowStep;
        }
    }

    // Every one slowly picks up speed toward the right, up to the top speed.
    if (engine::flt(hspeed(), kTopSpeed)) set_hspeed(hspeed() + kSpeedStep);

    if (engine::flt(x, kLeftEdge) || engine::fge(x, kRightEdge) || engine::flt(y, kTopEdge) ||
        engine::fgt(y, kBottomEdge))
        game().destroy(this);
}

void MenuDrift::members(engine::MemberSink& m) const { m("z_napr", z_napr); }

}  // namespace pibbleton

#include "passengers/obj_03_owl.hpp"

#include "passengers/passenger.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;

void obj_03_owl::create() {
    SpritePassenger::create();
    auto& a = game().assets();
    walk_2_ = a.sprite("spr_03_owl_move_2");
    stretch_ = a.sprite("spr_03_owl_stretch_1");
    stretch_end_ = a.sprite("spr_03_owl_stretch_2");
}

// One step of the slow walk in the facing's direction; the turn does not reset the counter.
void obj_03_owl::walk_step(double facing) {
    x -= facing * kWalkSpeed;
    step_counter(kWalkLimit, kStep);
    const double sx = station_x();
    if (feq(facing, kFacesRight) && fge(x, sx + kWalkRightEnd)) xscale = kFacesLeft;
    else if (feq(facing, kFacesLeft) && fle(x, sx + kWalkLeftEnd)) xscale = kFacesRight;
}

// The slow walk: right, then left (at the right-hand turn both in one frame), then the roll
// that ends it.
void obj_03_owl::idle_block() {
    if (!feq(pose, pose_walk_2)) return;
    if (feq(xscale, kFacesRight)) walk_step(kFacesRight);
    if (feq(xscale, kFacesLeft)) walk_step(kFacesLeft);
    if (game().random().irandom_range(0, kEndRoll) == kEndRollHit) pose = pose_stretch_end;
}

// The stretch, then its end, which starts from the slow walk's counter.
void obj_03_owl::trick_block() {
    if (feq(pose, pose_trick)) {
        if (fle(animindex, kStretchLimit)) {
            animindex += kStep;
        } else {
            animindex = 0;
            pose = pose_walk_2;
            random_true = 0;
        }
    }
    if (feq(pose, pose_stretch_end)) {
        if (fle(animindex, kEndLimit)) {
            animindex += kStep;
        } else {
            animindex = 0;
            pose = pose_stay;
            random_true = 1;
        }
    }
}

// Not by chance: a press on the head of a standing or walking owl.
bool obj_03_owl::offers_trick() {
    if (!feq(pose, pose_stay) && !feq(pose, pose_walk)) return false;
    const double dy = game().pointer_y() - y;
    return fge(dy, kHeadTop) && fle(dy, kHeadBottom);
}

bool obj_03_owl::draw_own_pose() {
    engine::SpriteId s = engine::kNoSprite;
    if (feq(pose, pose_walk_2)) s = walk_2_;
    else if (feq(pose, pose_trick)) s = stretch_;
    else if (feq(pose, pose_stretch_end)) s = stretch_end_;
    else return false;
    draw_body(s, animindex, 1);  // no eyes: the blink timer stands still
    return true;
}

}  // namespace pibbleton

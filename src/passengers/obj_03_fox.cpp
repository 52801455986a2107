#include "passengers/obj_03_fox.hpp"

namespace pibbleton {
using engine::feq;
using engine::fgt;
using engine::fle;

void obj_03_fox::create() {
    SpritePassenger::create();
    fox_dance = 0;
    dance_ = game().assets().sprite("spr_03_fox_dance");
}

// One pass runs the counter up to 7.95; then the next pass starts from 0, and after the fifth
// the fox stands again. The pose stays 6 on the frames at 0 between passes.
void obj_03_fox::trick_block() {
    if (!feq(pose, pose_trick) || !fgt(fox_dance, 0)) return;
    if (fle(animindex, kDanceLimit)) {
        animindex += kDanceStep;
        return;
    }
    fox_dance -= 1;
    animindex = 0;
    if (fle(fox_dance, 0)) {
        pose = pose_stay;
        random_true = 1;
    }
}

bool obj_03_fox::draw_own_pose() {
    if (!feq(pose, pose_trick)) return false;
    draw_body(dance_, animindex, 1);  // no eyes while dancing; the blink timer stands still
    return true;
}

}  // namespace pibbleton

/*
 * Plays the trumpet by stepping a counter through the horn strip, and releases confetti once on
 * the way. trick_block() moves the counter and ends the trick, burst() spawns the pieces, and
 * draw_own_pose() draws the strip at that same counter.
 */
#include "passengers/obj_03_elephant.hpp"

#include "passengers/obj_03_elephant_confetti.hpp"

namespace pibbleton {
using engine::feq;
using engine::fle;

void obj_03_elephant::create() {
    SpritePassenger::create();
    horn_ = game().assets().sprite("spr_03_elephant_horn");
}

void obj_03_elephant::trick_block() {
    if (!feq(pose, pose_trick)) return;
    if (fle(animindex, kTrumpetLimit)) {
        animindex += kTrumpetStep;
    } else {
        animindex = 0;
        pose = pose_stay;
        random_true = 1;
    }
    // Thirty additions of 0.1 do not give exactly 3 in floating point, so the burst relies on feq
    // here.
    if (feq(animindex, kBurstAt)) burst();
}

// Once a trumpet, in its 30th frame: 80 .. 100 pieces, or 10 .. 20 while the world already
// holds 500 or more.
void obj_03_elephant::burst() {
    Game& g = game();
    auto& rng = g.random();
    const bool many = g.count<obj_03_elephant_confetti>() >= kManyPieces;
    // The count is taken before the loop, so 499 pieces still allow a full burst, up to 599.
    const int n = many ? rng.irandom_range(kSmallLow, kSmallHigh) : rng.irandom_range(kBurstLow, kBurstHigh);
    const bool faces_left = feq(xscale, 1);
    for (int i = 0; i < n; ++i) {
        const double dy = rng.irandom_range(kTipLow, kTipHigh);
        const double dx = faces_left ? rng.irandom_range(-kTipFar, -kTipNear) : rng.irandom_range(kTipNear, kTipFar);
        g.create<obj_03_elephant_confetti>(x + dx, y + dy);
    }
}

bool obj_03_elephant::draw_own_pose() {
    if (!feq(pose, pose_trick)) return false;
    draw_body(horn_, animindex, 1);
    return true;
}

}  // namespace pibbleton

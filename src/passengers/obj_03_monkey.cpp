#include "passengers/obj_03_monkey.hpp"

#include "passengers/obj_03_soapbubble.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

void obj_03_monkey::create() {
    SpritePassenger::create();
    auto& a = game().assets();
    scratch_ = a.sprite("spr_03_monkey_scratched");
    blow_ = a.sprite("spr_03_monkey_blow");
}

void obj_03_monkey::roll_extra(int r) {
    if (r != kRollScratch || feq(pose, pose_idle_extra)) return;
    y = kGround;
    set_vspeed(0);
    pose = pose_idle_extra;
    animindex = 0;
    random_true = 0;
}

void obj_03_monkey::stand() {
    animindex = 0;
    pose = pose_stay;
    random_true = 1;
}

// Scratching, before a trick may take the monkey out of it.
void obj_03_monkey::idle_block() {
    if (!feq(pose, pose_idle_extra)) return;
    if (fle(animindex, kLimit)) animindex += kStep;
    else stand();
}

void obj_03_monkey::trick_block() {
    if (!feq(pose, pose_trick)) return;
    if (!fle(animindex, kLimit)) {
        stand();
        return;
    }
    animindex += kStep;
    if (fge(animindex, kBlowFrom) && flt(animindex, kBlowTo)) blow();
}

// One to five bubbles from the mouth, off the way the monkey faces.
void obj_03_monkey::blow() {
    Game& g = game();
    auto& rng = g.random();
    const bool left = feq(xscale, 1);
    const int n = rng.irandom_range(kBubblesFrom, kBubblesTo);
    for (int i = 0; i < n; ++i) {
        auto* b = g.create<obj_03_soapbubble>(x + (left ? -kMouthX : kMouthX), y + kMouthY);
        b->set_direction(left ? rng.irandom_range(kLeftFrom, kLeftTo) : rng.irandom_range(kRightFrom, kRightTo));
        b->set_speed(rng.random_range(kSpeedFrom, kSpeedTo));
    }
}

bool obj_03_monkey::draw_own_pose() {
    if (feq(pose, pose_idle_extra)) draw_body(scratch_, animindex, 1);
    else if (feq(pose, pose_trick)) draw_body(blow_, animindex, 1);
    else return false;
    return true;  // no eyes in these poses; the blink timer stands still
}

}  // namespace pibbleton

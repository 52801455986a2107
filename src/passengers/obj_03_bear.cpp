#include "passengers/obj_03_bear.hpp"

#include "passengers/obj_03_bee.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;

void lower_flap_signal(Game& game) {
    Table& ev = game.glb.GLB_event;
    ev.set(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_id, 0);
    ev.set(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_on, 0);
}

void obj_03_bear::create() {
    SpritePassenger::create();
    flap_ = game().assets().sprite("spr_03_bear_flap");
}

// The common life, then the swarm's supply: after the bear has moved with the ground, so that
// the test sees where it stands in this frame.
void obj_03_bear::end_update() {
    SpritePassenger::end_update();
    if (alive()) supply_bees();
}

// The flap: 312 frames of the counter from 0.125 to 39.0, the signal up from 4.625 to 5.375
// (the 37th to 43rd frames), and the bear stands again in the 313th.
void obj_03_bear::trick_block() {
    Game& g = game();
    if (feq(pose, pose_trick)) {
        if (fle(animindex, kFlapLimit)) {
            animindex += kFlapStep;
            if (feq(engine::round_even(animindex), kFlapPeak)) {
                Table& ev = g.glb.GLB_event;
                ev.set(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_id, static_cast<double>(id()));
                ev.set(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_on, 1);
            }
        } else {
            animindex = 0;
            pose = pose_stay;
            random_true = 1;
            lower_flap_signal(g);
        }
    }
    // A boarding tap is taken up right after this block: the bees are let go, whether or not a
    // wagon is found empty (if none is, the flap runs on and may raise the signal again).
    if (holds_own_offer(touch_board)) lower_flap_signal(g);
}

bool obj_03_bear::draw_own_pose() {
    if (!feq(pose, pose_trick)) return false;
    draw_body(flap_, animindex, 1);  // no eyes while flapping; the blink timer stands still
    return true;
}

void obj_03_bear::supply_bees() {
    Game& g = game();
    if (!(feq(pose, pose_stay) || feq(pose, pose_walk) || feq(pose, pose_trick))) return;
    if (g.count<obj_03_bee>() > kSwarmLow || !fge(x, kSupplyFromX)) return;
    auto& rng = g.random();
    const int n = rng.choose({5, 7, 10});
    for (int i = 0; i < n; ++i) {
        const double bx = rng.irandom_range(-40, -20);
        const double by = rng.irandom_range(50, 530);
        g.create<obj_03_bee>(bx, by);
    }
}

}  // namespace pibbleton

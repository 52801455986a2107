/*
 * Adds a second idle loop and a trick to the common sprite passenger by overriding its hooks. The
 * trick counts up to the twin's own limit and then passes into the idle loop; drawing picks its
 * strip by the same pose.
 */
#include "passengers/twin_passenger.hpp"

namespace pibbleton {
using engine::feq;
using engine::fle;

void TwinPassenger::create() {
    SpritePassenger::create();
    auto& a = game().assets();
    idle_ = a.sprite(twin().idle_strip);
    trick_ = a.sprite(twin().trick_strip);
    idle_eye_ = a.sprite(species().look.stay_eye);
}

// The second idle loop starts with the counter where it was; the roll stays on.
void TwinPassenger::roll_extra(int r) {
    if (r != kRollIdleExtra || feq(pose, pose_idle_extra)) return;
    y = species().life.ground_y;
    set_vspeed(0);
    pose = pose_idle_extra;
}

void TwinPassenger::idle_block() {
    if (feq(pose, pose_idle_extra)) step_counter(species().life.stand_limit, species().life.stand_step);
}

void TwinPassenger::trick_block() {
    if (!feq(pose, pose_trick)) return;
    // With a limit of 28.875, a counter that starts at 0 is last raised at 28.875, to 29; the next
    // call ends the trick.
    if (fle(animindex, twin().trick_limit)) {
        animindex += kTrickStep;
        return;
    }
    animindex = 0;
    pose = pose_idle_extra;
    random_true = 1;
}

bool TwinPassenger::draw_own_pose() {
    const SpeciesLook& l = species().look;
    if (feq(pose, pose_idle_extra)) {
        draw_body(idle_, animindex, l.stay_k);
        blink(idle_eye_, l.stay_k, l.stay_blink);
        return true;
    }
    if (feq(pose, pose_trick)) {
        draw_body(trick_, animindex, l.stay_k);  // no eyes; the blink timer stands still
        return true;
    }
    // False tells the caller that nothing was drawn here.
    return false;
}

}  // namespace pibbleton

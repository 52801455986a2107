#include "passengers/obj_03_kangaroo.hpp"

#include "passengers/obj_03_robot.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::fgt;
using engine::flt;

void obj_03_kangaroo::trick_block() {
    Game& g = game();
    if (reaches(kSoundFrame)) {
        scr_03_snd_robot(g, robot_step_at, x, y, engine::kNoEmitter, kStepAtVolume);
        scr_03_snd_robot(g, robot_appear, x, y, engine::kNoEmitter, kAppearVolume);
    } else if (engine::fge(frame(), kRobotFrame)) {
        obj_03_robot* robot = g.create<obj_03_robot>(x, y);
        const bool faces_left = engine::feq(image_xscale, 1);
        robot->x = faces_left ? x - kRobotAside : x + kRobotAside;
        robot->image_xscale = faces_left ? 1 : -1;
        pose = pose_reset;
    }
}

// The body and the pouch lie on the side the kangaroo faces; a press on the body asks for the
// trick only while both wagons are full, one on the pouch that misses the body always does.
void obj_03_kangaroo::ground_offers() {
    if (!pressed_on_platform() || !train_at_station()) return;
    const bool left = fgt(image_xscale, 0);
    const TapBox chest = left ? TapBox{-70, 40, -190, -81} : TapBox{-40, 70, -190, -81};
    const TapBox legs = left ? TapBox{0, 40, -80, 0} : TapBox{-40, 0, -80, 0};
    const TapBox pouch = left ? TapBox{-70, 0, -80, 0} : TapBox{0, 70, -80, 0};
    const double robots = game().count<obj_03_robot>();
    if (pressed_in(chest) || pressed_in(legs))
        offer(both_wagons_full() && flt(robots, kBodyRobots) ? touch_trick : touch_board);
    else if (pressed_in(pouch) && flt(robots, kPouchRobots))
        offer(touch_trick);
}

}  // namespace pibbleton

#include "passengers/obj_03_hippo.hpp"

#include "passengers/obj_03_frog.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {

void obj_03_hippo::create() {
    SkeletalPassenger::create();
    hippo_frog_create = 1;
}

// The take-off, every frame of the trick: its sound at frame 8, the frog put on its head while
// the counter stands at 24, and the end at 112.
void obj_03_hippo::trick_block() {
    Game& g = game();
    if (reaches(kTrickCueFrame)) {
        scr_03_snd_hippo(g, hippo_trick, x, y);
    } else if (engine::feq(frame(), kFrogFrame)) {
        if (engine::flt(g.count<obj_03_frog>(), kFrogsAtMost) && engine::feq(hippo_frog_create, 1)) {
            hippo_frog_create = 0;
            obj_03_frog* frog = g.create<obj_03_frog>(x, y - kFrogCreateAbove);
            frog->y = y - kFrogAbove;
            const bool faces_left = engine::feq(image_xscale, 1);
            frog->x = faces_left ? x - kFrogAside : x + kFrogAside;
            frog->image_xscale = faces_left ? 1 : -1;
        }
    } else if (engine::fge(frame(), kTrickEndFrame)) {
        hippo_frog_create = 1;
        pose = pose_reset;
    }
}

}  // namespace pibbleton

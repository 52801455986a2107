#include "passengers/obj_03_pig.hpp"

#include "passengers/obj_03_pig_apple.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_pig::create() {
    SpritePassenger::create();
    eating_ = game().assets().sprite("spr_03_pig_eating");
}

// A press on the face of a standing or walking pig while no apple flies. The toss sound is
// asked for with the offer, so it plays even if something in front takes the tap.
bool obj_03_pig::offers_trick() {
    if (!feq(pose, pose_stay) && !feq(pose, pose_walk)) return false;
    const double dy = game().pointer_y() - y;
    if (!fge(dy, kFaceTop) || !fle(dy, kFaceBottom) || game().exists<obj_03_pig_apple>()) return false;
    game().glb.GLB_sounds.set(SoundRow::snd_pig_toss, OneShotCell::snd_request, 1);
    return true;
}

void obj_03_pig::trick_started() {
    auto* apple = game().create<obj_03_pig_apple>(x, y + kAppleStart);
    apple->set_hspeed(feq(xscale, 1) ? kAppleDrift : -kAppleDrift);
}

void obj_03_pig::stand() {
    animindex = 0;
    pose = pose_stay;
    random_true = 1;
}

// Toss and the opening mouth while the apple rises above the mouth; the catch once it falls
// back to it; then chewing. An apple that went before the catch (off the screen to the left
// while the train drove on) leaves nothing to wait for: the pig stands again.
void obj_03_pig::trick_block() {
    if (!feq(pose, pose_trick)) return;
    if (!fle(animindex, kChewedLimit)) {
        stand();
        return;
    }
    Game& g = game();
    obj_03_pig_apple* apple = g.first<obj_03_pig_apple>();
    const double mouth = y + kMouth;
    if (apple) {
        if (fle(apple->vspeed(), 0) && flt(apple->y, mouth) && fle(animindex, kMouthOpen)) {
            animindex += kStep;
        } else if (fgt(apple->vspeed(), 0) && fge(apple->y, mouth) && fge(animindex, kMouthOpen)) {
            animindex = kCaught;
            g.destroy(apple);
        }
    } else if (fge(animindex, kMouthOpen)) {
        animindex += kStep;
    } else {
        stand();
    }
}

bool obj_03_pig::draw_own_pose() {
    if (!feq(pose, pose_trick)) return false;
    draw_body(eating_, animindex, 1);  // no eyes while eating; the blink timer stands still
    return true;
}

}  // namespace pibbleton

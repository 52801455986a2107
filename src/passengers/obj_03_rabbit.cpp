#include "passengers/obj_03_rabbit.hpp"

#include "passengers/obj_03_rabbit_carrot.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

void obj_03_rabbit::create() {
    SpritePassenger::create();
    auto& a = game().assets();
    hop_ = a.sprite("spr_03_rabbit_jump");
    eat_ = a.sprite("spr_03_rabbit_eat");
}

void obj_03_rabbit::roll_extra(int r) {
    if (r != kRollHop || feq(pose, pose_idle_extra)) return;
    y = kHopFrom;
    set_vspeed(kHopSpeed);
    pose = pose_idle_extra;
    animindex = 0;
    random_true = 0;
}

// The hop in place, then what the rabbit is doing is kept for a throw of carrots: the common
// life's taking up of the trick (right after this) starts the meal's pose, which a throw undoes.
void obj_03_rabbit::idle_block() {
    if (feq(pose, pose_idle_extra)) hop();
    was_pose_ = pose;
    was_counter_ = animindex;
    was_roll_ = random_true;
}

void obj_03_rabbit::hop() {
    if (flt(y, kGround)) {
        set_vspeed(vspeed() + kHopGravity);
        animindex = 0;
        random_true = 0;
        return;
    }
    y = kGround;
    set_vspeed(0);
    animindex = 0;
    random_true = 1;
    pose = pose_stay;
    game().glb.GLB_sounds.set(SoundRow::snd_footstep, OneShotCell::snd_request, 1);
}

void obj_03_rabbit::trick_started() {
    if (game().random().irandom_range(0, kTrickRoll) == kMealRoll) return;  // the meal: pose 6 from 0
    pose = was_pose_;
    animindex = was_counter_;
    random_true = was_roll_;
    throw_carrots();
}

void obj_03_rabbit::throw_carrots() {
    Game& g = game();
    auto& rng = g.random();
    const int n = rng.irandom_range(0, kTrickRoll) == kManyRoll ? kMany : static_cast<int>(rng.choose({2.0, 3.0, 4.0}));
    for (int i = 0; i < n; ++i) g.create<obj_03_rabbit_carrot>(x, y + kThrowFrom);
}

// The meal, then the lower body's trick offer.
void obj_03_rabbit::trick_block() {
    if (feq(pose, pose_trick)) {
        if (fle(animindex, kMealLimit)) {
            animindex += kMealStep;
        } else {
            animindex = 0;
            pose = pose_stay;
            random_true = 1;
        }
    }
    offer_lower_body();
}

// Answers whether or not the train stands at the station, while the rabbit is on the ground.
void obj_03_rabbit::offer_lower_body() {
    if (!feq(pose, pose_stay) && !feq(pose, pose_walk) && !feq(pose, pose_idle_extra)) return;
    if (!fge(y, kMinY) || !pressed_in(kLowHalfW, kLowTop, kLowBottom)) return;
    whrite_touch(game(), depth, touch_trick, id());
}

bool obj_03_rabbit::draw_own_pose() {
    if (feq(pose, pose_idle_extra)) draw_body(hop_, animindex, kScale);
    else if (feq(pose, pose_trick)) draw_body(eat_, animindex, kScale);
    else return false;
    return true;  // no eyes in these poses; the blink timer stands still
}

}  // namespace pibbleton

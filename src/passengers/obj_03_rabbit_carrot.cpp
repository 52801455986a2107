#include "passengers/obj_03_rabbit_carrot.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

void obj_03_rabbit_carrot::create() {
    Game& g = game();
    auto& rng = g.random();
    sprite_index = g.assets().sprite("spr_03_rabbit_carrot");
    image_angle = rng.irandom_range(40, 140);
    set_direction(image_angle);
    set_speed(rng.irandom_range(0, 5) == 3 ? rng.irandom_range(14, 20) : rng.irandom_range(10, 14));
    image_xscale = image_yscale = rng.random_range(0.5, 1.4);
    image_index = rng.choose({0.0, 1.0, 2.0});
    image_speed = 0;
    depth = rng.choose({kFront, kPlatform});
    carrot_rotat = rng.choose({kSpins, kSpinsBack});
    carrot_spring = 2;
    carrot_time = 300;
    g.glb.GLB_sounds.set(SoundRow::snd_rabbit_carrot, SndRabbitCarrotCell::snd_request, 1);
}

// The angle is taken round to 0 .. 360 first: a carrot that spun past a whole turn, either
// way, would otherwise settle the wrong way up.
double obj_03_rabbit_carrot::settled_angle(double angle) {
    double a = std::fmod(angle, 360);
    if (flt(a, 0)) a += 360;
    return fge(a, kUpFrom) && fle(a, kUpTo) ? kUp : kDown;
}

// On the platform's level over the platform, in its layer: braked by the spring, then lying.
// Elsewhere it falls.
void obj_03_rabbit_carrot::land() {
    const double sx = game().glb.GLB_event(EventRow::station, StationCell::station_x);
    if (fge(y, kPlatformY) && fgt(x, sx + kPlatformFrom) && flt(x, sx + kPlatformTo) && feq(depth, kPlatform)) {
        set_vspeed(vspeed() / 2 - carrot_spring);
        set_hspeed(hspeed() / 2);
        if (fgt(carrot_spring, 0)) {
            carrot_spring -= 1;
        } else {
            carrot_rotat = kLies;
            image_angle = settled_angle(image_angle);
        }
    } else if (flt(vspeed(), kTopFall)) {
        set_vspeed(vspeed() + kGravity);
    }
}

// A finger over a lying carrot, pressed or not, kicks it up; no arbiter, no sound.
void obj_03_rabbit_carrot::kick() {
    Game& g = game();
    if (!fle(std::fabs(g.pointer_x() - x), kFingerHalfW) || !fle(std::fabs(g.pointer_y() - y), kFingerHalfH)) return;
    if (!feq(depth, kPlatform) || !fge(y, kPlatformY)) return;
    auto& rng = g.random();
    y -= rng.irandom_range(5, 10);
    set_direction(rng.irandom_range(10, 170));
    set_speed(rng.random_range(3, 4));
    depth = rng.choose({kFront, kPlatform});
    carrot_rotat = rng.choose({kSpins, kSpinsBack});
}

void obj_03_rabbit_carrot::update() {
    land();
    if (feq(carrot_rotat, kSpins)) image_angle += kTurn;
    else if (feq(carrot_rotat, kSpinsBack)) image_angle -= kTurn;
    if (fgt(carrot_time, 0)) carrot_time -= 1;
    else image_alpha -= kFade;
    kick();
    x -= game().glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
    if (fge(y, kGoneBelow) || fle(x, kGoneLeft) || fle(image_alpha, 0)) game().destroy(this);
}

}  // namespace pibbleton

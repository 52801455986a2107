#include "passengers/obj_03_ball.hpp"

#include <cmath>

#include "engine/collision.hpp"
#include "engine/numbers.hpp"
#include "passengers/obj_03_racket.hpp"
#include "ride/obj_03_balloons_flash.hpp"
#include "ride/obj_03_mushroom_elem.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "sound/cue_scripts.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
double wrap(double d) {
    d = std::fmod(d, 360);
    return d < 0 ? d + 360 : d;
}
}  // namespace

void obj_03_ball::create() {
    Game& g = game();
    depth = kDepth;
    sprite_index = g.assets().sprite("spr_03_ball");
    gravity = kGravity;
    gravity_direction = 270;
    angle_speed = g.random().random_range(7, 12);
    angle_napr = g.random().choose({-1.0, 1.0});
    ball_collision = 0;
}

double obj_03_ball::lifted(double direction) {
    const double d = wrap(direction);
    if (flt(d, 20) || fge(d, 270)) return 60;
    if (fge(d, 160)) return 120;
    return d;
}

void obj_03_ball::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double x_at_start = x;
    // 1. With the ground.
    x -= ev(EventRow::train, TrainCell::scroll_speed) / 2;
    // 2. Sideways drag.
    if (fge(std::abs(hspeed()), kDrag)) set_hspeed(hspeed() - std::copysign(kDrag, hspeed()));
    else set_hspeed(0);
    // 3. Spin.
    if (fgt(angle_speed, 0)) {
        image_angle += angle_napr * angle_speed;
        angle_speed -= kSpinLoss;
    }
    // 4. and 5. The racket.
    obj_03_racket* racket = g.first<obj_03_racket>();
    const bool touching = racket && engine::instances_overlap(*this, *racket);
    if (touching && feq(ball_collision, 0)) hit();
    else if (!touching && feq(ball_collision, 1)) ball_collision = 0;
    // 6. The sides, while the small station is in view.
    const obj_03_station* station = g.first<obj_03_station>();
    if (station && fgt(station->x, 0)) sides(x_at_start);
    // 7. The top.
    if (flt(y, kTop)) {
        y = kTopPut;
        auto& r = g.random();
        set_direction(wrap(360 - direction() + r.irandom_range(-10, 10)));
        set_speed(speed() / r.choose({1.5, 2.0, 2.5}));
    }
    // 8. Out at the bottom.
    if (fge(y, kGone)) {
        if (fgt(ev(EventRow::racket_game, RacketGameCell::racket_hits), 0))
            scr_03_snd_racket_ball(g, racket_game_over, 0, 0, 0);
        g.destroy(this);
    }
}

void obj_03_ball::hit() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    auto& r = g.random();
    const double energy = vspeed() / 15;
    ball_collision = 1;
    ev.set(EventRow::racket_game, RacketGameCell::racket_hits,
           ev(EventRow::racket_game, RacketGameCell::racket_hits) + 1);
    const double d = direction();
    if (fgt(d, 180) && flt(d, 360)) {
        // 1. The bounce.
        const int roll = r.irandom_range(0, 6);
        if (roll == 1) {
            set_direction(wrap(d / 2 + r.irandom_range(-5, 5)));
        } else if (roll >= 2 && roll <= 4) {
            set_direction(wrap(360 - d + r.irandom_range(-15, 15)));
        } else if (roll == 5) {
            set_direction(wrap(d + 180 + r.irandom_range(-5, 5)));
            set_speed(speed() + r.random_range(0, 2));
        } else {
            set_direction(wrap(d + 180 + r.irandom_range(-15, 15)));
        }
        // 2. A racket moving up speeds the ball up.
        set_vspeed(vspeed() - ev(EventRow::racket_game, RacketGameCell::racket_swing) / 20);
        // 3. Whatever the twist, the ball leaves upward.
        set_direction(lifted(direction()));
        // 4. The racket dips and tilts; the ball sits on it.
        if (obj_03_racket* racket = g.first<obj_03_racket>()) {
            racket->racket_shuffle_y = obj_03_racket::kDip;
            const double dir = direction();
            if (fgt(dir, 0) && flt(dir, 90)) racket->image_angle = -(r.irandom_range(1, 5) + dir / 20);
            else if (fgt(dir, 90) && flt(dir, 180)) racket->image_angle = r.irandom_range(1, 5) + dir / 20;
            y = racket->y - kAboveRacket;
        }
        // 5. The flash and the spore.
        g.create<obj_03_balloons_flash>(x, y);
        auto* spore = g.create<obj_03_mushroom_elem>(x, y);
        spore->image_index = 1;
        spore->image_xscale = r.random_range(0.3, 1);
        spore->depth = kSporeDepth;
    }
    // 3. A new spin.
    angle_speed = r.random_range(0, 8);
    angle_napr = r.choose({-1.0, 1.0});
    // 4. The hit's cues.
    scr_03_snd_racket_ball(g, ball_hit, x, y, energy);
    scr_03_snd_racket_ball(g, racket_music_swell, x, y, energy);
}

void obj_03_ball::sides(double x_at_start) {
    Game& g = game();
    auto& r = g.random();
    const double d = direction();
    bool at_side = false;
    if (fle(x, 0) && flt(y, kSideLowest)) {
        at_side = true;
        if (fge(d, 180) && flt(d, 270)) set_direction(wrap(d - 180 + r.irandom_range(-10, 10)));
        else if (fge(d, 90) && flt(d, 180)) set_direction(wrap(180 - d + r.irandom_range(-10, 10)));
    } else if (fge(x, kRight) && flt(y, kSideLowest)) {
        at_side = true;
        if (fge(d, 270) && flt(d, 360)) set_direction(wrap(d - 180 + r.irandom_range(-10, 10)));
        else if (fge(d, 0) && flt(d, 90)) set_direction(wrap(180 - d + r.irandom_range(-10, 10)));
    }
    if (!at_side) return;
    x = x_at_start;
    scr_03_snd_racket_ball(g, ball_wall, x, y, speed() / 12);
}

void obj_03_ball::members(engine::MemberSink& m) const {
    m("angle_speed", angle_speed);
    m("angle_napr", angle_napr);
    m("ball_collision", ball_collision);
}

}  // namespace pibbleton

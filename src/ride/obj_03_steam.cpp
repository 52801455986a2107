#include "ride/obj_03_steam.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_delta.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;
using engine::fle;

// The jet starts with one invisible puff at the dome, which dies in the first drawn frame.
void obj_03_steam::create() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    depth = kDepth;
    sprite_ = g.assets().sprite("spr_03_steam");
    steam_count = kCountStart;
    steam_del = 0;
    Puff first;
    first.x = ev(EventRow::train, TrainCell::loco_x) + kEmitDx;
    first.y = ev(EventRow::train, TrainCell::loco_body_y) + kEmitDy;
    first.alpha = 0;
    steam.append(first);
}

void obj_03_steam::draw() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    engine::Random& rnd = g.random();
    const double delta = room_delta(g);
    const double v = std::fabs(ev(EventRow::train, TrainCell::train_velocity));
    const double s = ev(EventRow::train, TrainCell::scroll_speed);

    auto& cv = g.canvas();
    for (Puff& p : steam) {
        // It drifts with the ground and rises on a lift that fades, turning, growing and
        // fading a little unevenly.
        p.x -= s / 2;
        p.y -= (7 * delta + rnd.random_range(-2, 5)) * p.lift / 2;
        p.angle += 1 * delta;
        p.scale += (0.03 + rnd.random_range(-0.01, 0.01)) * delta;
        p.alpha -= (0.025 + rnd.random_range(0.001, 0.01)) * delta;
        if (fgt(p.lift, 0)) p.lift -= 0.01 * delta;
        if (fgt(p.alpha, 0))
            cv.sprite_ext(sprite_, 0, p.x, p.y, p.scale, p.scale, p.angle, engine::kWhite, p.alpha);
        if (p.alive && (fle(p.alpha, 0) || fle(p.x, -50) || fle(p.y, -50))) {
            p.alive = false;
            steam_del += 1;
        }
    }

    steam_count -= 1 * delta;
    if (appended() < steam_array_max && fle(steam_count, 0)) {
        Puff p;
        p.x = ev(EventRow::train, TrainCell::loco_x) + kEmitDx;
        p.y = ev(EventRow::train, TrainCell::loco_body_y) + kEmitDy +
              rnd.irandom_range(0, kEmitSpread);
        p.angle = rnd.irandom_range(0, 359);
        p.scale = 0.1;
        p.alpha = 0.9 + v / 80;
        p.lift = 1;
        p.alive = true;
        steam.append(p);
        steam_count = kCountNext;
        if (appended() == 1) g.glb.GLB_sounds.set(SoundRow::snd_steam, OneShotCell::snd_request, 1);
    }

    // The jet ends as a whole: puffs still faintly visible vanish with it.
    if (fge(steam_del, kDeadToEnd)) g.destroy(this);
}

}  // namespace pibbleton

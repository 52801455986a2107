#include "ride/obj_03_smoke_wls.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_delta.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;
using engine::fle;

// The cloud starts with one invisible puff at the wheels, which dies in the first drawn frame.
void obj_03_smoke_wls::create() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    depth = kDepth;
    sprite_ = g.assets().sprite("spr_03_smoke");
    smoke_wls_count = kCountStart;
    smoke_wls_del = 0;
    Puff first;
    first.x = ev(EventRow::train, TrainCell::loco_x) + kEmitDx;
    first.y = ev(EventRow::train, TrainCell::loco_base_y) + kEmitDy;
    first.alpha = 0;
    wls_smoke.append(first);
}

void obj_03_smoke_wls::draw() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    engine::Random& rnd = g.random();
    const double delta = room_delta(g);
    const double v = std::fabs(ev(EventRow::train, TrainCell::train_velocity));
    const double s = ev(EventRow::train, TrainCell::scroll_speed);

    auto& cv = g.canvas();
    for (Puff& p : wls_smoke) {
        // It creeps backward while its fade lasts and drifts with the ground at a quarter of
        // the scroll; it sinks a little unevenly, faster and faster, turning, growing, fading.
        p.x -= (3 * p.fade + s / 2) * delta;
        p.y += (1 + rnd.random_range(0.5, 1)) * (p.fade / 10) * p.sink * delta;
        p.angle += 1;
        p.scale += (0.05 + rnd.random_range(-0.01, 0.01)) * delta;
        p.alpha -= (0.005 + rnd.random_range(0.001, 0.02)) * delta;
        if (fgt(p.fade, 0)) p.fade -= 0.01 * delta;
        p.sink += 0.1 * delta;
        if (fgt(p.alpha, 0))
            cv.sprite_ext(sprite_, p.frame, p.x, p.y, p.scale, p.scale, p.angle, engine::kWhite,
                          p.alpha);
        if (p.alive && (fle(p.alpha, 0) || fle(p.x, -50) || fge(p.y, kGroundY))) {
            p.alive = false;
            smoke_wls_del += 1;
        }
    }

    smoke_wls_count -= 1 * delta;
    if (appended() < kAppendedMax && fle(smoke_wls_count, 0)) {
        Puff p;
        p.x = ev(EventRow::train, TrainCell::loco_x) + kEmitDx +
              rnd.irandom_range(-kEmitSpreadX, kEmitSpreadX);
        p.y = ev(EventRow::train, TrainCell::loco_base_y) + kEmitDy +
              rnd.irandom_range(-kEmitSpreadY, kEmitSpreadY);
        p.angle = rnd.irandom_range(0, 359);
        p.scale = 0.5;
        p.alpha = 0.5 + v / 80;
        p.frame = rnd.choose({0.0, 1.0, 2.0});
        p.fade = 1;
        p.sink = 1;
        p.alive = true;
        wls_smoke.append(p);
        smoke_wls_count = kCountNext;
    }

    // The cloud ends as a whole, which lets the locomotive make the next one.
    if (fge(smoke_wls_del, kDeadToEnd)) g.destroy(this);
}

}  // namespace pibbleton

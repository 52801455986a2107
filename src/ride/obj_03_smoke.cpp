#include "ride/obj_03_smoke.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_delta.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;
using engine::flt;

// The table starts with one dead puff above the chimney; the first real puff comes once the
// chimney_smoke row's countdown has run out.
void obj_03_smoke::create() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    depth = kDepth;
    sprite_ = g.assets().sprite("spr_03_smoke");
    smoke_color = tint(0);
    Puff first;
    first.x = ev(EventRow::train, TrainCell::loco_x) + kEmitDx;
    first.y = ev(EventRow::train, TrainCell::loco_base_y) + kStartDy;
    first.angle = 0;
    first.scale = 1;
    first.alpha = 0;
    first.frame = g.random().choose({0.0, 1.0, 2.0});
    first.grey = 0;
    train_smoke.append(first);
}

bool obj_03_smoke::dead(const Puff& p) {
    return fle(p.alpha, 0) || fle(p.x, -50) || fle(p.y, -50);
}

engine::Color obj_03_smoke::tint(double grey) {
    const int c = static_cast<int>(engine::round_even(engine::clamp(kGreyBase + grey, 0, 255)));
    return engine::rgb(c, c, c);
}

// A new puff at the chimney's mouth, near black; its scale and alpha are the caller's.
obj_03_smoke::Puff obj_03_smoke::fresh_puff() {
    Game& g = game();
    const Table& ev = g.glb.GLB_event;
    engine::Random& rnd = g.random();
    Puff p;
    p.x = ev(EventRow::train, TrainCell::loco_x) + kEmitDx +
          rnd.irandom_range(-kEmitSpread, kEmitSpread);
    p.y = ev(EventRow::train, TrainCell::loco_base_y) + kEmitDy +
          rnd.irandom_range(-kEmitSpread, kEmitSpread);
    p.angle = rnd.irandom_range(0, 359);
    p.frame = rnd.choose({0.0, 1.0, 2.0});
    p.grey = 0;
    return p;
}

bool obj_03_smoke::chimney_pressed() {
    Game& g = game();
    if (!g.input().pressed()) return false;
    const Table& ev = g.glb.GLB_event;
    const double lx = ev(EventRow::train, TrainCell::loco_x);
    const double by = ev(EventRow::train, TrainCell::loco_body_y);
    const double px = g.pointer_x(), py = g.pointer_y();
    return fge(px, lx + kChimneyLeft) && fle(px, lx + kChimneyRight) && fge(py, by + kChimneyTop) &&
           fle(py, by + kChimneyBottom);
}

void obj_03_smoke::draw() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    engine::Random& rnd = g.random();
    const double delta = room_delta(g);
    const double v = std::fabs(ev(EventRow::train, TrainCell::train_velocity));
    const double s = ev(EventRow::train, TrainCell::scroll_speed);
    constexpr auto row = EventRow::chimney_smoke;
    constexpr auto countdown = ChimneySmokeCell::smoke_puff_countdown;

    // The chimney tap offered in an earlier drawn frame: the sound, and a big puff if a puff is
    // restarted in this very frame.
    bool big_puff = false;
    if (const TapArbiter* arb = tap_arbiter(g);
        arb && feq(arb->touch_id, id()) && feq(arb->touch_event, touch_chimney)) {
        clear_touch(g);
        big_puff = true;
        g.glb.GLB_sounds.set(SoundRow::snd_chimney, OneShotCell::snd_request, 1);
    }

    auto& cv = g.canvas();
    double last_grey = 0;  // the grey of the last row, as it was drawn
    for (Puff& p : train_smoke) {
        last_grey = p.grey;
        // A puff that has faded out never shows again (its alpha only falls) and waits to be
        // started afresh: it is neither moved nor tinted, only its grey goes on.
        const bool faded = fle(p.alpha, 0);
        if (!faded) {
            // It drifts with the ground, rises (sinks once the train runs faster than 20),
            // turns, grows and fades, faster while the train runs.
            p.x -= s / 2;
            p.y -= 2 * delta - v / 20;
            p.angle += 1 * delta;
            p.scale += 0.03 * delta;
            p.alpha -= 0.002 * delta + v / 5000;
        }
        // From near black to RGB(243, 243, 243) over 230 frames.
        const double grey = p.grey;
        if (flt(p.grey, kGreyTop)) p.grey += 2 * delta;
        if (!faded && engine::fgt(p.alpha, 0) && cv.drawing()) {
            smoke_color = tint(grey);
            cv.sprite_ext(sprite_, p.frame, p.x, p.y, p.scale, p.scale, p.angle, smoke_color,
                          p.alpha);
        }
        // Once the table is full, a dead puff is started again in place; the countdown being
        // set back, no second one is restarted in this frame.
        if (fle(ev(row, countdown), 0) && dead(p)) {
            ev.set(row, countdown, kCountdownRestart);
            Puff r = fresh_puff();
            if (big_puff) {
                r.scale = rnd.choose({2.0, 2.25, 2.5, 3.0, 3.25, 3.5}) + v / 20;
                r.alpha = rnd.choose({0.25, 0.35, 0.4, 0.45, 0.5}) + v / 80;
            } else {
                r.scale = 1 + v / 20;
                r.alpha = 0.15 + v / 80;
            }
            p = r;
        }
    }

    // The tint the frame ends on is the last row's, drawn or not.
    if (train_smoke.size() > 0) smoke_color = tint(last_grey);

    ev.add(row, countdown, -(0.5 + v));

    // While the table fills, a new puff is appended each time the countdown runs out.
    if (!train_smoke.full() && fle(ev(row, countdown), 0)) {
        Puff p = fresh_puff();
        p.scale = 2;
        p.alpha = 0.16 + v / 80;
        train_smoke.append(p);
        ev.set(row, ChimneySmokeCell::smoke_puff_index,
               static_cast<double>(train_smoke.size() - 1));
        ev.set(row, countdown, kCountdownRestart);
    }

    if (chimney_pressed()) whrite_touch(g, depth, touch_chimney, id());
}

}  // namespace pibbleton

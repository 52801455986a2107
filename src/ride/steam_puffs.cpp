#include "ride/steam_puffs.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "ride/obj_03_delta.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;
using engine::fle;

namespace {

// One frame of a puff's motion. The random draws of each kind come in its own order: the
// rise, the growth, the fading.
void move(const SteamKind& k, SteamPuffs::Puff& p, engine::Random& rnd, double delta, double s) {
    switch (k.law) {
        case SteamLaw::rise:
            p.x -= s / 2;
            p.y -= (7 * delta + rnd.random_range(-2, 5)) * p.fade / 2;
            p.angle += 1 * delta;
            p.scale += (0.03 + rnd.random_range(-0.01, 0.01)) * delta;
            p.alpha -= (0.025 + rnd.random_range(0.001, 0.01)) * delta;
            if (fgt(p.fade, 0)) p.fade -= 0.01 * delta;
            break;
        case SteamLaw::creep:
            p.x -= (3 * p.fade + s / 2) * delta;
            p.y += (1 + rnd.random_range(0.5, 1)) * (p.fade / 10) * p.sink * delta;
            p.angle += 1;
            p.scale += (0.05 + rnd.random_range(-0.01, 0.01)) * delta;
            p.alpha -= (0.005 + rnd.random_range(0.001, 0.02)) * delta;
            if (fgt(p.fade, 0)) p.fade -= 0.01 * delta;
            p.sink += 0.1 * delta;
            break;
    }
}

// A puff that has faded out, or left the screen on the left, or above it while rising, or
// reached the ground while sinking.
bool dead(const SteamKind& k, const SteamPuffs::Puff& p) {
    if (fle(p.alpha, 0) || fle(p.x, -50)) return true;
    return k.law == SteamLaw::rise ? fle(p.y, -50) : fge(p.y, SteamPuffs::kGroundY);
}

}  // namespace

// It starts with one invisible puff where the puffs come from, which dies in the first drawn
// frame.
void SteamPuffs::create() {
    Game& g = game();
    const SteamKind& k = kind();
    const Table& ev = g.glb.GLB_event;
    depth = k.depth;
    sprite_ = g.assets().sprite(k.sprite);
    puff_count = kCountStart;
    puffs_dead = 0;
    Puff first;
    first.x = ev(EventRow::train, TrainCell::loco_x) + k.emit_dx;
    first.y = ev(EventRow::train, k.emit_y_from) + k.emit_dy;
    first.scale = k.start_scale;
    first.alpha = 0;
    puffs.append(first);
}

void SteamPuffs::draw() {
    Game& g = game();
    const SteamKind& k = kind();
    const Table& ev = g.glb.GLB_event;
    engine::Random& rnd = g.random();
    const double delta = room_delta(g);
    const double v = std::fabs(ev(EventRow::train, TrainCell::train_velocity));
    const double s = ev(EventRow::train, TrainCell::scroll_speed);

    auto& cv = g.canvas();
    const int appended_max = k.appended_max;
    for (Puff& p : puffs) {
        // A puff that has faded out still draws its random numbers (the stream stays the
        // same), but is no longer moved: its alpha only falls, so it never shows again.
        if (!p.alive && fle(p.alpha, 0)) {
            rnd.random_range(0, 1);
            rnd.random_range(0, 1);
            rnd.random_range(0, 1);
            continue;
        }
        move(k, p, rnd, delta, s);
        if (fgt(p.alpha, 0))
            cv.sprite_ext(sprite_, p.frame, p.x, p.y, p.scale, p.scale, p.angle, engine::kWhite,
                          p.alpha);
        if (p.alive && dead(k, p)) {
            p.alive = false;
            puffs_dead += 1;
        }
    }

    puff_count -= 1 * delta;
    if (appended() < appended_max && fle(puff_count, 0)) {
        Puff p;
        p.x = ev(EventRow::train, TrainCell::loco_x) + k.emit_dx;
        if (k.spread_x > 0) p.x += rnd.irandom_range(-k.spread_x, k.spread_x);
        p.y = ev(EventRow::train, k.emit_y_from) + k.emit_dy +
              rnd.irandom_range(k.spread_y_min, k.spread_y_max);
        p.angle = rnd.irandom_range(0, 359);
        p.scale = k.start_scale;
        p.alpha = k.start_alpha + v / 80;
        if (k.random_frame) p.frame = rnd.choose({0.0, 1.0, 2.0});
        p.fade = 1;
        p.sink = 1;
        p.alive = true;
        puffs.append(p);
        puff_count = kCountNext;
        if (k.sound_on_first && appended() == 1)
            g.glb.GLB_sounds.set(SoundRow::snd_steam, OneShotCell::snd_request, 1);
    }

    // It ends as a whole: puffs still faintly visible vanish with it (and the locomotive may
    // make the next one).
    if (fge(puffs_dead, k.dead_to_end)) g.destroy(this);
}

}  // namespace pibbleton

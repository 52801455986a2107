/*
 * Lays the heap out once in create, then acts as a gate in update. The two halves share the
 * apple_heap row of GLB_event: create publishes the place, an active flag and a count, and update
 * scrolls the place and watches both it and the count. When either reaches its limit, update
 * clears the row, changes the music's target and the driver's pose, and destroys the object.
 */
#include "ride/obj_03_heap_apple.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_apple.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
using engine::fle;

void obj_03_heap_apple::create() {
    Game& g = game();
    auto& rng = g.random();
    Table& ev = g.glb.GLB_event;
    ev.set(EventRow::apple_heap, AppleHeapCell::apple_heap_x, x);
    ev.set(EventRow::apple_heap, AppleHeapCell::apple_heap_active, 1);
    ev.set(EventRow::apple_heap, AppleHeapCell::apple_heap_count, 0);
    // The pyramid, bottom row first: resting heap-plane apples as they are created.
    for (int r = 0; r < kRows; ++r) {
        // Row r starts 12 px further in and holds two apples fewer: row 0 has 18 from x, row 7 has
        // 4 from x + 84. The eight rows add up to 88.
        double ax = x + kRowIndent * r;
        for (int k = 0; k < kBottomRowApples - 2 * r; ++k) {
            if (k > 0) ax += rng.choose({10.0, 12.0, 15.0});
            g.create<obj_03_apple>(ax, y - kRowRise * r);
            // Counted here for the pyramid alone, so the twelve scattered apples add nothing to
            // the count that holds the heap closed.
            ev.add(EventRow::apple_heap, AppleHeapCell::apple_heap_count, 1);
        }
    }
    // Behind the track, resting on grounds of their own.
    for (int k = 0; k < kScattered; ++k) {
        const double gy = obj_03_apple::kBackGroundFrom + rng.irandom_range(0, 20);
        const double ax = x + kBackFromX + rng.irandom_range(0, static_cast<int>(kBackSpread));
        auto* a = g.create<obj_03_apple>(ax, gy);
        a->to_back_plane();
        a->ground = gy;
    }
    // In front of the track, loose: each hops once in its first frame.
    for (int k = 0; k < kScattered; ++k) {
        const double ax = x + kFrontFromX + rng.irandom_range(0, static_cast<int>(kFrontSpread));
        auto* a = g.create<obj_03_apple>(ax, obj_03_apple::kFrontGround);
        a->ground = obj_03_apple::kFrontGround;
        a->depth = apple_depth_front;
        a->apple_collision = 1;
    }
    if (auto* trees = g.first<obj_03_mngr_trees>()) trees->apple_tree_true = 1;
}

void obj_03_heap_apple::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double s = ev(EventRow::train, TrainCell::scroll_speed);
    // The published place and x move by the same half scroll, so the two keep step; the test below
    // reads the published one.
    ev.add(EventRow::apple_heap, AppleHeapCell::apple_heap_x, -s / 2);
    x -= s / 2;
    // Open: few enough apples left, or the heap has scrolled past (driven by with the keys).
    if (fle(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_x), 0) ||
        fle(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_count), kOpenAtCount)) {
        ev.set(EventRow::apple_heap, AppleHeapCell::apple_heap_active, 0);
        ev.set(EventRow::apple_heap, AppleHeapCell::apple_heap_x, 0);
        ev.set(EventRow::apple_heap, AppleHeapCell::apple_heap_count, 0);
        g.glb.GLB_sounds.set(SoundRow::snd_music, SndMusicCell::snd_target, kMusicBack);
        if (auto* train = g.first<obj_03_mngr_train>()) {
            train->mouse_pose = driver_dance;
            train->mouse_random_true = 0;
            train->mouse_animindex = 0;
        }
        g.destroy(this);
    }
}

}  // namespace pibbleton

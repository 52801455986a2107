#pragma once
// The tap arbiter: one pending offer, so that a press starts at most one action, and the
// candidate drawn in front gets it.
//
// In the frame of a press every candidate under the pointer offers itself with whrite_touch
// (its depth, its own action code, its id). The smallest depth wins; on a tie the first offer
// stays. In its next run of the same handler the winner finds its id and code here, calls
// clear_touch and acts.
namespace pibbleton {

class Game;

inline constexpr double touch_depth_free = 9999;

struct TapArbiter {
    double touch_depth = touch_depth_free;
    double touch_event = 0;
    double touch_id = 0;  // no instance has the id 0

    bool held() const;
    void free() {
        touch_depth = touch_depth_free;
        touch_event = 0;
        touch_id = 0;
    }
};

// Keeps the offer only if its depth is strictly smaller (by more than 0.001) than the one held.
void whrite_touch(Game& game, double depth, double code, double id);
// Frees the arbiter; on a free arbiter it changes nothing.
void clear_touch(Game& game);
// The current room's arbiter, or null where the room has none.
TapArbiter* tap_arbiter(Game& game);

}  // namespace pibbleton

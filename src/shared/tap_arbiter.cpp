#include "shared/tap_arbiter.hpp"

#include "engine/numbers.hpp"
#include "shared/game.hpp"

namespace pibbleton {

bool TapArbiter::held() const { return engine::fne(touch_depth, touch_depth_free); }

TapArbiter* tap_arbiter(Game& game) { return game.arbiter(); }

void whrite_touch(Game& game, double depth, double code, double id) {
    TapArbiter* arb = game.arbiter();
    if (!arb) return;
    // A holder that has been destroyed before it took its tap up would block every tap behind
    // it: an offer whose instance no longer lives counts as no offer. A deactivated holder is
    // still living and keeps its tap (the pause).
    if (arb->held() && game.find(arb->touch_id) == nullptr) arb->free();
    if (engine::flt(depth, arb->touch_depth)) {
        arb->touch_depth = depth;
        arb->touch_event = code;
        arb->touch_id = id;
    }
}

void clear_touch(Game& game) {
    TapArbiter* arb = game.arbiter();
    if (arb && arb->held()) arb->free();
}

}  // namespace pibbleton

#include "passengers/obj_03_crocodile.hpp"

#include "shared/event_table.hpp"

namespace pibbleton {
namespace {
// The racket game's ball, an object of that game: known here by its type alone.
const engine::ObjectType kBall = engine::object_type_of("03_ball");
}  // namespace

void obj_03_crocodile::create() {
    SkeletalPassenger::create();
    object_ball_create = 1;
}

bool obj_03_crocodile::game_may_start() const {
    const Table& ev = game().glb.GLB_event;
    return game().count(kBall) == 0 && engine::feq(ev(EventRow::boar_game, BoarGameCell::game_status), game_off) &&
           engine::feq(ev(EventRow::racket_game, RacketGameCell::racket_game_status), game_off);
}

double obj_03_crocodile::body_offer(bool both_full) {
    if (both_full) return game_may_start() ? touch_trick : 0;
    const double racket = game().glb.GLB_event(EventRow::racket_game, RacketGameCell::racket_game_status);
    return engine::feq(racket, game_off) ? touch_board : 0;
}

double obj_03_crocodile::head_offer() { return game_may_start() ? touch_trick : 0; }

void obj_03_crocodile::trick_block() {
    if (engine::fge(frame(), kTrickEndFrame)) {
        object_ball_create = 1;
        pose = pose_reset;
    }
}

}  // namespace pibbleton

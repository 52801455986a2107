#include "passengers/obj_03_boar.hpp"

#include "shared/event_table.hpp"

namespace pibbleton {

void obj_03_boar::create() {
    SkeletalPassenger::create();
    skeleton_animation_set(2, "anim_play_oreh_none");
}

bool obj_03_boar::offers_allowed() const {
    const Table& ev = game().glb.GLB_event;
    return engine::feq(ev(EventRow::boar_game, BoarGameCell::game_status), game_off) &&
           engine::feq(ev(EventRow::racket_game, RacketGameCell::racket_game_status), game_off);
}

}  // namespace pibbleton

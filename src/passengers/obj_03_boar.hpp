#pragma once
// 03_boar: the skeletal passenger on one seat that hosts the nut game. It has no trick; it
// makes every offer only while neither game runs, and a press on its body asks for a seat
// unless both wagons are full. Track 2 holds "anim_play_oreh_none" from its creation on.
//
// The nut game (the invitation on its head, the play poses 20 to 26, the columns, the catches)
// comes with the nut game's own objects: clock_rule() is the boar's own rule before the
// animation clock, species_block() runs its play poses, and offer_taps() is where its own
// offers join the common ones in their order. Its play poses already move with the ground.
#include "passengers/skeletal_passenger.hpp"

namespace pibbleton {

class obj_03_boar : public SkeletalSpeciesObject<obj_03_boar, boar> {
public:
    void create() override;

protected:
    double body_offer(bool both_full) override { return both_full ? 0 : touch_board; }
    bool offers_allowed() const override;
};

}  // namespace pibbleton

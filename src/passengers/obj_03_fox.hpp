#pragma once
// 03_fox: the sprite passenger whose trick is a dance of five passes of its dance animation,
// after which it stands again. The sound director plays the dance tune from its pose and counter.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_fox : public SpriteSpeciesObject<obj_03_fox, fox> {
public:
    static constexpr double kPasses = 5;
    static constexpr double kDanceStep = 0.15;
    static constexpr double kDanceLimit = 7.8;  // a pass reaches 7.95, frames 0 .. 7

    void create() override;

    double fox_dance = 0;  // passes still to play

protected:
    void species_members(engine::MemberSink& m) const override { m("fox_dance", fox_dance); }
    void trick_started() override { fox_dance = kPasses; }
    void trick_block() override;
    bool draw_own_pose() override;

private:
    engine::SpriteId dance_ = engine::kNoSprite;
};

}  // namespace pibbleton

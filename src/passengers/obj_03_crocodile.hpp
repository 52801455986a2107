#pragma once
// 03_crocodile: the skeletal passenger on one seat that hosts the racket game. Its trick,
// "anim_play", is the start of that game: a press on its head (or on its body while both
// wagons are full) asks for it while no ball is in the air and neither game runs; a press on
// its body asks for a seat only while no racket game runs.
//
// The game itself (the racket, the ball, the stars, the celebration in pose_happy) comes with
// the racket game's own objects: trick_started() is where a game starts, trick_block() where
// the crocodile serves, and species_block() where it meets the goals and celebrates. Until
// then the trick plays its animation to its end and the crocodile stands again.
#include "passengers/skeletal_passenger.hpp"

namespace pibbleton {

class obj_03_crocodile : public SkeletalSpeciesObject<obj_03_crocodile, crocodile> {
public:
    static constexpr double pose_happy = 6;
    static constexpr double kTrickEndFrame = 140;

    void create() override;

    double object_ball_create = 1;  // 1 while the crocodile may serve a ball

protected:
    void species_members(engine::MemberSink& m) const override { m("object_ball_create", object_ball_create); }
    void trick_block() override;
    double body_offer(bool both_full) override;
    double head_offer() override;
    // No ball in the air and neither game running: a game may start.
    bool game_may_start() const;
};

}  // namespace pibbleton

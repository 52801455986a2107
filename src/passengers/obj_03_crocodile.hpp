#pragma once
// 03_crocodile: the skeletal passenger on one seat that hosts the racket game. Its trick,
// "anim_play", is the start of that game: a press on its head (or on its body while both
// wagons are full) asks for it while no ball is in the air and neither game runs; a press on
// its body asks for a seat only while no racket game runs.
//
// A game starts with the trick: the row racket_game is set for a new game, the racket comes at
// frame 72 of "anim_play" and the ball is served at 116. While a ball is in the air the
// crocodile meets the goals (5, then 12, then 25 hits) whenever it stands or walks: a star for
// each of the first three, and a dance with cheering, a fife and confetti over the platform.
#include "passengers/skeletal_passenger.hpp"

namespace pibbleton {

class obj_03_crocodile : public SkeletalSpeciesObject<obj_03_crocodile, crocodile> {
public:
    static constexpr double pose_happy = 6;
    static constexpr double kTrickEndFrame = 140;
    static constexpr double kRacketFrame = 72, kCallFrame = 92, kServeFrame = 116;
    static constexpr double kDanceEndFrame = 108, kConfettiFrame = 4;
    static constexpr double kDanceSteps[6] = {16, 32, 48, 64, 80, 96};
    static constexpr double kServeAbove = 220, kServeAside = 5, kServeSpeed = 16;
    static constexpr double kStarX = 640, kStarY = 228;
    static constexpr int kConfetti = 200;

    void create() override;

    double object_ball_create = 1;  // 1 while the crocodile may serve a ball

protected:
    void species_members(engine::MemberSink& m) const override { m("object_ball_create", object_ball_create); }
    void trick_started() override;
    void trick_block() override;
    void species_block() override;
    double body_offer(bool both_full) override;
    double head_offer() override;
    // No ball in the air and neither game running: a game may start.
    bool game_may_start() const;
    void before_removal() override;
    void serve();
    void meet_goal();
    void celebrate();
    void confetti();
};

}  // namespace pibbleton

#pragma once
// 03_owl: the sprite passenger whose trick is a stretch. A press on its head while it stands or
// walks starts it: the owl stretches, walks slowly up and down the platform until a roll ends
// the walk, finishes its stretch and stands again. The sound director plays the stretch sounds
// and the steps from its pose and counter.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_owl : public SpriteSpeciesObject<obj_03_owl, owl> {
public:
    static constexpr double pose_walk_2 = 2;       // the slow walk after the stretch
    static constexpr double pose_stretch_end = 9;  // the end of the stretch

    static constexpr double kStep = 0.25;
    static constexpr double kWalkLimit = 3.75;     // the slow walk's counter cycles 0 .. 4.0
    static constexpr double kWalkSpeed = 1.5;
    static constexpr double kStretchLimit = 6.5;   // the stretch reaches 6.75
    static constexpr double kEndLimit = 14.5;      // the end of the stretch reaches 14.75
    static constexpr int kEndRoll = 320, kEndRollHit = 126;  // 1 in 321 a frame of the walk
    // The head: pointer y from y - 146 to y - 70.
    static constexpr double kHeadTop = -146, kHeadBottom = -70;

    void create() override;

protected:
    void idle_block() override;
    void trick_block() override;
    bool offers_trick() override;
    bool draw_own_pose() override;

private:
    void walk_step(double facing);

    engine::SpriteId walk_2_ = engine::kNoSprite;
    engine::SpriteId stretch_ = engine::kNoSprite;
    engine::SpriteId stretch_end_ = engine::kNoSprite;
};

}  // namespace pibbleton

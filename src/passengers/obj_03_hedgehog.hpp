#pragma once
// 03_hedgehog: the sprite passenger whose trick is a ball. Tapped as its trick it curls up on
// the platform; while the train stands at the station the ball can be kicked: it flies, spins,
// bounces twice, rolls between the platform's walls, slows down, rolls back upright and uncurls
// once its time is used up.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_hedgehog : public SpriteSpeciesObject<obj_03_hedgehog, hedgehog> {
public:
    static constexpr double pose_trick = 2;  // the ball
    static constexpr double touch_ball_kick = 4;

    static constexpr double kRise = 40;           // the ball lies 40 px above the standing level
    static constexpr double kRestY = 515;         // the ball's resting level
    static constexpr double kCurlStep = 0.125;    // curling and uncurling, frames 0 .. 5
    static constexpr double kCurled = 5.75;       // curled once the counter is past this
    static constexpr double kLongestTime = 300;   // a kick adds 100 below this
    static constexpr double kKickTime = 100;
    static constexpr double kFriction = 0.012;
    static constexpr double kGravity = 0.35;
    static constexpr double kBounce = 6;          // a bounce keeps a sixth of the landing speed
    static constexpr double kKickY = 5;
    static constexpr double kKickBounces = 2;
    static constexpr double kRollBack = 2.5, kRollBackTurn = 5;
    static constexpr double kWallLeft = 50, kWallRight = 700, kWallIn = 5, kWallKeep = 0.8;
    static constexpr double kKickHalfW = 50, kKickTop = -50, kKickBottom = 40;

    void create() override;

    double hedgehog_ball_time = 0;
    double hedgehog_ball_angle = 0;
    double hedgehog_ball_spring = 0;

protected:
    void species_members(engine::MemberSink& m) const override;
    void trick_started() override;
    void trick_block() override;
    bool draw_own_pose() override;

private:
    void roll_ball();
    void uncurl();
    void walls();

    engine::SpriteId ball_ = engine::kNoSprite;
    engine::SpriteId ball_eye_ = engine::kNoSprite;
};

}  // namespace pibbleton

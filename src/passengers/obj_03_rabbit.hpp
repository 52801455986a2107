#pragma once
// 03_rabbit: the sprite passenger that hops in place now and then, and whose trick is taken
// from a press on its lower body, even while the train drives past: mostly it throws a handful
// of carrots (it goes on with what it was doing), one time in eight it sits down and eats.
// A press on its upper body boards it.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_rabbit : public SpriteSpeciesObject<obj_03_rabbit, rabbit> {
public:
    static constexpr int kRollHop = 250;
    static constexpr double kHopFrom = 550, kHopSpeed = -9, kHopGravity = 0.4;
    static constexpr double kGround = 555;
    static constexpr int kTrickRoll = 7, kMealRoll = 2;  // one trick in eight is a meal
    static constexpr int kManyRoll = 4;                 // ... one throw in eight is 25 carrots
    static constexpr int kMany = 25;
    static constexpr double kThrowFrom = -50;            // the carrots leave at y - 50
    static constexpr double kMealStep = 0.1, kMealLimit = 32.9;  // the meal reaches 33.0
    static constexpr double kScale = 0.9;
    // The lower body: within 50 px of x, pointer y from y - 59 to y.
    static constexpr double kLowHalfW = 50, kLowTop = -59, kLowBottom = 0;
    static constexpr double kMinY = 545;

    void create() override;

protected:
    void roll_extra(int r) override;
    void idle_block() override;
    void trick_started() override;
    void trick_block() override;
    bool draw_own_pose() override;

private:
    void hop();
    void throw_carrots();
    void offer_lower_body();

    // What the rabbit was doing when a trick was taken up: a throw goes on with it.
    double was_pose_ = pose_stay, was_counter_ = 0, was_roll_ = 1;

    engine::SpriteId hop_ = engine::kNoSprite;
    engine::SpriteId eat_ = engine::kNoSprite;
};

}  // namespace pibbleton

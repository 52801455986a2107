#pragma once
// 03_monkey: the sprite passenger that scratches itself now and then, and whose trick is
// blowing soap bubbles (03_soapbubble) that drift off the way it faces. The sound director plays
// the scratching and the blowing from its pose and counter.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_monkey : public SpriteSpeciesObject<obj_03_monkey, monkey> {
public:
    static constexpr int kRollScratch = 250;
    static constexpr double kStep = 0.125, kLimit = 10.875;  // both poses reach 11.0
    static constexpr double kBlowFrom = 5, kBlowTo = 8;       // bubbles while 5 <= counter < 8
    static constexpr double kMouthX = 70, kMouthY = -107;
    static constexpr int kBubblesFrom = 1, kBubblesTo = 5;           // bubbles a frame
    static constexpr int kLeftFrom = 150, kLeftTo = 200;             // facing left: degrees
    static constexpr int kRightFrom = -20, kRightTo = 30;            // facing right
    static constexpr double kSpeedFrom = 1.25, kSpeedTo = 5.25;
    static constexpr double kGround = 555;

    void create() override;

protected:
    void roll_extra(int r) override;
    void idle_block() override;
    void trick_block() override;
    bool draw_own_pose() override;

private:
    void stand();
    void blow();

    engine::SpriteId scratch_ = engine::kNoSprite;
    engine::SpriteId blow_ = engine::kNoSprite;
};

}  // namespace pibbleton

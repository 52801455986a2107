#pragma once
// 03_pig: the sprite passenger whose trick is an apple. A press on its face while it stands or
// walks makes it toss an apple high up; it watches it with its mouth opening, catches it when
// it comes back down to its mouth, chews it and stands again.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_pig : public SpriteSpeciesObject<obj_03_pig, pig> {
public:
    static constexpr double kStep = 0.125;
    static constexpr double kMouthOpen = 6;     // the mouth is open from here; the catch at 6.25
    static constexpr double kCaught = 6.25;
    static constexpr double kChewedLimit = 21.75;  // chewing reaches 21.875
    static constexpr double kMouth = -135;      // the apple's catching height above the pig's y
    static constexpr double kAppleStart = -72;  // where the apple leaves the pig
    static constexpr double kAppleDrift = 0.5;
    // The face: pointer y from y - 110 to y - 10.
    static constexpr double kFaceTop = -110, kFaceBottom = -10;

    void create() override;

protected:
    void trick_started() override;
    void trick_block() override;
    bool offers_trick() override;
    bool draw_own_pose() override;

private:
    void stand();

    engine::SpriteId eating_ = engine::kNoSprite;
};

}  // namespace pibbleton

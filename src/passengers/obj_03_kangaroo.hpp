#pragma once
// 03_kangaroo: the skeletal passenger that takes a whole wagon, hops as it walks, and whose
// trick takes a toy robot out of its pouch ("anim_robot"): two sounds at frame 80, and at
// frame 100 a 03_robot set 148 px to the side it faces, facing its way. A press on its pouch
// asks for the trick while fewer than five robots live; a press on its body while both wagons
// are full, while fewer than seven live.
#include "passengers/skeletal_passenger.hpp"

namespace pibbleton {

class obj_03_kangaroo : public SkeletalSpeciesObject<obj_03_kangaroo, kangaroo> {
public:
    static constexpr double kSoundFrame = 80, kRobotFrame = 100;
    static constexpr double kRobotAside = 148;
    static constexpr double kPouchRobots = 5, kBodyRobots = 7;
    static constexpr double kStepAtVolume = 0.45, kAppearVolume = 0.75;

protected:
    void trick_block() override;
    void ground_offers() override;
};

}  // namespace pibbleton

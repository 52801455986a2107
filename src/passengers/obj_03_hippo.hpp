#pragma once
// 03_hippo: the skeletal passenger that takes a whole wagon and whose trick is its take-off,
// "anim_takeoff": a frog is put on its head at frame 24, rides the animation's frames and leaps
// off into the station at frame 56 (obj_03_frog); the trick ends at frame 112.
#include "passengers/skeletal_passenger.hpp"

namespace pibbleton {

class obj_03_hippo : public SkeletalSpeciesObject<obj_03_hippo, hippo> {
public:
    static constexpr double kTrickCueFrame = 8;
    static constexpr double kFrogFrame = 24;
    static constexpr double kTrickEndFrame = 112;
    static constexpr double kFrogsAtMost = 20;  // no frog is launched while this many live
    static constexpr double kFrogCreateAbove = 203, kFrogAbove = 201, kFrogAside = 27;

    void create() override;

    double hippo_frog_create = 1;  // 1 while the running take-off has still to launch its frog

protected:
    void species_members(engine::MemberSink& m) const override { m("hippo_frog_create", hippo_frog_create); }
    void trick_block() override;
    double head_offer() override { return touch_trick; }
};

}  // namespace pibbleton

#pragma once
// 03_tractor: the tractor that the far fields plant on their pattern 5, driving on the spot with
// its engine running while it goes left with the pattern; it goes once it has passed the left
// edge. It is a skeleton: its wheels ("anim_move") on track 0 and its engine ("anim_motor") on
// track 1, both playing at 0.4 animation frames a frame.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_tractor : public GameObject<obj_03_tractor> {
  public:
    static constexpr std::string_view kName = "03_tractor";

    static constexpr std::string_view kSkeleton = "spr_03_tractor";
    static constexpr std::string_view kAnimMove = "anim_move";    // track 0
    static constexpr std::string_view kAnimMotor = "anim_motor";  // track 1
    static constexpr double kAnimationRate = 0.4;  // animation frames a frame, both tracks
    static constexpr double kLeftEdge = -400;      // destroyed below this x

    void create() override;
    void update() override;
};

}  // namespace pibbleton

#pragma once
// 03_tractor: the tractor that the far fields plant on their pattern 5, driving on the spot with
// its engine running while it goes left with the pattern; it goes once it has passed the left
// edge.
//
// The engine has no skeletal animation yet: the tractor stands in with a sprite sheet whose
// frames play at the animations' rate of 0.4 frames a frame.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_tractor : public GameObject<obj_03_tractor> {
  public:
    static constexpr std::string_view kName = "03_tractor";

    static constexpr double kAnimationRate = 0.4;  // animation frames a frame
    static constexpr double kLeftEdge = -400;      // destroyed below this x

    void create() override;
    void update() override;
};

}  // namespace pibbleton

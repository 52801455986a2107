#pragma once
// 03_mdgr_trees: a tree of the middle ground, or an apple tree of the orchard. Its planter gives
// it everything: its frame (held still), its scales, its tilt and its depth. It moves with the
// trees' share of the scroll, shows only near the view and goes once far past the left edge.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mdgr_trees : public GameObject<obj_03_mdgr_trees> {
  public:
    static constexpr std::string_view kName = "03_mdgr_trees";

    // The trees' parallax divisor, which the animals on their branches and the leaves share.
    static constexpr double kLayerDivisor = 3.5;
    static constexpr double kShownLeft = -200, kShownRight = 1480;
    static constexpr double kGoneLeft = -300;

    void create() override;
    void update() override;
    void end_update() override;
};

}  // namespace pibbleton

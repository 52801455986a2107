#pragma once
// 03_mngr_trees: plants the trees of the middle ground now and then as the train goes, and an
// orchard of four apple trees when the apple heap asks for one.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_trees : public GameObject<obj_03_mngr_trees> {
  public:
    static constexpr std::string_view kName = "03_mngr_trees";

    static constexpr int kMostTrees = 4;  // no ordinary tree comes while this many stand
    static constexpr double kTreeX = 1480, kTreeY = 580;
    static constexpr double kOrchardX = 1650, kOrchardY = 590;
    static constexpr int kOrchardTrees = 4;
    static constexpr double kSlowScroll = 4;  // up to it the countdown falls by a sixth of it
    static constexpr double kLeastScroll = 0.5;

    void create() override;
    void update() override;
    void draw() override {}
    void members(engine::MemberSink& m) const override { m("apple_tree_true", apple_tree_true); }

    // 1 while an orchard has been asked for and not yet planted; the apple heap sets it.
    double apple_tree_true = 0;

  private:
    void plant_orchard();
    void plant_tree();
};

}  // namespace pibbleton

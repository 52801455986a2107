#pragma once
// 03_mngr_trees: plants the trees of the middle ground now and then as the train goes, sometimes with an
// owl or a squirrel on a branch, and an orchard of four apple trees when the apple heap asks for one.
#include <array>

#include "shared/game.hpp"

namespace pibbleton {

// Where a tree animal sits on each of the three branches of each tree frame 0 to 5: its tilt
// (45 leans it left, -45 right) and its offset from the tree's foot, at scale 1 (dy upward).
// In a tree of frame 5 branches 2 and 3 are the same spot.
struct TreeBranch {
    double tilt, dx, dy;
};
inline constexpr std::array<std::array<TreeBranch, 3>, 6> kTreeBranches = {{
    {{{45, -85, 483}, {0, 51, 527}, {-45, 105, 437}}},
    {{{45, -63, 488}, {0, 27, 543}, {-45, 111, 483}}},
    {{{45, -97, 441}, {0, -5, 521}, {-45, 96, 474}}},
    {{{45, -95, 435}, {0, 5, 490}, {-45, 104, 384}}},
    {{{45, -131, 419}, {0, 26, 506}, {-45, 147, 318}}},
    {{{0, -107, 400}, {0, 92, 413}, {0, 92, 413}}},
}};

class obj_03_mngr_trees : public GameObject<obj_03_mngr_trees> {
  public:
    static constexpr std::string_view kName = "03_mngr_trees";

    static constexpr int kMostTrees = 4;  // no ordinary tree comes while this many stand
    static constexpr double kTreeX = 1480, kTreeY = 580;
    static constexpr double kOrchardX = 1650, kOrchardY = 590;
    static constexpr int kOrchardTrees = 4;
    static constexpr double kSlowScroll = 4;  // up to it the countdown falls by a sixth of it
    static constexpr double kLeastScroll = 0.5;
    // An owl in a tree larger than this sits on branch 1 or 3 only.
    static constexpr double kOwlOnMiddleBranchUpTo = 0.8;

    void create() override;
    void update() override;
    void draw() override {}
    void members(engine::MemberSink& m) const override { m("apple_tree_true", apple_tree_true); }

    // 1 while an orchard has been asked for and not yet planted; the apple heap sets it.
    double apple_tree_true = 0;

    // Puts a squirrel or an owl on a branch of a tree of the given scale (a new tree that
    // stands upright and unmirrored).
    void seat_animal(const engine::Instance& tree, double scale);

  private:
    void plant_orchard();
    void plant_tree();
};

}  // namespace pibbleton

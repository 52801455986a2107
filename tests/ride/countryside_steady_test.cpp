// The living countryside in steady frames: with birds in the sky, roadside balloons, mushrooms
// blowing spores, a toy plane, grass, a tree with its owl shaking down leaves and the sounds of
// it all, a frame that creates nothing allocates nothing.
#include <gtest/gtest.h>

#include "engine/allocation_count.hpp"
#include "ride/countryside_ride.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bird_in_sky.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mngr_bg_ptrns.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_toy_plane.hpp"
#include "ride/obj_03_tree_animal.hpp"
#include "sound/obj_03_sounds.hpp"

namespace pibbleton {
namespace {

TEST(CountrysideSteady, AFrameThatCreatesNothingAllocatesNothing) {
    if (!allocation_count::available()) GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    testing::CountrysideRide r(7, testing::CountrysideRide::Sounds::director);
    Game& g = r.g();
    r.t.renderer().set_recording(false);  // the recording renderer's own list is not the game's
    for (int i = 0; i < 600 && !g.audio().group_loaded(kTrainAudioGroup); ++i) r.step();
    // The spawners would bring new instances: everything here is placed by the test.
    g.destroy(g.first<obj_03_mngr_trees>());
    g.destroy(g.first<obj_03_mngr_bg_ptrns>());
    r.ev().set(EventRow::wagon_2, WagonCell::wagon_seats, left_seat_taken);
    r.scroll(2);
    for (int i = 0; i < 3; ++i) r.make<obj_03_bird_in_sky>(-50, 0)->x = 300 + 300 * i;
    for (int i = 0; i < 5; ++i) r.make<obj_03_balloons>(200 + 200 * i, 0);
    std::vector<obj_03_mushroom*> mushrooms;
    for (int i = 0; i < 3; ++i) mushrooms.push_back(r.make<obj_03_mushroom>(300 + 300 * i, 0));
    for (int i = 0; i < 10; ++i) r.make<obj_03_frgr_grass>(100 * i, 580);
    r.make<obj_03_toy_plane>(800, 250);
    auto* tree = r.make<obj_03_mdgr_trees>(960, 580);
    tree->image_xscale = tree->image_yscale = 0.8;
    auto* owl = r.make<obj_03_owl_2>(960, 200);
    owl->image_xscale = owl->image_yscale = 0.8;
    // Past the first frames, in which everything's first draw and sound take their room once.
    r.step(60);
    long counted = 0, allocations = 0;
    for (int f = 0; f < 400; ++f) {
        // Now and then a press on a mushroom: a spore, its flash and its sound are new
        // instances, so that frame is not counted; the frames after it are.
        if (f % 50 == 10) r.t.press(mushrooms[f / 50 % 3]->x, mushrooms[f / 50 % 3]->y - 62);
        if (f % 50 == 11) r.t.release();
        const int before = g.instance_count();
        allocation_count::start();
        r.step();
        const long a = allocation_count::stop();
        if (g.instance_count() <= before) {
            ++counted;
            allocations += a;
        }
    }
    EXPECT_GT(counted, 300);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace pibbleton

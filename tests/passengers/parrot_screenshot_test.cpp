// Screenshots of a station with the parrot in flight through SDL's software renderer: flying
// round over the platform, and bursting into its feathers. Without art each sprite is its
// placeholder in its own colour; the test finds the parrot and its feathers where they are, by
// a third picture of the station without them. The pictures are for a person to look at (set
// PIBBLETON_SHOTS_DIR to keep them).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_parrot_feathers.hpp"
#include "shot_rig.hpp"

namespace pibbleton {
namespace {
using P = obj_03_parrot;

TEST(ParrotScreenshots, InFlightOverTheStationAndBurstingIntoFeathers) {
    testing::Stop s;
    // Flown off a tap, on into the flight round, over the middle of the platform.
    P* p = s.animal<P>(testing::Stop::kStationX + 450, 552);
    for (int wait = 0; p->pose != P::pose_take_off && wait < 60; ++wait) {
        p->pose = pose_stay;
        s.t.step(wait % 3);
        s.offer(*p, touch_board);
        s.t.step();
        if (p->pose == pose_board) {  // not this time: back onto the platform
            s.t.step(200);
            s.offer(*p, touch_get_off);
            for (int n = 0; n < 200 && p->pose != pose_stay; ++n) s.t.step();
            s.set_seats(11, 11);
        }
    }
    ASSERT_EQ(p->pose, P::pose_take_off);
    for (int n = 0; n < 40 && p->pose != P::pose_fly; ++n) s.t.step();
    ASSERT_EQ(p->pose, P::pose_fly);
    p->parrot_fly = 1000;
    for (int n = 0; n < 1000 && !(std::fabs(p->x - 640) < 150 && p->y < 400); ++n) s.t.step();
    ASSERT_LT(std::fabs(p->x - 640), 150);

    auto round = testing::shoot(s.t, "parrot_flying_round");
    ASSERT_TRUE(round);
    ASSERT_EQ(p->pose, P::pose_fly);
    const int rx = static_cast<int>(p->x), ry = static_cast<int>(p->y);

    // A press on it: the next frame bursts it into feathers, and they drift apart.
    s.t.press(p->x - 5 * p->xscale, p->y);
    s.t.step();
    s.t.release();
    s.t.step(3);
    const int feathers = s.game().count<obj_03_parrot_feathers>();
    ASSERT_GE(feathers, 15);
    auto burst = testing::shoot(s.t, "parrot_feathers");
    ASSERT_TRUE(burst);
    EXPECT_EQ(p->pose, P::pose_fly_back);
    std::vector<std::pair<int, int>> at;
    s.game().each<obj_03_parrot_feathers>([&](obj_03_parrot_feathers& f) {
        at.emplace_back(static_cast<int>(f.x), static_cast<int>(f.y));
    });
    const int bx = static_cast<int>(p->x), by = static_cast<int>(p->y);

    // The same station with neither the parrot nor its feathers: where they were, each shows.
    s.game().destroy(p);
    std::vector<obj_03_parrot_feathers*> all;
    s.game().each<obj_03_parrot_feathers>([&](obj_03_parrot_feathers& f) { all.push_back(&f); });
    for (obj_03_parrot_feathers* f : all) s.game().destroy(f);
    auto empty = testing::shoot(s.t, "parrot_gone");
    ASSERT_TRUE(empty);
    // Seen from the side in the flight round (its strip's middle 10 px above its place), from
    // below flying back (50 px above), a box of 41 x 41 pixels of its body each time.
    EXPECT_GT(testing::differing_pixels(*round, *empty, rx, ry - 10, 20), 1500);
    EXPECT_GT(testing::differing_pixels(*burst, *empty, bx, by - 50, 20), 1500);
    int shown = 0;
    for (const auto& [x, y] : at) shown += testing::differing_pixels(*burst, *empty, x, y, 1) > 0;
    EXPECT_GT(shown, feathers / 2) << shown << " of " << feathers;
}

}  // namespace
}  // namespace pibbleton

// Screenshots of a station through SDL's software renderer with the rabbit's carrots lying on the
// platform, and with the bear's swarm round the bear and fleeing its flap. Each scene comes from
// the real code: a press on the rabbit's lower body throws the carrots, which fly, land and lie
// still; the bear waiting at the station lets its bees fly in from the left edge, they gather
// round it, and its flap sends them up. Without art each sprite is its placeholder in its own
// colour; the test finds the carrots and the bees where their state says they are, by a picture
// of the same frame's scene with them hidden. The pictures are for a person to look at (set
// PIBBLETON_SHOTS_DIR to keep them).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/obj_03_rabbit_carrot.hpp"
#include "shot_rig.hpp"

namespace pibbleton {
namespace {
using C = obj_03_rabbit_carrot;
constexpr double kSx = testing::Stop::kStationX;

struct Spot {
    int x, y;
};

// Where each instance of T stands in the room, and how many of them show in a picture of the
// scene: a box of 7 x 7 pixels round each that differs from the same scene with all of T hidden.
template <class T>
int shown(testing::Stop& s, const engine::SdlRenderer& with, const std::vector<Spot>& at, const char* hidden_name) {
    s.game().each<T>([](T& t) { t.visible = false; });
    auto without = testing::shoot(s.t, hidden_name);
    s.game().each<T>([](T& t) { t.visible = true; });
    if (!without) return -1;
    int n = 0;
    for (const Spot& p : at) n += testing::differing_pixels(with, *without, p.x, p.y, 3) > 20;
    return n;
}

TEST(SpeciesScreenshots, TheRabbitsCarrotsLyingOnThePlatform) {
    testing::Stop s;
    auto* r = s.animal<obj_03_rabbit>(kSx + 300);
    // Presses on its lower body until at least three carrots lie on the platform clear of the
    // rabbit: a trick may be a meal instead, a carrot thrown in front falls through the
    // platform, and one thrown far flies past its end.
    auto lying = [&] {
        std::vector<Spot> at;
        s.game().each<C>([&](C& c) {
            if (c.carrot_rotat == C::kLies && std::fabs(c.x - r->x) > 60)
                at.push_back({static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y))});
        });
        return at;
    };
    for (int tries = 0; tries < 30 && lying().size() < 3; ++tries) {
        for (int n = 0; n < 400 && r->pose != pose_stay; ++n) s.t.step();  // a meal ends
        ASSERT_EQ(r->pose, pose_stay);
        s.tap(kSx + 330, 525);
        // Up at 10 .. 20 px a frame and back down at 0.4 a frame, then two springs: well within
        // 120 frames, and long before the first of them starts to fade.
        s.t.step(120);
    }
    const std::vector<Spot> at = lying();
    ASSERT_GE(at.size(), 3u);
    s.game().each<C>([&](C& c) {
        if (c.carrot_rotat != C::kLies) return;
        EXPECT_TRUE(engine::fge(c.y, C::kPlatformY)) << c.y;
        EXPECT_LT(c.y, C::kPlatformY + 2 * C::kTopFall);  // sunk in by the fall's last frames at most
        EXPECT_GT(c.x, kSx + C::kPlatformFrom);
        EXPECT_LT(c.x, kSx + C::kPlatformTo);
        EXPECT_TRUE(c.image_angle == C::kUp || c.image_angle == C::kDown) << c.image_angle;
        EXPECT_NEAR(c.speed(), 0, 0.01);
        EXPECT_GT(c.image_alpha, 0.5);
    });

    auto with = testing::shoot(s.t, "rabbit_carrots");
    ASSERT_TRUE(with);
    EXPECT_EQ(lying().size(), at.size());  // still there, where they were
    EXPECT_EQ(shown<C>(s, *with, at, "rabbit_carrots_hidden"), static_cast<int>(at.size()));
}

TEST(SpeciesScreenshots, TheBearsSwarmRoundItAndFleeingItsFlap) {
    testing::Stop s;
    auto* b = s.animal<obj_03_bear>(kSx + 450);
    // Its bees fly in from the left edge and home in on it: wait till most are near.
    auto near_bear = [&] {
        int n = 0;
        s.game().each<obj_03_bee>([&](obj_03_bee& e) {
            n += std::fabs(e.x - b->x) < 300 && e.y > 0 && e.y < 530;
        });
        return n;
    };
    for (int n = 0; n < 3000 && near_bear() < 9; ++n) s.t.step();
    ASSERT_GE(near_bear(), 9);
    ASSERT_GT(s.game().count<obj_03_bee>(), obj_03_bear::kSwarmLow);
    auto on_screen = [&] {
        std::vector<Spot> at;
        double sum_y = 0;
        s.game().each<obj_03_bee>([&](obj_03_bee& e) {
            if (e.x < 10 || e.x > 1270 || e.y < 10 || e.y > 710) return;
            EXPECT_EQ(e.bee_life, 1);  // flying, none swatted
            at.push_back({static_cast<int>(std::lround(e.x)), static_cast<int>(std::lround(e.y))});
            sum_y += e.y;
        });
        return std::make_pair(at, at.empty() ? 0 : sum_y / static_cast<double>(at.size()));
    };

    auto swarm = testing::shoot(s.t, "bear_swarm");
    ASSERT_TRUE(swarm);
    const auto [gathered, gathered_y] = on_screen();
    ASSERT_GE(gathered.size(), 9u);
    EXPECT_GE(shown<obj_03_bee>(s, *swarm, gathered, "bear_swarm_hidden"), static_cast<int>(gathered.size() * 3 / 4));

    // The flap: at its peak the bees near the bear flee upward.
    s.offer(*b, touch_trick);
    int fleeing = 0;
    for (int n = 0; n < 120 && fleeing == 0; ++n) {
        s.t.step();
        s.game().each<obj_03_bee>([&](obj_03_bee& e) { fleeing += e.bee_run > 0; });
    }
    ASSERT_GT(fleeing, 0);
    s.t.step(20);
    auto flee = testing::shoot(s.t, "bear_flap_bees_fleeing");
    ASSERT_TRUE(flee);
    EXPECT_EQ(b->pose, pose_trick);
    const auto [fled, fled_y] = on_screen();
    ASSERT_GE(fled.size(), 5u);
    EXPECT_LT(fled_y, gathered_y - 30) << "the swarm's middle from " << gathered_y << " to " << fled_y;
    EXPECT_GE(shown<obj_03_bee>(s, *flee, fled, "bear_flap_hidden"), static_cast<int>(fled.size() * 3 / 4));
}

}  // namespace
}  // namespace pibbleton

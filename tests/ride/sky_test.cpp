// The sky: painted opaque over the room's width before anything else of the train room draws.
#include <gtest/gtest.h>

#include "test_game.hpp"

namespace pibbleton {
namespace {

TEST(Sky, IsTheFirstThingDrawnOpaqueAndStretchedOverTheRoom) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_train");
    t.step(3);  // past the room's first frames, which preload sheets at the origin
    const auto sky = t.game().assets().sprite("bg_03_sky");
    const auto& calls = t.renderer().calls();
    ASSERT_FALSE(calls.empty());
    const auto& first = calls.front();
    EXPECT_EQ(first.sprite, sky);
    EXPECT_EQ(first.blend, engine::Blend::opaque);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(first.xscale, 1280);
    EXPECT_EQ(first.yscale, 1);
    // Alpha blending is on again for everything after it.
    ASSERT_GT(calls.size(), 1u);
    EXPECT_NE(calls[1].blend, engine::Blend::opaque);
}

}  // namespace
}  // namespace pibbleton

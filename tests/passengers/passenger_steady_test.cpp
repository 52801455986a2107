// Once the animals and their props are made, the frames that make nothing allocate nothing: a
// platform with a trumpeting elephant and its burst of confetti in the air, a dancing fox, a
// rolling ball, the dog and the cat idling, and a rider in a wagon.
#include <gtest/gtest.h>

#include "../engine/allocation_count.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/twin_passenger.hpp"

namespace pibbleton {
namespace {

TEST(PassengerSteadyFrames, AfterTheConfettiBurstNothingIsAllocated) {
    if (!allocation_count::available()) GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    testing::Stop s;
    s.t.renderer().set_recording(false);
    auto* elephant = s.animal<obj_03_elephant>(450);
    auto* fox = s.animal<obj_03_fox>(650);
    auto* ball = s.animal<obj_03_hedgehog>(750);
    s.animal<obj_03_dog>(350)->random_true = 1;
    s.animal<obj_03_cat>(800)->random_true = 1;
    auto* rider = s.animal<obj_03_fox>(560);
    s.offer(*rider, touch_board);
    s.t.step(50);
    ASSERT_EQ(rider->pose, pose_ride);
    s.offer(*ball, touch_trick);
    s.t.step(48);
    s.offer(*ball, obj_03_hedgehog::touch_ball_kick);
    s.t.step();
    s.offer(*fox, touch_trick);
    s.t.step();
    s.offer(*elephant, touch_trick);
    s.t.step(31);  // the burst comes with the trumpet's counter at 3
    const int pieces = s.game().count<obj_03_elephant_confetti>();
    ASSERT_GE(pieces, 80);
    long allocations = 0;
    for (int i = 0; i < 200; ++i) {
        allocation_count::start();
        s.t.step();
        allocations += allocation_count::stop();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(fox->pose, pose_trick);  // still dancing, the ball still rolling or lying
    EXPECT_EQ(ball->pose, obj_03_hedgehog::pose_trick);
}

}  // namespace
}  // namespace pibbleton

// What a passenger leaves behind must not block the game: a kick offered to a ball in the frame
// its time runs out does not keep the locomotive from starting, and a passenger whose station
// has gone goes with it instead of walking on between stale bounds or onto the next platform.
#include <gtest/gtest.h>

#include "passenger_rig.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "ride/obj_03_mngr_train.hpp"

namespace pibbleton {
namespace {

// The ball lies curled with one frame of its time left; the press on it in that frame offers a
// kick that the uncurling hedgehog never takes up. The arbiter is freed of it, and the left
// arrow still drives the locomotive back.
TEST(LeftBehind, AKickOfferedInTheBallsLastFrameDoesNotBlockTheLocomotive) {
    testing::TestGame t;
    t.start();
    Game& g = t.game();
    g.room_goto("room_train");
    t.step();
    t.without_route();
    g.create<obj_03_station>(200, 720);
    g.glb.GLB_event.set(EventRow::station, StationCell::station_x, 200);
    auto* h = g.create<obj_03_hedgehog>(600, 555);
    h->random_true = 0;
    const engine::InstanceId id = h->id();
    whrite_touch(g, h->depth, touch_trick, id);
    t.step(48);  // taken up, then 47 frames of curling
    ASSERT_EQ(h->pose, obj_03_hedgehog::pose_trick);
    ASSERT_GT(h->animindex, 5.75);
    ASSERT_EQ(g.glb.GLB_event(EventRow::station, StationCell::train_at_station), 1);
    h->hedgehog_ball_time = 1;
    t.press(h->x, h->y);
    t.step();
    t.release();
    ASSERT_EQ(h->hedgehog_ball_time, 0);
    ASSERT_EQ(tap_arbiter(g)->touch_id, id);  // the kick's offer, made as the time ran out
    ASSERT_EQ(tap_arbiter(g)->touch_event, obj_03_hedgehog::touch_ball_kick);
    t.step();  // the first uncurling frame
    EXPECT_FALSE(tap_arbiter(g)->held());
    EXPECT_EQ(h->hedgehog_ball_spring, 0);  // the kick was not taken up late
    t.key(engine::Key::left);
    t.step(2);
    EXPECT_LT(g.glb.GLB_event(EventRow::train, TrainCell::train_velocity), 0);
}

// A walker, a rolling ball and a standing fox of a station carried off the screen (it goes at
// x -800) live as long as their station and go in the same frame as it: none walks on between
// the bounds it leaves behind, nor later onto the next station's platform.
TEST(LeftBehind, PassengersGoWithTheirStation) {
    testing::Stop s;
    Game& g = s.game();
    auto* walker = s.animal<obj_03_hedgehog>(500);
    walker->pose = pose_walk;
    walker->xscale = -1;
    auto* ball = s.animal<obj_03_hedgehog>(400);
    s.offer(*ball, touch_trick);
    s.t.step(48);
    s.offer(*ball, obj_03_hedgehog::touch_ball_kick);
    s.t.step();
    ASSERT_NE(ball->hspeed(), 0);
    auto* fox = s.animal<obj_03_fox>(700);
    const engine::InstanceId ids[] = {walker->id(), ball->id(), fox->id()};
    const engine::InstanceId station = s.station->id();
    s.ev().set(EventRow::train, TrainCell::scroll_speed, 16);
    long frames = 0;
    while (testing::lives(g, station) && frames < 200) {
        s.t.step();
        ++frames;
        for (engine::InstanceId id : ids) EXPECT_EQ(testing::lives(g, id), testing::lives(g, station)) << frames;
    }
    EXPECT_EQ(frames, 125);  // from 200 to -800 at 8 px a frame
    EXPECT_EQ(g.count<obj_03_hedgehog>() + g.count<obj_03_fox>(), 0);
}

// A rider of the rear wagon's left seat, with the locomotive only 600 px past the station, jumps
// off left of the platform's end: it lands where it is and stands there, at its own station.
TEST(LeftBehind, ARiderJumpingOffBeyondThePlatformsEndStandsThere) {
    testing::Stop s(false);
    s.add_station(400);
    auto* h = s.animal<obj_03_hedgehog>(300);
    const engine::InstanceId id = h->id();
    s.offer(*h, touch_board);
    s.t.step(60);
    ASSERT_EQ(h->pose, pose_ride);
    ASSERT_EQ(h->id_wagon, 2);
    ASSERT_EQ(s.ev()(EventRow::station, StationCell::train_at_station), 1);
    s.offer(*h, touch_get_off);
    s.t.step(60);
    ASSERT_TRUE(testing::lives(s.game(), id));
    EXPECT_EQ(h->pose, pose_stay);
    EXPECT_EQ(h->x, 328 - 45);
    EXPECT_EQ(h->y, 555);
    s.t.step(300);
    EXPECT_TRUE(testing::lives(s.game(), id));
}

}  // namespace
}  // namespace pibbleton

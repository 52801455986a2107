// A whole lap with riders (lap_child.hpp): the elephant trumpets at the seventh station, the dog
// and the fox board a wagon each at the ninth and ride to the big station of the 2000 m mark,
// which holds the train while anyone sits in it; both get off there by themselves, walk off
// behind the train and leave the world, and the big station lets the train go once both wagons
// read 11. The hedgehog curls up at the tenth station, and the lap comes to its end.
#include <gtest/gtest.h>

#include "lap_child.hpp"

namespace pibbleton {
namespace {

TEST(PassengerLap, RidersLeaveAtABigStationByThemselvesAndItHoldsTheTrainTillThen) {
    testing::TestGame t({.seed = 1});
    testing::LapChild child(t);
    long hold_at = 0, held = 0, released_at = 0, both_free_at = 0, riders_gone_at = 0;
    long presses_in_hold = 0, leave_walks = 0;
    ASSERT_TRUE(child.play([&](testing::TestGame& tg, long f) {
        Game& g = tg.game();
        if (g.room_name() != "room_train") return;
        const Table& ev = g.glb.GLB_event;
        const double s1 = ev(EventRow::wagon_1, WagonCell::wagon_seats);
        const double s2 = ev(EventRow::wagon_2, WagonCell::wagon_seats);
        if (ev(EventRow::big_station, BigStationCell::train_at_big_station) == 1) {
            if (!hold_at) hold_at = f;
            ++held;
            EXPECT_LE(std::fabs(ev(EventRow::train, TrainCell::train_velocity)), 0.6) << f;
            presses_in_hold += g.input().pressed();
        } else if (hold_at && !released_at) {
            released_at = f;
        }
        if (hold_at && !both_free_at && s1 == seats_free && s2 == seats_free) both_free_at = f;
        // Off at the big station: behind the train, walking left.
        if (hold_at && !riders_gone_at) {
            auto walks_off = [&](const SpritePassenger& p) {
                if (p.pose == pose_leave_walk) {
                    ++leave_walks;
                    EXPECT_EQ(p.depth, depth_leaving);
                    EXPECT_EQ(p.xscale, 1);
                }
            };
            g.each<obj_03_fox>(walks_off);
            g.each<obj_03_dog>(walks_off);
            if (both_free_at && g.count<obj_03_fox>() == 0 && g.count<obj_03_dog>() == 0) riders_gone_at = f;
        }
    }));
    const auto& m = child.moments;
    EXPECT_GT(m.confetti, 0);
    EXPECT_GT(m.both_riding, m.confetti);
    EXPECT_GT(hold_at, m.both_riding);
    EXPECT_GT(held, 2);                        // held while anyone sat in the train
    EXPECT_EQ(presses_in_hold, 0);             // nobody pressed: they got off by themselves
    EXPECT_GT(both_free_at, hold_at);
    EXPECT_EQ(released_at, both_free_at + 1);  // let go once both wagons read 11
    EXPECT_GT(leave_walks, 0);
    EXPECT_GT(riders_gone_at, released_at);    // the riders walked off and left the world
    EXPECT_GT(m.curled, riders_gone_at);
    EXPECT_GT(m.lap_end, m.curled);
    std::printf("passenger lap: %ld presses, confetti at %ld, both riding at %ld, held %ld frames from %ld, "
                "released at %ld, curled at %ld, lap end at %ld\n",
                child.presses, m.confetti, m.both_riding, held, hold_at, released_at, m.curled, m.lap_end);
}

}  // namespace
}  // namespace pibbleton

// A whole lap of the route (tests/fixtures/train/lap.script), replayed with seed 1: the depot,
// the red light that stops the train until it is tapped to green, a small station where the
// train stands and the clock chimes, the elephant's trumpet, a dog and a fox boarding one wagon
// each at a small station and riding to a big station, which holds the train until both have
// got off by themselves and then lets it go, the hedgehog's ball, and the lap's end.
#include <gtest/gtest.h>

#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/twin_passenger.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

TEST(RouteReplay, ALapFromTheDepotToTheLapsEnd) {
    testing::TestGame t({.seed = 1});
    std::string error;
    ASSERT_TRUE(t.play_script(PIBBLETON_FIXTURES_DIR "/train/lap.script", error)) << error;
    t.start();

    bool red_seen = false;
    bool depot_at_start = false, chimed = false, stood_at_station = false, left_station = false;
    long red_frames = 0, green_at = 0, held_frames = 0, released_at = 0, lap_end = 0;
    double closest_to_red = 1e9, after_lap = 0;
    long both_riding_at = 0, hold_at = 0, both_free_at = 0, riders_gone_at = 0;
    long most_confetti = 0, curled_at = 0;
    bool left_by_themselves = true;
    for (long f = 1; f <= 27500; ++f) {
        ASSERT_TRUE(t.step());
        Game& g = t.game();
        if (g.room_name() != "room_train") continue;
        Table& ev = g.glb.GLB_event;
        const double loco_x = ev(EventRow::train, TrainCell::loco_x);
        const double m = ev(EventRow::train, TrainCell::metr_way);
        if (f == 347) depot_at_start = g.count("03_depot_1") == 1 && g.count("03_platform") == 1;
        // The first small station.
        if (ev(EventRow::station, StationCell::number_station) == 1) {
            if (ev(EventRow::station, StationCell::train_at_station) == 1) {
                stood_at_station = true;
                EXPECT_LE(std::fabs(ev(EventRow::train, TrainCell::scroll_speed)), 0.6) << f;
            } else if (stood_at_station) {
                left_station = true;
            }
            chimed |= g.glb.GLB_sounds(SoundRow::snd_clock, PlacedCell::snd_request) == 1;
        }
        // The red light of the 300 m mark, from its coming until it turns green.
        const double light_x = ev(EventRow::traffic_light, TrafficLightCell::traffic_light_x);
        const double state = ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state);
        if (!red_seen && g.count("03_traffic_light") == 1 && m > 290 && m < 310 && state < light_go) red_seen = true;
        if (red_seen && !green_at) {
            if (state < light_go) {
                ++red_frames;
                closest_to_red = std::min(closest_to_red, light_x - loco_x);
            } else {
                green_at = f;
            }
        }
        // The passengers: the trumpet's confetti, the curled ball.
        most_confetti = std::max<long>(most_confetti, g.count<obj_03_elephant_confetti>());
        if (const auto* h = g.first<obj_03_hedgehog>(); h && !curled_at && h->pose == obj_03_hedgehog::pose_trick &&
                                                        h->animindex > obj_03_hedgehog::kCurled)
            curled_at = f;
        // The dog and the fox ride one wagon each, to the big station of the 2000 m mark: it holds
        // the train while anyone sits in it, and lets it go once both wagons read 11.
        const double s1 = ev(EventRow::wagon_1, WagonCell::wagon_seats);
        const double s2 = ev(EventRow::wagon_2, WagonCell::wagon_seats);
        if (!both_riding_at && s1 == left_seat_taken && s2 == left_seat_taken && g.count<obj_03_fox>() == 1 &&
            g.count<obj_03_dog>() == 1 && g.first<obj_03_fox>()->pose == pose_ride &&
            g.first<obj_03_dog>()->pose == pose_ride)
            both_riding_at = f;
        if (ev(EventRow::big_station, BigStationCell::train_at_big_station) == 1) {
            if (!hold_at) hold_at = f;
            ++held_frames;
            EXPECT_LE(std::fabs(ev(EventRow::train, TrainCell::train_velocity)), 0.6) << f;
            // Nobody presses: whoever leaves the train here does so by itself.
            left_by_themselves &= !g.input().pressed();
        } else if (held_frames && !released_at) {
            released_at = f;
        }
        if (hold_at && !both_free_at && s1 == seats_free && s2 == seats_free) both_free_at = f;
        if (both_free_at && !riders_gone_at && g.count<obj_03_fox>() == 0 && g.count<obj_03_dog>() == 0)
            riders_gone_at = f;
        if (!lap_end && m < 100 && f > 20000) {
            lap_end = f;
            after_lap = m;
            EXPECT_EQ(g.count("03_depot_1"), 0);  // the depot comes only on a visit's first lap
        }
    }
    EXPECT_TRUE(depot_at_start);
    EXPECT_TRUE(stood_at_station);
    EXPECT_TRUE(left_station);
    EXPECT_TRUE(chimed);
    EXPECT_GT(red_frames, 300);           // it stood at the red light
    EXPECT_GE(closest_to_red, 300 - 1);   // short of the light, never through it
    EXPECT_EQ(green_at, 4010);            // green on the second tap
    EXPECT_GT(most_confetti, 80);          // the elephant's trumpet, at the seventh station
    EXPECT_GT(curled_at, 20067);           // the hedgehog's ball, at the tenth
    EXPECT_LT(curled_at, 20200);
    EXPECT_GT(both_riding_at, 0);
    EXPECT_GT(hold_at, both_riding_at);
    EXPECT_GT(held_frames, 2);             // held while anyone sat in the train
    EXPECT_TRUE(left_by_themselves);
    EXPECT_GT(both_free_at, hold_at);
    EXPECT_EQ(released_at, both_free_at + 1);  // and let go once both wagons were free
    EXPECT_GT(riders_gone_at, released_at);    // the riders walked off and left the world
    EXPECT_GT(released_at, 0);
    EXPECT_GT(lap_end, 0);
    EXPECT_NEAR(after_lap, 50, 1);        // 3170 m back to 50
}

}  // namespace
}  // namespace pibbleton

// A whole lap of the route (tests/fixtures/train/lap.script), replayed with seed 1: the depot,
// the red light that stops the train until it is tapped to green, a small station where the
// train stands and the clock chimes, the big stations, which hold no train that nobody rides,
// the hay cart that the finger loads with its nine bales, the apple heap that its sweeps clear
// off the track, and the lap's end. (A lap with
// riders, for whom a big station holds the train, is the passengers' own test.)
#include <gtest/gtest.h>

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
    long red_frames = 0, green_at = 0, held_frames = 0, lap_end = 0;
    double closest_to_red = 1e9, after_lap = 0;
    bool big_station_seen = false;
    bool cart_full = false, heap_came = false, heap_cleared = false;
    for (long f = 1; f <= 31000; ++f) {
        ASSERT_TRUE(t.step());
        Game& g = t.game();
        if (g.room_name() != "room_train") continue;
        Table& ev = g.glb.GLB_event;
        const double loco_x = ev(EventRow::train, TrainCell::loco_x);
        const double m = ev(EventRow::train, TrainCell::metr_way);
        cart_full |= g.count("03_cart") == 1 && ev(EventRow::hay_cart, HayCartCell::cart_hay_count) == 9;
        heap_came |= ev(EventRow::apple_heap, AppleHeapCell::apple_heap_active) == 1;
        heap_cleared |= heap_came && ev(EventRow::apple_heap, AppleHeapCell::apple_heap_active) == 0;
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
        // No one rides: no big station holds the train.
        if (ev(EventRow::big_station, BigStationCell::train_at_big_station) == 1) ++held_frames;
        if (g.count("03_bigstation1_bg") == 1) big_station_seen = true;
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
    EXPECT_TRUE(big_station_seen);
    EXPECT_EQ(held_frames, 0);
    EXPECT_TRUE(cart_full);
    EXPECT_TRUE(heap_cleared);
    EXPECT_GT(lap_end, 0);
    EXPECT_NEAR(after_lap, 50, 1);        // 3170 m back to 50
}

}  // namespace
}  // namespace pibbleton

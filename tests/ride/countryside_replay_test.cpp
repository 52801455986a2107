// Two laps of the route with the whole countryside (tests/fixtures/train/countryside_laps.script),
// replayed with seed 1. On the first lap the hay cart stands on the track at 990 m until the
// script's drags have loaded its nine bales, and the apple heap at 2900 m until the script's
// sweeps have thrown it off; the second lap passes both marks with nothing on the track. Every
// big station comes with its fifteen balloons, never more than three birds fly, and the spawners
// keep within their caps and bring grass, trees, mushrooms and balloons while someone rides.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/headless/script.hpp"
#include "engine/numbers.hpp"
#include "passengers/obj_03_frog.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_bird_in_sky.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_heap_apple.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_tree_animal.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using engine::feq;

constexpr long kFrames = 62000;

struct Lap {
    int big_stations = 0, dressed = 0;  // big stations, and those that came with 15 balloons
    int carts = 0, heaps = 0;
    double cart_at = 0, heap_at = 0;  // the path distance each came at
    bool cart_full = false, heap_cleared = false;
    int mushrooms = 0, roadside_balloons = 0, grass = 0, trees = 0, birds = 0;
};

TEST(CountrysideReplay, TwoLapsWithTheWholeCountryside) {
    testing::TestGame t({.seed = 1});
    engine::Script script;
    std::string error;
    ASSERT_TRUE(engine::load_script(PIBBLETON_FIXTURES_DIR "/train/countryside_laps.script", script, error))
        << error;
    t.platform().set_script(script);
    t.start();

    Lap laps[2];
    std::set<double> seen;
    bool rider = false;
    long held = 0, second_lap_at = 0;
    bool second_lap_done = false;
    int most_birds = 0, most_mushrooms = 0, most_grass = 0, most_animals = 0;
    for (long f = 1; f <= kFrames; ++f) {
        ASSERT_TRUE(t.step());
        Game& g = t.game();
        if (g.room_name() != "room_train") continue;
        Table& ev = g.glb.GLB_event;
        const auto* route = g.first<obj_03_mngr_objects>();
        ASSERT_NE(route, nullptr);
        const int lap = static_cast<int>(route->full_cycle);
        if (lap >= 2) {
            second_lap_done = true;
            break;
        }
        if (lap == 1 && !second_lap_at) second_lap_at = f;
        Lap& l = laps[lap];
        const double m = ev(EventRow::train, TrainCell::metr_way);
        // A rider stand-in takes a seat once the first big station has come, and leaves it for a
        // while each time a big station holds the train (as every passenger does there).
        if (!rider && g.exists<obj_03_bigstation1_bg>()) {
            ev.set(EventRow::wagon_2, WagonCell::wagon_seats, left_seat_taken);
            rider = true;
        }
        if (feq(ev(EventRow::big_station, BigStationCell::train_at_big_station), 1)) {
            if (++held == 200) ev.set(EventRow::wagon_2, WagonCell::wagon_seats, seats_free);
        } else if (held) {
            held = 0;
            ev.set(EventRow::wagon_2, WagonCell::wagon_seats, left_seat_taken);
        }
        // What came in this frame.
        int new_big = 0, new_station_balloons = 0;
        g.each<obj_03_bigstation1_bg>([&](engine::Instance& i) { new_big += seen.insert(i.id()).second; });
        g.each<obj_03_balloons>([&](obj_03_balloons& b) {
            if (!seen.insert(b.id()).second) return;
            if (feq(b.depth, 590)) ++new_station_balloons;
            else ++l.roadside_balloons;
        });
        const auto count_new = [&](int& n) { return [&](engine::Instance& i) { n += seen.insert(i.id()).second; }; };
        g.each<obj_03_mushroom>(count_new(l.mushrooms));
        g.each<obj_03_frgr_grass>(count_new(l.grass));
        g.each<obj_03_mdgr_trees>(count_new(l.trees));
        g.each<obj_03_bird_in_sky>(count_new(l.birds));
        int new_cart = 0, new_heap = 0;
        g.each<obj_03_cart>(count_new(new_cart));
        g.each<obj_03_heap_apple>(count_new(new_heap));
        if (new_cart) l.cart_at = m;
        if (new_heap) l.heap_at = m;
        l.carts += new_cart;
        l.heaps += new_heap;
        l.cart_full |= g.exists<obj_03_cart>() && feq(ev(EventRow::hay_cart, HayCartCell::cart_hay_count), 9);
        l.heap_cleared |= l.heaps > 0 && !g.exists<obj_03_heap_apple>();
        if (new_big) {
            ++l.big_stations;
            l.dressed += new_station_balloons == 15;
        } else {
            ASSERT_EQ(new_station_balloons, 0) << f;
        }
        most_birds = std::max(most_birds, g.count<obj_03_bird_in_sky>());
        most_mushrooms = std::max(most_mushrooms, g.count<obj_03_mushroom>());
        most_grass = std::max(most_grass, g.count<obj_03_frgr_grass>());
        most_animals = std::max(most_animals, g.count<obj_03_owl_2>() + g.count<obj_03_squirrel>());
    }
    ASSERT_GT(second_lap_at, 0) << "the first lap did not end";
    ASSERT_TRUE(second_lap_done) << "the second lap did not end";
    // The first lap: the cart at its mark, filled; the heap at its mark, thrown off.
    EXPECT_EQ(laps[0].carts, 1);
    EXPECT_EQ(laps[0].heaps, 1);
    EXPECT_TRUE(laps[0].cart_at >= 990 && laps[0].cart_at <= 992 + 1e-9) << laps[0].cart_at;
    EXPECT_TRUE(laps[0].heap_at >= 2900 && laps[0].heap_at <= 2902 + 1e-9) << laps[0].heap_at;
    EXPECT_TRUE(laps[0].cart_full);
    EXPECT_TRUE(laps[0].heap_cleared);
    // The second lap: neither.
    EXPECT_EQ(laps[1].carts, 0);
    EXPECT_EQ(laps[1].heaps, 0);
    for (int lap = 0; lap < 2; ++lap) {
        SCOPED_TRACE(lap == 0 ? "the first lap" : "the second lap");
        const Lap& l = laps[lap];
        EXPECT_EQ(l.big_stations, 5);
        EXPECT_EQ(l.dressed, 5);
        EXPECT_GT(l.mushrooms, 0);
        EXPECT_GT(l.roadside_balloons, 0);
        EXPECT_GT(l.grass, 100);
        EXPECT_GT(l.trees, 10);
    }
    EXPECT_GT(laps[0].birds + laps[1].birds, 0);
    EXPECT_LE(most_birds, 3);
    EXPECT_LE(most_mushrooms, 5);
    EXPECT_LE(most_grass, 26);
    EXPECT_LE(most_animals, 1);
    std::printf("countryside replay: the second lap from frame %ld\n", second_lap_at);
}

}  // namespace
}  // namespace pibbleton

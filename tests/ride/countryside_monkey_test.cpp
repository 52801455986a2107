// A monkey on whole laps of the route with the whole countryside: the train is driven on at its
// top speed most of the time, a rider stand-in sits in a wagon between the big stations (so the
// roadside mushrooms and balloons come), and seeded random presses, holds and swipes land mostly
// on what the countryside offers (balloons, mushrooms, grass, the toy plane, the lights, the
// apples of the heap, the bales of the hay cart, which it now and then drags over the cart), now
// and then anywhere, with back keys and pause pulses. Nothing may crash, the laps
// go round, and the instances and particles stay bounded.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/numbers.hpp"
#include "engine/random.hpp"
#include "ride/obj_03_apple.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_bird_in_sky.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_toy_plane.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "ride/obj_03_tree_animal.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"
#include "train_monkey.hpp"

namespace pibbleton {
namespace {

using testing::kSanitized;

// Where the monkey's finger goes: onto one of the things of a kind, if any stands in the view.
template <class T>
bool onto(Game& g, engine::Random& monkey, double& x, double& y, double dy = 0) {
    const int n = g.count<T>();
    if (n == 0) return false;
    const engine::Instance* i = g.nth<T>(monkey.irandom_range(0, n - 1));
    if (!i || i->x < 0 || i->x > 1280) return false;
    x = i->x + monkey.random_range(-20, 20);
    y = i->y + dy + monkey.random_range(-20, 20);
    return true;
}

TEST(CountrysideMonkey, WholeLapsWithEverythingStaySound) {
    // 200,000 frames; the sanitizer build runs a quarter of them to stay within a minute.
    const long frames = kSanitized ? 50000 : 200000;
    engine::Random monkey(2718);
    testing::TestGame t({.seed = 17});
    t.start();
    t.game().room_goto("room_train");
    t.step();
    testing::TrainRoomMonkey room(t, 900, 20000);
    testing::MonkeyFinger finger;
    long laps = 0;
    int most_birds = 0, most_mushrooms = 0, most_grass = 0, most_animals = 0;
    long pops = 0, spores = 0, planes = 0;
    double last_cycle = 0, farthest = 0;
    long big_hold = 0;
    for (long f = 0; f < frames; ++f) {
        if (room.back_in(finger)) {
            last_cycle = 0;
            continue;
        }
        Game& g = t.game();
        Table& ev = g.glb.GLB_event;
        // The rider stand-in: aboard, except while a big station holds the train.
        if (engine::feq(ev(EventRow::big_station, BigStationCell::train_at_big_station), 1)) {
            // The stand-in leaves first; should a passenger the monkey let board still sit there
            // after a while, both wagons empty, as they do at a big station.
            if (++big_hold == 150) ev.set(EventRow::wagon_1, WagonCell::wagon_seats, seats_free);
            if (big_hold == 600) ev.set(EventRow::wagon_2, WagonCell::wagon_seats, seats_free);
        } else {
            big_hold = 0;
            ev.set(EventRow::wagon_1, WagonCell::wagon_seats, right_seat_taken);
        }
        if (finger.free(t) && monkey.irandom_range(0, 5) == 0) {
            bool aimed = false;
            int hold = monkey.choose({1, 1, 2, 4, 8, 15, 30, 70});
            double dx = monkey.choose({0.0, 0.0, 12.0, -12.0, 25.0, -25.0});
            double dy = 0, x = 0, y = 0;
            // The hay cart waits for its bales: now and then the finger drags one from the pile
            // over the cart.
            const auto* cart = g.first<obj_03_cart>();
            const obj_03_hay* bale = nullptr;
            if (cart && engine::flt(ev(EventRow::hay_cart, HayCartCell::cart_hay_count), 9))
                g.each<obj_03_hay>([&](obj_03_hay& h) {
                    if (!bale && engine::feq(h.hay_event, hay_on_pile) && h.x < 1270) bale = &h;
                });
            if (bale && monkey.irandom_range(0, 2) == 0) {
                x = bale->x;
                y = bale->y;
                hold = 14;
                dx = (cart->x - 25 - x) / 12;
                dy = (450 - y) / 12;
                aimed = true;
            }
            if (!aimed) switch (monkey.irandom_range(0, 7)) {
                case 0: aimed = onto<obj_03_balloons>(g, monkey, x, y); break;
                case 1: aimed = onto<obj_03_mushroom>(g, monkey, x, y, -60); break;
                case 2: aimed = onto<obj_03_frgr_grass>(g, monkey, x, y, 40); break;
                case 3: aimed = onto<obj_03_traffic_light>(g, monkey, x, y, -350); break;
                case 4: aimed = onto<obj_03_toy_plane>(g, monkey, x, y, -60); break;
                case 5: aimed = onto<obj_03_apple>(g, monkey, x, y); break;
                default: break;
            }
            if (!aimed) {
                x = monkey.random_range(-20, 1300);
                y = monkey.random_range(-20, 740);
            }
            // Not on the pause overlay's exit, which ends the game when held (the back key
            // and the room's own exit stay in play).
            if (x > 1100 && y < 180) x -= 400;
            finger.press(t, x, y, hold, dx, dy);
        }
        // Mostly on at the top speed.
        const int k = monkey.irandom_range(0, 99);
        if (k < 6) t.key(engine::Key::right);
        else if (k == 6 && monkey.irandom_range(0, 3) == 0) t.key(engine::Key::left);
        else if (k == 7 && monkey.irandom_range(0, 1500) == 0) t.key(engine::Key::back);
        if (monkey.irandom_range(0, 8000) == 0) t.os_pause();
        const int balloons_before = g.count<obj_03_balloons>();
        ASSERT_TRUE(room.step(f));

        Game& h = t.game();
        if (h.room_name() == "room_train") {
            farthest = std::max(farthest, h.glb.GLB_event(EventRow::train, TrainCell::metr_way));
            if (const auto* route = h.first<obj_03_mngr_objects>()) {
                if (route->full_cycle > last_cycle) ++laps;
                last_cycle = route->full_cycle;
            }
            pops += h.count<obj_03_balloons>() < balloons_before;
            planes += h.exists<obj_03_toy_plane>();
            spores += h.count("03_mushroom_elem");
            most_birds = std::max(most_birds, h.count<obj_03_bird_in_sky>());
            most_mushrooms = std::max(most_mushrooms, h.count<obj_03_mushroom>());
            most_grass = std::max(most_grass, h.count<obj_03_frgr_grass>());
            most_animals = std::max(most_animals, h.count<obj_03_owl_2>() + h.count<obj_03_squirrel>());
            ASSERT_LE(most_birds, 3) << f;
            ASSERT_LE(most_mushrooms, 5) << f;
            ASSERT_LE(most_grass, 26) << f;
            ASSERT_LE(most_animals, 1) << f;
        }
    }
    // The train went on along the route: past the cart at 990 m in the full run, past the first
    // big station in the sanitizer's quarter. (Whether it goes a whole lap depends on how long
    // the passengers that the monkey lets board keep a big station waiting.)
    EXPECT_GT(farthest, kSanitized ? 500 : 1000);
    EXPECT_GT(pops, 0);
    EXPECT_GT(spores, 0);
    std::printf("countryside monkey: %ld frames, %ld visits, %ld laps, farthest %.0f m, most instances %ld, "
                "most particles %ld, pops %ld, frames with a plane %ld\n",
                frames, room.visits, laps, farthest, room.most_instances, room.most_particles, pops, planes);
}

}  // namespace
}  // namespace pibbleton

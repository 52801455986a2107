// The landscape's spawners and the route's extras: when roadside mushrooms and balloons may come
// (someone aboard, no station near), their countdowns and caps over a long ride; the trees of the
// middle ground with their planting table, countdown and cap, and the orchard; the fifteen
// balloons of a big station, the birds the route launches, and the first lap's hay cart and
// apple heap.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ride/countryside_ride.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_bird_in_sky.hpp"
#include "passengers/obj_03_frog.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_heap_apple.hpp"
#include "ride/obj_03_apple.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/obj_03_tree_animal.hpp"

namespace pibbleton {
namespace {
using engine::feq;

void seat_passenger(testing::CountrysideRide& r, bool aboard) {
    r.ev().set(EventRow::wagon_2, WagonCell::wagon_seats, aboard ? left_seat_taken : seats_free);
}
double allowed(testing::CountrysideRide& r, bool balloons) {
    return balloons ? r.ev()(EventRow::balloons, BalloonsCell::balloon_allowed)
                    : r.ev()(EventRow::mushrooms, MushroomsCell::mushroom_allowed);
}

// Mushrooms and balloons may come only with someone aboard and no station near: a small station
// keeps them away while it lies from x -500 to 1400, a big station's building once it has
// passed x 1400, whatever the small station says.
TEST(Spawners, WhenMushroomsAndBalloonsMayCome) {
    struct Case {
        const char* what;
        bool aboard;
        double station_x;  // 0: none
        double big_x;      // 0: none
        double allowed;
    };
    const Case cases[] = {
        {"nobody aboard", false, 0, 0, 0},
        {"someone aboard, nothing near", true, 0, 0, 1},
        {"a small station ahead", true, 1401, 0, 1},
        {"a small station coming into view", true, 1400, 0, 0},
        {"a small station just behind", true, -500, 0, 0},
        {"a small station far behind", true, -501, 0, 1},
        {"a big station ahead", true, 0, 1401, 1},
        {"a big station passed", true, 0, 1400, 0},
        {"a big station far behind", true, 0, -1600, 0},
        {"a big station ahead, a small one near", true, 500, 2000, 1},
        {"a small station far, a big one passed", true, 2000, 500, 0},
        {"a big station ahead but nobody aboard", false, 0, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::CountrysideRide r;
        r.scroll(0);
        seat_passenger(r, c.aboard);
        if (c.station_x != 0) r.make<obj_03_station>(c.station_x, 720);
        if (c.big_x != 0) r.make<obj_03_bigstation1_bg>(c.big_x, 630);
        r.step();
        EXPECT_EQ(allowed(r, false), c.allowed);
        EXPECT_EQ(allowed(r, true), c.allowed);
    }
}

// What a spawner must do in one frame, from what the frame started with.
struct SpawnRule {
    bool balloons;
    int most;
    std::set<double> picks;
    double x;
};
const SpawnRule kMushroomRule{false, 5, {1, 2, 5, 25, 40, 60, 80}, 1345};
const SpawnRule kBalloonRule{true, 7, {1, 2, 5, 25, 40, 50, 60, 80, 90, 100}, 1325};

// A long ride at changing speeds, with passengers getting on and off: every frame each countdown
// falls by a hundredth of the scroll while allowed and holds otherwise; a new one comes exactly
// when its countdown has run out and it is under its cap, at its x, and its countdown is then
// one of its picks.
TEST(Spawners, MushroomsAndBalloonsComeByTheirCountdownsWithinTheirCaps) {
    testing::CountrysideRide r;
    int made[2] = {0, 0}, frogs = 0;
    std::set<double> known, facings;
    for (long f = 0; f < 40000; ++f) {
        const double speed = (f / 1000) % 4 == 3 ? 0 : 4 + (f / 1000) % 4 * 6;
        r.scroll(speed);
        seat_passenger(r, (f / 3000) % 3 != 2);
        double countdown[2], count[2];
        for (const SpawnRule* rule : {&kMushroomRule, &kBalloonRule}) {
            const int i = rule->balloons;
            countdown[i] = rule->balloons ? r.ev()(EventRow::balloons, BalloonsCell::balloon_countdown)
                                          : r.ev()(EventRow::mushrooms, MushroomsCell::mushroom_countdown);
            count[i] = rule->balloons ? r.count<obj_03_balloons>() : r.count<obj_03_mushroom>();
        }
        r.step();
        for (const SpawnRule* rule : {&kMushroomRule, &kBalloonRule}) {
            const int i = rule->balloons;
            SCOPED_TRACE(::testing::Message() << (i ? "balloons" : "mushrooms") << " in frame " << f);
            const double after = rule->balloons ? r.ev()(EventRow::balloons, BalloonsCell::balloon_countdown)
                                                : r.ev()(EventRow::mushrooms, MushroomsCell::mushroom_countdown);
            int fresh = 0;
            auto check_new = [&](engine::Instance& n) {
                if (known.count(n.id())) return;
                known.insert(n.id());
                ++fresh;
                EXPECT_EQ(n.x, rule->x);
            };
            if (rule->balloons) r.g().each<obj_03_balloons>(check_new);
            else r.g().each<obj_03_mushroom>(check_new);
            // One mushroom in thirteen brings a frog that hops along the ground from beside it.
            if (!rule->balloons) {
                int new_frogs = 0;
                r.g().each<obj_03_frog>([&](obj_03_frog& frog) {
                    if (!known.insert(frog.id()).second) return;
                    ++new_frogs;
                    EXPECT_EQ(frog.x, 1350);
                    EXPECT_EQ(frog.y, 680);
                    EXPECT_EQ(frog.frog_pose, obj_03_frog::frog_hop);
                    EXPECT_EQ(std::fabs(frog.image_xscale), 1);
                    EXPECT_EQ(frog.image_yscale, 1);
                    EXPECT_EQ(frog.depth, 275);
                    facings.insert(frog.image_xscale);
                });
                ASSERT_LE(new_frogs, fresh);
                frogs += new_frogs;
            }
            const bool may = feq(allowed(r, rule->balloons), 1);
            if (!may) {
                ASSERT_EQ(after, countdown[i]);
                ASSERT_EQ(fresh, 0);
                continue;
            }
            const double ran = countdown[i] - speed / 100;
            if (ran <= 1e-9 && count[i] < rule->most) {
                ASSERT_EQ(fresh, 1);
                ASSERT_TRUE(rule->picks.count(after)) << after;
                ++made[i];
            } else {
                ASSERT_EQ(fresh, 0);
                ASSERT_NEAR(after, ran, 1e-9);
            }
            ASSERT_LE(count[i] + fresh, rule->most);
        }
    }
    EXPECT_GT(made[0], 40);
    EXPECT_GT(made[1], 30);
    EXPECT_GT(frogs, 0);
    EXPECT_LE(frogs, made[0] / 13 + 8);
    EXPECT_EQ(facings, (std::set<double>{-1, 1}));
}

// At their caps (five mushrooms, seven balloons) a run-out countdown waits below zero; the next
// one comes in the frame one of them has gone. A countdown that has run out brings its mushroom or
// balloon while the train stands.
TEST(Spawners, CapsHoldARunOutCountdown) {
    testing::CountrysideRide r;
    r.scroll(0);
    seat_passenger(r, true);
    std::vector<engine::Instance*> mushrooms, balloons;
    for (int i = 0; i < 5; ++i) mushrooms.push_back(r.make<obj_03_mushroom>(100 + 150 * i, 0));
    for (int i = 0; i < 7; ++i) balloons.push_back(r.make<obj_03_balloons>(100 + 150 * i, 0));
    r.ev().set(EventRow::mushrooms, MushroomsCell::mushroom_countdown, -0.5);
    r.ev().set(EventRow::balloons, BalloonsCell::balloon_countdown, -0.5);
    r.step(50);
    EXPECT_EQ(r.count<obj_03_mushroom>(), 5);
    EXPECT_EQ(r.count<obj_03_balloons>(), 7);
    EXPECT_EQ(r.ev()(EventRow::mushrooms, MushroomsCell::mushroom_countdown), -0.5);
    r.g().destroy(mushrooms[0]);
    r.g().destroy(balloons[0]);
    r.step();
    EXPECT_EQ(r.count<obj_03_mushroom>(), 5);
    EXPECT_EQ(r.count<obj_03_balloons>(), 7);
    EXPECT_GT(r.ev()(EventRow::mushrooms, MushroomsCell::mushroom_countdown), 0);
    EXPECT_GT(r.ev()(EventRow::balloons, BalloonsCell::balloon_countdown), 0);
    // While a hay bale lies about no mushroom comes; once it has gone the waiting one does.
    while (auto* m = r.g().first<obj_03_mushroom>()) r.g().destroy(m);
    auto* bale = r.make<obj_03_hay>(600, 620);
    r.ev().set(EventRow::mushrooms, MushroomsCell::mushroom_countdown, -0.5);
    r.step(50);
    EXPECT_EQ(r.count<obj_03_mushroom>(), 0);
    EXPECT_EQ(r.ev()(EventRow::mushrooms, MushroomsCell::mushroom_countdown), -0.5);
    r.g().destroy(bale);
    r.step();
    EXPECT_EQ(r.count<obj_03_mushroom>(), 1);
}

// Grass: the countdown falls by half the scroll each frame; a tuft comes at (1280, 565..590) only
// above a scroll of 1, once the countdown has run out, one time in sixteen, and while at most 25
// stand; then the countdown starts again from 25..125. Every visit starts at 25.
TEST(Spawners, GrassTuftsComeByTheirCountdownWithinTheirCap) {
    testing::CountrysideRide r;
    EXPECT_EQ(r.ev()(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown), 25);
    std::set<double> known;
    int tufts = 0, draws_passed = 0;
    const double speeds[] = {0, 1, 1.02, 3, 14};
    std::set<double> ys;
    for (long f = 0; f < 40000; ++f) {
        const double speed = speeds[(f / 400) % 5];
        r.scroll(speed);
        const double countdown = r.ev()(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown);
        const int standing = r.count<obj_03_frgr_grass>();
        r.step();
        int fresh = 0;
        r.g().each<obj_03_frgr_grass>([&](obj_03_frgr_grass& g) {
            if (!known.insert(g.id()).second) return;
            ++fresh;
            EXPECT_EQ(g.x, 1280);
            EXPECT_TRUE(g.y >= 565 && g.y <= 590 && g.y == std::floor(g.y)) << g.y;
            ys.insert(g.y);
        });
        const double ran = countdown - speed / 2;
        const double after = r.ev()(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown);
        if (fresh) {
            ASSERT_EQ(fresh, 1);
            ASSERT_GT(speed, 1);
            ASSERT_LE(standing, 25);
            ASSERT_LE(ran, 1e-9);
            ASSERT_TRUE(after >= 25 && after <= 125 && after == std::floor(after)) << after;
            ++tufts;
        } else {
            ASSERT_NEAR(after, ran, 1e-9) << f;
            draws_passed += speed > 1 && ran <= 0;
        }
        ASSERT_LE(r.count<obj_03_frgr_grass>(), 26);
    }
    EXPECT_GT(tufts, 200);
    // Run out, the countdown waits for the one-in-sixteen draw: about fifteen frames a tuft.
    EXPECT_NEAR(double(draws_passed) / tufts, 15, 3);
    EXPECT_GT(ys.size(), 20u);
    // Held at 26 tufts no further one comes; at 25 one more does.
    r.scroll(14);
    while (r.count<obj_03_frgr_grass>() < 26) r.make<obj_03_frgr_grass>(600, 580);
    const auto hold = [&] { r.g().each<obj_03_frgr_grass>([](obj_03_frgr_grass& g) { g.x = 600; }); };
    for (int f = 0; f < 500; ++f) {
        hold();
        r.step();
        ASSERT_EQ(r.count<obj_03_frgr_grass>(), 26);
    }
    r.g().destroy(r.g().first<obj_03_frgr_grass>());
    for (int f = 0; f < 500 && r.count<obj_03_frgr_grass>() < 26; ++f) {
        hold();
        r.step();
    }
    EXPECT_EQ(r.count<obj_03_frgr_grass>(), 26);
}

// Trees: every new one stands at (1480, 580) with a frame 0..5, depth 900, a scale from the list,
// mostly upright and now and then mirrored; the countdown falls by a sixth of the scroll up to 4
// and by a quarter above, a tree comes only at a scroll of 0.5 or more, and fewer than four stand
// when one comes. Now and then a new tree brings an owl or a squirrel, only an upright and
// unmirrored one, and only while no other tree animal lives.
TEST(Spawners, TreesOfTheMiddleGround) {
    testing::CountrysideRide r;
    std::set<double> known, animals;
    int trees = 0, mirrored = 0, tilted = 0, upright = 0, with_animal = 0;
    const std::set<double> scales = {0.7, 0.75, 0.8, 0.85, 0.9};
    const std::set<double> tilts = {-5, -3, 3, 5, 0};
    for (long f = 0; f < 60000; ++f) {
        const double speeds[] = {0.4, 2, 4, 4.5, 12};
        const double speed = speeds[(f / 500) % 5];
        r.scroll(speed);
        const double countdown = r.ev()(EventRow::scenery_spawn, ScenerySpawnCell::tree_countdown);
        const int standing = r.count<obj_03_mdgr_trees>();
        const int animals_before = r.count<obj_03_owl_2>() + r.count<obj_03_squirrel>();
        r.step();
        int fresh = 0;
        const obj_03_mdgr_trees* new_tree = nullptr;
        r.g().each<obj_03_mdgr_trees>([&](obj_03_mdgr_trees& t) {
            if (known.count(t.id())) {
                EXPECT_EQ(t.visible, engine::fge(t.x, -200) && engine::fle(t.x, 1480)) << t.x;
                return;
            }
            known.insert(t.id());
            ++fresh;
            new_tree = &t;
            EXPECT_EQ(t.x, 1480);
            EXPECT_EQ(t.y, 580);
            EXPECT_EQ(t.depth, 900);
            EXPECT_TRUE(t.image_index >= 0 && t.image_index <= 5 && t.image_index == std::floor(t.image_index));
            EXPECT_TRUE(scales.count(t.image_yscale)) << t.image_yscale;
            EXPECT_EQ(std::fabs(t.image_xscale), t.image_yscale);
            EXPECT_TRUE(tilts.count(t.image_angle)) << t.image_angle;
            mirrored += t.image_xscale < 0;
            tilted += t.image_angle != 0;
        });
        const double after = r.ev()(EventRow::scenery_spawn, ScenerySpawnCell::tree_countdown);
        const double ran = countdown - (speed <= 4 ? speed / 6 : speed / 4);
        int new_animals = 0;
        const auto seen = [&](engine::Instance& a) { new_animals += animals.insert(a.id()).second; };
        r.g().each<obj_03_owl_2>(seen);
        r.g().each<obj_03_squirrel>(seen);
        ASSERT_LE(r.count<obj_03_owl_2>() + r.count<obj_03_squirrel>(), 1);
        if (new_animals) {
            ASSERT_EQ(animals_before, 0);
            ASSERT_NE(new_tree, nullptr);
            ASSERT_EQ(new_tree->image_angle, 0);
            ASSERT_GT(new_tree->image_xscale, 0);
            ++with_animal;
        }
        if (fresh) {
            ASSERT_EQ(fresh, 1);
            upright += new_tree->image_angle == 0 && new_tree->image_xscale > 0;
            ASSERT_GE(speed, 0.5);
            ASSERT_LT(standing, 4);
            ASSERT_LE(ran, 1e-9);
            ASSERT_TRUE(after >= 250 && after <= 800 && after == std::floor(after)) << after;
            ++trees;
        } else {
            ASSERT_NEAR(after, ran, 1e-9) << f;
        }
    }
    EXPECT_GT(trees, 80);
    // One tree in four mirrored, four in thirteen tilted.
    EXPECT_NEAR(double(mirrored) / trees, 0.25, 0.12);
    EXPECT_NEAR(double(tilted) / trees, 4.0 / 13, 0.12);
    // One upright, unmirrored tree in eight (or fewer: while an animal lives none comes).
    EXPECT_GT(with_animal, 0);
    EXPECT_LE(with_animal, upright / 8 + 6);
}

// The orchard: asked for, it is planted in the next update of the planter, whatever the number of
// trees: four apple trees at y 590 from x 1650, each further right by one of the four steps.
TEST(Spawners, TheOrchardIsPlantedWhenAskedFor) {
    testing::CountrysideRide r;
    r.scroll(0);
    for (int i = 0; i < 4; ++i) r.make<obj_03_mdgr_trees>(200 * i, 580);
    auto* planter = r.g().first<obj_03_mngr_trees>();
    planter->apple_tree_true = 1;
    r.step();
    EXPECT_EQ(planter->apple_tree_true, 0);
    std::vector<obj_03_mdgr_trees*> apples;
    r.g().each<obj_03_mdgr_trees>([&](obj_03_mdgr_trees& t) {
        if (feq(t.depth, 690)) apples.push_back(&t);
    });
    ASSERT_EQ(apples.size(), 4u);
    const std::set<double> steps = {150, 270, 310, 370};
    for (std::size_t i = 0; i < apples.size(); ++i) {
        EXPECT_EQ(apples[i]->y, 590);
        EXPECT_TRUE(feq(apples[i]->image_index, 15) || feq(apples[i]->image_index, 16));
        EXPECT_EQ(apples[i]->image_xscale, 1);
        EXPECT_EQ(apples[i]->image_angle, 0);
        if (i == 0) EXPECT_EQ(apples[i]->x, 1650);
        else EXPECT_TRUE(steps.count(apples[i]->x - apples[i - 1]->x));
    }
    r.step();
    EXPECT_EQ(r.count<obj_03_mdgr_trees>(), 8);  // planted once
    // Far left they go, in the frame's last phase.
    apples[0]->x = -299.5;
    const engine::InstanceId first_apple = apples[0]->id();
    r.scroll(3.5);
    r.step();
    EXPECT_FALSE(testing::lives(r.g(), first_apple));
}

// The route's extras: a new big station comes with fifteen balloons in front of it; birds are
// launched now and then, never more than three at a time.
TEST(RouteExtras, BigStationBalloonsAndBirds) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_train");
    t.step();
    Game& g = t.game();
    g.destroy(g.first<obj_03_mngr_train>());
    Table& ev = g.glb.GLB_event;
    ev.set(EventRow::train, TrainCell::metr_way, 500);
    t.step();
    ASSERT_EQ(g.count<obj_03_bigstation1_bg>(), 1);
    ASSERT_EQ(g.count<obj_03_balloons>(), 15);
    g.each<obj_03_balloons>([](obj_03_balloons& b) {
        EXPECT_GE(b.x, 3000);
        EXPECT_LE(b.x, 3950);
        EXPECT_GE(b.y, 350);
        EXPECT_LE(b.y, 500);
        EXPECT_EQ(b.depth, 590);
    });
    ev.set(EventRow::train, TrainCell::metr_way, 2600);  // between the marks
    int most = 0, launched = 0;
    std::set<double> known;
    for (int f = 0; f < 30000; ++f) {
        t.step();
        g.each<obj_03_bird_in_sky>([&](obj_03_bird_in_sky& b) { launched += known.insert(b.id()).second; });
        most = std::max(most, g.count<obj_03_bird_in_sky>());
    }
    EXPECT_LE(most, 3);
    EXPECT_GT(launched, 8);
    // Three birds held in the sky: no fourth comes.
    while (g.count<obj_03_bird_in_sky>() < 3) g.create<obj_03_bird_in_sky>(-50, 0);
    for (int f = 0; f < 20000; ++f) {
        g.each<obj_03_bird_in_sky>([](obj_03_bird_in_sky& b) { b.x = 640, b.y = 150; });
        t.step();
        ASSERT_EQ(g.count<obj_03_bird_in_sky>(), 3);
    }
}

// The hay cart at 990 to 992 m at (2500, 655) and the apple heap at 2900 to 2902 m at
// (2500, 630), each while none of its kind stands, on a visit's first lap only: on the next lap
// the marks pass by, and a new visit brings them again.
TEST(RouteExtras, TheCartAndTheHeapOnAVisitsFirstLapOnly) {
    struct Case {
        const char* what;
        double m;
        int carts, heaps;
    };
    const Case cases[] = {
        {"before the cart's mark", 989.9, 0, 0}, {"the cart's mark", 990, 1, 0},
        {"within the cart's mark", 991.5, 1, 0}, {"the cart's mark's end", 992, 1, 0},
        {"past the cart's mark", 992.01, 0, 0},  {"before the heap's mark", 2899.99, 0, 0},
        {"the heap's mark", 2900, 0, 1},         {"the heap's mark's end", 2902, 0, 1},
        {"past the heap's mark", 2902.5, 0, 0},
    };
    testing::TestGame t;
    t.start();
    Game& g = t.game();
    const auto enter = [&] {
        g.room_goto("room_train");
        t.step();
        g.destroy(g.first<obj_03_mngr_train>());
        t.step();
    };
    // Everything of an obstacle goes, so that the next case starts on a clear track.
    const auto clear = [&] {
        for (const char* name : {"03_cart", "03_cart_collisionMask", "03_hay", "03_heap_apple", "03_apple"})
            while (engine::Instance* i = g.first_named(name)) g.destroy(i);
        g.glb.GLB_event.set(EventRow::train, TrainCell::metr_way, 2600);  // between all marks
        t.step();
    };
    enter();
    Table& ev = g.glb.GLB_event;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ev.set(EventRow::train, TrainCell::metr_way, c.m);
        t.step();
        ASSERT_EQ(g.count<obj_03_cart>(), c.carts);
        ASSERT_EQ(g.count<obj_03_heap_apple>(), c.heaps);
        if (const auto* cart = g.first<obj_03_cart>()) {
            EXPECT_TRUE(cart->x == 2500 && cart->y == 655);
        }
        if (const auto* heap = g.first<obj_03_heap_apple>()) {
            EXPECT_TRUE(heap->x == 2500 && heap->y == 630);
        }
        // One of each at a time, however long the mark lasts.
        t.step(3);
        EXPECT_EQ(g.count<obj_03_cart>(), c.carts);
        EXPECT_EQ(g.count<obj_03_heap_apple>(), c.heaps);
        clear();
    }
    // The next lap passes both marks with nothing on the track.
    g.first<obj_03_mngr_objects>()->full_cycle = 1;
    for (double m : {990.0, 2900.0}) {
        ev.set(EventRow::train, TrainCell::metr_way, m);
        t.step(3);
    }
    EXPECT_EQ(g.count<obj_03_cart>() + g.count<obj_03_heap_apple>(), 0);
    // A new visit starts on its first lap again.
    g.room_goto("room_menu");
    t.step();
    enter();
    ASSERT_EQ(g.first<obj_03_mngr_objects>()->full_cycle, 0);
    g.glb.GLB_event.set(EventRow::train, TrainCell::metr_way, 991);
    t.step();
    EXPECT_EQ(g.count<obj_03_cart>(), 1);
    g.glb.GLB_event.set(EventRow::train, TrainCell::metr_way, 2901);
    t.step();
    EXPECT_EQ(g.count<obj_03_heap_apple>(), 1);
}

}  // namespace
}  // namespace pibbleton

// A monkey in the train room: 200,000 frames, in four runs of 50,000 with seeds of their own so
// that the suite runs them side by side, also under the sanitizers, of seeded random presses,
// holds, swipes, arrow keys, back keys and pause pulses. Most visits start with the train
// standing at a small station whose animals the visit chooses, taken in turn from a list that
// brings every one of the eleven sprite species in its first seven stations, and the skeletal
// ones after; the monkey's presses make them board, ride, do their tricks (parrots fly,
// bubbles float, carrots bounce, bees swarm) and get off. Nothing may crash, every sprite species
// comes, the locomotive never stays off the visible room for more than a few seconds, no one
// offer holds the tap arbiter for more than a few seconds, and the instances stay bounded.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/random.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/obj_03_hippo.hpp"
#include "passengers/obj_03_kangaroo.hpp"
#include "passengers/obj_03_monkey.hpp"
#include "passengers/obj_03_owl.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/twin_passenger.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/tap_arbiter.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"
#include "train_monkey.hpp"

namespace pibbleton {
namespace {

// The eleven species drawn from sprites, each with a life of its own.
template <class F>
void each_passenger(Game& g, F f) {
    g.each<obj_03_hedgehog>(f);
    g.each<obj_03_parrot>(f);
    g.each<obj_03_elephant>(f);
    g.each<obj_03_rabbit>(f);
    g.each<obj_03_fox>(f);
    g.each<obj_03_monkey>(f);
    g.each<obj_03_dog>(f);
    g.each<obj_03_cat>(f);
    g.each<obj_03_bear>(f);
    g.each<obj_03_pig>(f);
    g.each<obj_03_owl>(f);
}
constexpr std::size_t kSpriteSpecies = owl + 1;  // hedgehog .. owl in the species' order

// Where a visit's animals wait: a station of the lap (its number) and the lap's animal slot,
// which together decide who waits there. The first seven bring all eleven sprite species.
struct Stop {
    int number, slot;
};
constexpr Stop kStops[] = {
    {4, 3},  // parrot, monkey
    {7, 4},  // rabbit, cat
    {6, 1},  // hedgehog, fox
    {5, 3},  // dog, cat
    {4, 5},  // pig, owl
    {4, 4},  // bear and its bees
    {3, 3},  // elephant
    {4, 2},  // hippo, crocodile
    {8, 2},  // monkey, boar
    {6, 3},  // rabbit, crocodile
    {5, 1},  // kangaroo
    {4, 6},  // hedgehog, parrot
};

// Moves every animal of a new station, and the bear's bees, by dx, with the station.
void carry_animals(Game& g, double dx) {
    for (std::size_t s = 0; s < kSpecies.size(); ++s) {
        const engine::ObjectType type = species_type(static_cast<SpeciesId>(s));
        for (int n = 0; n < g.count(type); ++n) g.nth(type, n)->x += dx;
    }
    g.each<obj_03_bee>([&](obj_03_bee& b) { b.x += dx; });
}

class TrainMonkey : public ::testing::TestWithParam<int> {};

TEST_P(TrainMonkey, FiftyThousandRandomFramesWithEveryAnimalStaySound) {
    constexpr long kFrames = 50000;
    const int run = GetParam();
    constexpr long kOffScreenLimit = 300;  // frames: five seconds
    constexpr long kHeldLimit = 300;       // frames one offer may hold the arbiter
    engine::Random monkey(4242 + run);
    testing::TestGame t({.seed = static_cast<std::uint64_t>(31 + run)});
    // Nothing here reads the frames' drawing or service calls: as in play, none are kept.
    t.renderer().set_recording(false);
    t.game().calls().set_enabled(false);
    t.start();
    t.game().room_goto("room_train");
    t.step();
    // Bounded: the confetti of trumpet after trumpet stays under its cap (80 .. 100 pieces a
    // trumpet while fewer than 500 exist, 10 .. 20 after, each living 800 frames at most), and
    // the other instances and the particles under bounds of their own.
    testing::TrainRoomMonkey room(t, 400, 20000);
    room.bound_apart<obj_03_elephant_confetti>(900);
    testing::MonkeyFinger finger;
    // Three visits in four start with the train coupled and standing at the next station of the
    // list (made at its mark with the list's animal slot, then carried with its animals to the
    // train), where the monkey plays with the animals for up to 20 seconds before it touches the
    // arrow keys; the others start at the depot.
    double visit_start = 0;
    long busy_with_animals = 0;  // frames the monkey keeps its hands off the arrow keys
    std::size_t next_stop = 0;
    auto start_visit = [&] {
        visit_start = 0;
        if (monkey.irandom_range(0, 3) == 0) return;
        const Stop stop = kStops[next_stop++ % std::size(kStops)];
        visit_start = obj_03_mngr_objects::kStationMarks[stop.number - 1];
        Game& g = t.game();
        if (auto* route = g.first<obj_03_mngr_objects>()) route->animals_slot = stop.slot;
        Table& ev = g.glb.GLB_event;
        ev.set(EventRow::train, TrainCell::metr_way, visit_start);
        ev.set(EventRow::train, TrainCell::train_coupled, 1);
        ev.set(EventRow::train, TrainCell::scroll_anchor_target, anchor_cruise);
        t.step();
        auto* station = g.first<obj_03_station>();
        if (!station) return;
        busy_with_animals = monkey.irandom_range(0, 1200);
        const double dx = ev(EventRow::train, TrainCell::loco_x) - 800 - station->x;
        station->x += dx;
        ev.set(EventRow::station, StationCell::station_x, station->x);
        carry_animals(g, dx);
    };
    start_visit();
    std::unordered_map<engine::InstanceId, double> last_pose;  // each passenger's pose last frame
    std::array<bool, kSpriteSpecies> seen{};                   // the species that came
    long boardings = 0, leaves = 0, held_by_one = 0, longest_held = 0;
    double holder = 0, holder_code = 0;
    long off_screen = 0, longest_off = 0;
    double farthest = 0, fastest = 0;
    for (long f = 0; f < kFrames; ++f) {
        if (room.back_in(finger)) {  // left by the button or the back key: back in
            start_visit();
            continue;
        }
        Game& g = t.game();
        const Table& ev = g.glb.GLB_event;
        const double loco_x = ev(EventRow::train, TrainCell::loco_x);
        const double body_y = ev(EventRow::train, TrainCell::loco_body_y);
        if (finger.free(t) && monkey.irandom_range(0, 4) == 0) {
            // Mostly on and around the locomotive, the wagons and the animals, now and then anywhere.
            // Where the animals with a life of their own stand or ride.
            std::vector<std::pair<double, double>> animals;
            each_passenger(g, [&](const SpritePassenger& p) { animals.emplace_back(p.x, p.y); });
            auto skeletal = [&](const SkeletalPassenger& p) { animals.emplace_back(p.x, p.y); };
            g.each<obj_03_hippo>(skeletal);
            g.each<obj_03_crocodile>(skeletal);
            g.each<obj_03_kangaroo>(skeletal);
            g.each<obj_03_boar>(skeletal);
            double x = 0, y = 0;
            int where = monkey.irandom_range(0, 7);
            if (where >= 6 && animals.empty()) where = 6 + 7;  // anywhere
            switch (where) {
                case 6:
                case 7: {
                    const auto& [ax, ay] = animals[monkey.irandom_range(0, static_cast<int>(animals.size()) - 1)];
                    x = ax + monkey.random_range(-70, 70);
                    y = ay + monkey.random_range(-240, 20);
                    break;
                }
                case 0: x = loco_x + monkey.random_range(-220, 160); y = body_y + monkey.random_range(-150, 80); break;
                case 1: x = monkey.random_range(200, 700); y = monkey.random_range(430, 600); break;
                case 2: x = monkey.random_range(5, 45); y = monkey.random_range(5, 45); break;
                case 3: x = monkey.random_range(390, 890); y = monkey.random_range(110, 610); break;
                default: x = monkey.random_range(-20, 1300); y = monkey.random_range(-20, 740); break;
            }
            const int hold = monkey.choose({1, 1, 2, 4, 8, 15, 30, 70});
            const double dx = monkey.choose({0.0, 0.0, 12.0, -12.0, 25.0, -25.0});
            finger.press(t, x, y, hold, dx);
        }
        const int k = monkey.irandom_range(0, 299);
        if (busy_with_animals > 0) --busy_with_animals;  // no driving off yet
        else if (k < 3) t.key(engine::Key::right);
        else if (k < 5) t.key(engine::Key::left);
        else if (k == 5 && monkey.irandom_range(0, 9) == 0) t.key(engine::Key::back);
        if (monkey.irandom_range(0, 4000) == 0) t.os_pause();
        ASSERT_TRUE(room.step(f));

        if (t.game().room_name() == "room_train") {
            const double lx = t.game().glb.GLB_event(EventRow::train, TrainCell::loco_x);
            const bool visible = lx > -150 && lx < 1280 + 220;
            off_screen = visible ? 0 : off_screen + 1;
            longest_off = std::max(longest_off, off_screen);
            ASSERT_LE(off_screen, kOffScreenLimit) << "the locomotive is lost at x " << lx << ", frame " << f;
            farthest = std::max(farthest, t.game().glb.GLB_event(EventRow::train, TrainCell::metr_way) - visit_start);
            fastest = std::max(fastest, t.game().glb.GLB_event(EventRow::train, TrainCell::train_velocity));
        }
        // One offer holding the arbiter frame after frame: a tap nobody takes up.
        if (const TapArbiter* arb = tap_arbiter(t.game()); arb && arb->held()) {
            held_by_one = arb->touch_id == holder && arb->touch_event == holder_code ? held_by_one + 1 : 1;
            holder = arb->touch_id;
            holder_code = arb->touch_event;
        } else {
            held_by_one = 0;
        }
        longest_held = std::max(longest_held, held_by_one);
        ASSERT_LE(held_by_one, kHeldLimit) << "offer " << holder_code << " of " << holder << ", frame " << f;
        // The passengers: boardings and leavings at the big stations, counted as they start.
        each_passenger(t.game(), [&](const SpritePassenger& p) {
            seen[p.species().id] = true;
            double& was = last_pose[p.id()];
            boardings += p.pose == pose_board && was != pose_board;
            leaves += p.pose == pose_leave_jump && was != pose_leave_jump;
            was = p.pose;
        });
    }
    for (std::size_t sp = 0; sp < kSpriteSpecies; ++sp) EXPECT_TRUE(seen[sp]) << kSpecies[sp].name << " never came";
    EXPECT_GT(farthest, 50);  // the monkey did drive the train, not only stand on the platform
    EXPECT_GT(boardings, 0);  // and the animals did board
    std::printf("train monkey %d: %ld frames, %ld visits, longest off screen %ld frames, most instances %ld, "
                "most particles %ld, farthest %.1f m in a visit, fastest %.2f, longest held offer %ld "
                "frames, boarding frames %ld, leaving frames %ld, most confetti %ld\n",
                run, kFrames, room.visits, longest_off, room.most_instances, room.most_particles, farthest, fastest,
                longest_held, boardings, leaves, room.most_apart);
}

INSTANTIATE_TEST_SUITE_P(FourRuns, TrainMonkey, ::testing::Range(0, 4));

}  // namespace
}  // namespace pibbleton

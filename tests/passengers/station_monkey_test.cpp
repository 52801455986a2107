// A monkey at a small station with the four skeletal species: seeded random presses on and
// around the animals, their frogs and their robots, while the train stands, rolls past, drives
// off (so that robots chase it) and now and then stands at a big station. The hippo, crocodile,
// kangaroo and boar come back whenever they have gone. Nothing may crash (the suite also runs
// under the sanitizers), each wagon's seat code always tells exactly who sits in it, no more than
// seven robots live, and every robot's emitter lives exactly as long as the robot.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/random.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_frog.hpp"
#include "passengers/obj_03_hippo.hpp"
#include "passengers/obj_03_kangaroo.hpp"
#include "passengers/obj_03_robot.hpp"

namespace pibbleton {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kFrames = 50000;  // the sanitizers make a frame several times dearer
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kFrames = 50000;
#else
constexpr long kFrames = 150000;
#endif
#else
constexpr long kFrames = 150000;
#endif

// The seat code a wagon must hold for the passengers that board or ride in it.
double seats_taken(Game& g, double wagon) {
    double code = seats_free;
    auto count = [&](const SkeletalPassenger& p) {
        if (!engine::feq(p.id_wagon, wagon) || !(p.pose == pose_board || p.pose == pose_ride)) return;
        code += p.wagon_xmesto == 0 ? 11 : (p.wagon_xmesto < 0 ? 10 : 1);
    };
    g.each<obj_03_hippo>(count);
    g.each<obj_03_crocodile>(count);
    g.each<obj_03_kangaroo>(count);
    g.each<obj_03_boar>(count);
    return code;
}

TEST(StationMonkey, TheSkeletalAnimalsTheirFrogsAndRobotsStaySound) {
    engine::Random monkey(977);
    testing::Stop s;
    Game& g = s.game();
    long boardings = 0, robots_made = 0, frogs_made = 0, most_robots = 0, most_frogs = 0;
    double last_robot_id = 0, last_frog_id = 0;
    int phase_left = 0;
    int phase = 0;  // 0 standing at the station, 1 rolling past, 2 driving off, 3 a big station
    for (long f = 0; f < kFrames; ++f) {
        // The four come back whenever they have gone, on the platform.
        const double sx = s.ev()(EventRow::station, StationCell::station_x);
        if (!g.exists<obj_03_hippo>()) g.create<obj_03_hippo>(sx + monkey.random_range(120, 620), 555);
        if (!g.exists<obj_03_crocodile>()) g.create<obj_03_crocodile>(sx + monkey.random_range(120, 620), 555);
        if (!g.exists<obj_03_kangaroo>()) g.create<obj_03_kangaroo>(sx + monkey.random_range(120, 620), 555);
        if (!g.exists<obj_03_boar>()) g.create<obj_03_boar>(sx + monkey.random_range(120, 620), 555);
        // The train's phases: its speed decides whether it stands at the station and whether
        // the robots chase it; at a big station the riders leave by themselves.
        if (--phase_left <= 0) {
            phase = monkey.choose({0, 0, 0, 1, 2, 3});
            phase_left = monkey.irandom_range(60, 600);
            s.ev().set(EventRow::big_station, BigStationCell::train_at_big_station, phase == 3 ? 1 : 0);
        }
        s.ev().set(EventRow::train, TrainCell::train_velocity, phase == 1 ? 3 : phase == 2 ? 8 : 0);
        // The station stays put so that the platform keeps its animals; nobody else scrolls.
        if (monkey.irandom_range(0, 2) == 0) {
            // Presses on the animals and what they made: bodies, heads, pouches, riders, robots'
            // parts, frogs.
            std::vector<const engine::Instance*> targets;
            g.each<obj_03_hippo>([&](const engine::Instance& i) { targets.push_back(&i); });
            g.each<obj_03_crocodile>([&](const engine::Instance& i) { targets.push_back(&i); });
            g.each<obj_03_kangaroo>([&](const engine::Instance& i) { targets.push_back(&i); });
            g.each<obj_03_boar>([&](const engine::Instance& i) { targets.push_back(&i); });
            g.each<obj_03_robot>([&](const engine::Instance& i) { targets.push_back(&i); });
            g.each<obj_03_frog>([&](const engine::Instance& i) { targets.push_back(&i); });
            const engine::Instance* at = targets[static_cast<std::size_t>(
                monkey.irandom_range(0, static_cast<int>(targets.size()) - 1))];
            s.tap(at->x + monkey.random_range(-80, 80), at->y + monkey.random_range(-240, 20));
        } else {
            ASSERT_TRUE(s.t.step());
        }

        for (double w : {1.0, 2.0}) {
            const EventRow row = w == 1 ? EventRow::wagon_1 : EventRow::wagon_2;
            ASSERT_EQ(s.ev()(row, WagonCell::wagon_seats), seats_taken(g, w)) << "wagon " << w << ", frame " << f;
        }
        const long robots = g.count<obj_03_robot>();
        ASSERT_LE(robots, 7) << "frame " << f;
        most_robots = std::max(most_robots, robots);
        most_frogs = std::max<long>(most_frogs, g.count<obj_03_frog>());
        ASSERT_LE(g.count<obj_03_frog>(), 21) << "frame " << f;  // one may leap while twenty live
        g.each<obj_03_robot>([&](const obj_03_robot& r) {
            ASSERT_TRUE(g.audio().emitter_exists(r.sound_emitter)) << "frame " << f;
            if (r.id() > last_robot_id) {
                last_robot_id = r.id();
                ++robots_made;
            }
        });
        g.each<obj_03_frog>([&](const obj_03_frog& fr) {
            if (fr.id() > last_frog_id) {
                last_frog_id = fr.id();
                ++frogs_made;
            }
        });
        g.each<obj_03_hippo>([&](const SkeletalPassenger& p) { boardings += p.pose == pose_board; });
    }
    // The monkey did reach the tricks and the wagons.
    EXPECT_GT(robots_made, 5);
    EXPECT_GT(frogs_made, 5);
    EXPECT_GT(boardings, 0);
    // Every robot gone or left, its emitter goes with it: leaving the room frees them all.
    std::vector<engine::EmitterId> emitters;
    g.each<obj_03_robot>([&](const obj_03_robot& r) { emitters.push_back(r.sound_emitter); });
    g.room_goto("room_train");
    s.t.step();
    for (auto e : emitters) EXPECT_FALSE(g.audio().emitter_exists(e));
    std::printf("station monkey: %ld frames, %ld robots (at most %ld at once), %ld frogs (at most %ld)\n", kFrames,
                robots_made, most_robots, frogs_made, most_frogs);
}

}  // namespace
}  // namespace pibbleton

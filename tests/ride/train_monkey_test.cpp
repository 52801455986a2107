// A monkey in the train room: 200,000 frames of seeded random presses, holds, swipes, arrow
// keys, back keys and pause pulses. Nothing may crash, the locomotive never stays off the
// visible room for more than a few seconds, and the instances stay bounded.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/random.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(TrainMonkey, TwoHundredThousandRandomFramesStaySound) {
    // The sanitizer build runs half of them, to stay within about a minute with the whole
    // countryside about.
    constexpr long kFrames = kSanitized ? 100000 : 200000;
    constexpr long kOffScreenLimit = 300;  // frames: five seconds
    engine::Random monkey(4242);
    testing::TestGame t({.seed = 31});
    t.start();
    t.game().room_goto("room_train");
    t.step();
    long off_screen = 0, longest_off = 0, visits = 1, max_instances = 0, max_particles = 0;
    double farthest = 0, fastest = 0;
    bool held = false;
    int hold_left = 0;
    double x = 0, y = 0, dx = 0;
    for (long f = 0; f < kFrames; ++f) {
        Game& g = t.game();
        if (g.room_name() != "room_train") {  // left by the button or the back key: back in
            g.room_goto("room_train");
            t.step();
            ++visits;
            held = false;
            continue;
        }
        const Table& ev = g.glb.GLB_event;
        const double loco_x = ev(EventRow::train, TrainCell::loco_x);
        const double body_y = ev(EventRow::train, TrainCell::loco_body_y);
        if (held && --hold_left <= 0) {
            t.release();
            held = false;
        } else if (!held && monkey.irandom_range(0, 4) == 0) {
            // Mostly on and around the locomotive and the wagons, now and then anywhere.
            switch (monkey.irandom_range(0, 5)) {
                case 0: x = loco_x + monkey.random_range(-220, 160); y = body_y + monkey.random_range(-150, 80); break;
                case 1: x = monkey.random_range(200, 700); y = monkey.random_range(430, 600); break;
                case 2: x = monkey.random_range(5, 45); y = monkey.random_range(5, 45); break;
                case 3: x = monkey.random_range(390, 890); y = monkey.random_range(110, 610); break;
                default: x = monkey.random_range(-20, 1300); y = monkey.random_range(-20, 740); break;
            }
            t.press(x, y);
            held = true;
            hold_left = monkey.choose({1, 1, 2, 4, 8, 15, 30, 70});
            dx = monkey.choose({0.0, 0.0, 12.0, -12.0, 25.0, -25.0});
        } else if (held && dx != 0) {
            x += dx;
            t.move(x, y);
        }
        const int k = monkey.irandom_range(0, 299);
        if (k < 3) t.key(engine::Key::right);
        else if (k < 5) t.key(engine::Key::left);
        else if (k == 5 && monkey.irandom_range(0, 9) == 0) t.key(engine::Key::back);
        if (monkey.irandom_range(0, 4000) == 0) t.os_pause();
        ASSERT_TRUE(t.step()) << "the game ended at frame " << f;

        if (t.game().room_name() == "room_train") {
            const double lx = t.game().glb.GLB_event(EventRow::train, TrainCell::loco_x);
            const bool visible = lx > -150 && lx < 1280 + 220;
            off_screen = visible ? 0 : off_screen + 1;
            longest_off = std::max(longest_off, off_screen);
            ASSERT_LE(off_screen, kOffScreenLimit) << "the locomotive is lost at x " << lx << ", frame " << f;
            farthest = std::max(farthest, t.game().glb.GLB_event(EventRow::train, TrainCell::metr_way));
            fastest = std::max(fastest, t.game().glb.GLB_event(EventRow::train, TrainCell::train_velocity));
        }
        max_instances = std::max<long>(max_instances, t.game().instance_count());
        ASSERT_LT(t.game().instance_count(), 400) << "frame " << f;
        max_particles = std::max<long>(max_particles, t.game().particles().total_count());
        ASSERT_LT(t.game().particles().total_count(), 20000) << "frame " << f;
    }
    EXPECT_GT(farthest, 50);  // the monkey did drive the train, not only stand on the platform
    std::printf("train monkey: %ld frames, %ld visits, longest off screen %ld frames, most instances %ld, "
                "most particles %ld, farthest %.1f m in a visit, fastest %.2f\n",
                kFrames, visits, longest_off, max_instances, max_particles, farthest, fastest);
}

}  // namespace
}  // namespace pibbleton

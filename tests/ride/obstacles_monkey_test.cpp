// A monkey in the train room with the apple heap and the hay cart on the track: seeded random
// presses, holds, swipes, arrow keys, back keys and pause pulses, and, while an obstacle blocks
// the train on the screen, steady random play on it (presses and sweeps over the heap; bales
// pressed on the pile, dragged somewhere around the cart and let go). Nothing may crash, and
// each obstacle opens within a bounded number of frames of that play: the track is never blocked
// for longer than a child needs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/random.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_heap_apple.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"
#include "train_monkey.hpp"

namespace pibbleton {
namespace {

// 200,000 frames; the sanitizer build runs 30,000 of them to stay well within a minute.
constexpr long kFrames = testing::kSanitized ? 30000 : 200000;
// Frames of play, while an obstacle blocks the train on the screen, within which it must open.
constexpr long kOpenWithin = 9000;  // two and a half minutes

struct Blocking {
    long frames = 0;  // unpaused frames so far in which it stood on the screen and blocked
    bool open = false;
};

TEST(ObstaclesMonkey, EachObstacleOpensWithinABoundedTimeOfRandomPlayAndNothingBreaks) {
    engine::Random monkey(777);
    testing::TestGame t({.seed = 5});
    t.start();
    t.game().room_goto("room_train");
    t.step();
    std::map<engine::InstanceId, Blocking> heaps, carts;
    auto place = [&] {
        Game& g = t.game();
        if (!g.exists<obj_03_heap_apple>()) heaps[g.create<obj_03_heap_apple>(2500, 630)->id()] = {};
        if (!g.exists<obj_03_cart>()) carts[g.create<obj_03_cart>(4300, 655)->id()] = {};
    };
    place();
    testing::TrainRoomMonkey room(t, 600, 20000);
    testing::MonkeyFinger finger;
    long longest = 0;
    for (long f = 0; f < kFrames; ++f) {
        if (room.back_in(finger)) {
            place();
            continue;
        }
        Game& g = t.game();
        // Once both have been cleared and have scrolled away, the track gets both again (not
        // while the game is paused: a paused instance counts for no query).
        if (engine::feq(g.glb.GLB_gamepause, 0) && !g.exists<obj_03_heap_apple>() && !g.exists<obj_03_cart>())
            place();
        const Table& ev = g.glb.GLB_event;
        const double loco_x = ev(EventRow::train, TrainCell::loco_x);
        const double body_y = ev(EventRow::train, TrainCell::loco_body_y);
        const double heap_x = ev(EventRow::apple_heap, AppleHeapCell::apple_heap_x);
        const bool heap_blocks = engine::feq(ev(EventRow::apple_heap, AppleHeapCell::apple_heap_active), 1) &&
                                 heap_x < 1280;
        const obj_03_cart* cart = g.first<obj_03_cart>();
        const bool cart_blocks = cart && cart->x < 1280 &&
                                 ev(EventRow::hay_cart, HayCartCell::cart_hay_count) < obj_03_cart::kFull;
        if (finger.free(t) && monkey.irandom_range(0, 3) == 0) {
            double x = 0, y = 0, dx = 0, dy = 0;
            int hold = 0;
            const int aim = monkey.irandom_range(0, 9);
            if (cart_blocks && aim < 6) {
                // A bale off the pile, dragged toward somewhere around the cart.
                std::vector<const obj_03_hay*> pile;
                g.each<obj_03_hay>([&](const obj_03_hay& h) {
                    if (h.hay_event == hay_on_pile) pile.push_back(&h);
                });
                if (!pile.empty()) {
                    const obj_03_hay& h = *pile[static_cast<std::size_t>(monkey.irandom_range(0, static_cast<int>(pile.size()) - 1))];
                    x = h.x + monkey.random_range(-30, 30);
                    y = h.y + monkey.random_range(-15, 15);
                    hold = monkey.irandom_range(6, 40);
                    dx = (cart->x + monkey.random_range(-300, 250) - x) / hold;
                    dy = (monkey.random_range(150, 620) - y) / hold;
                } else {
                    x = monkey.random_range(0, 1280);
                    y = monkey.random_range(100, 700);
                    hold = 2;
                }
            } else if (heap_blocks && aim < 6) {
                // A sweep over the heap.
                x = heap_x + monkey.random_range(-20, 290);
                y = monkey.random_range(470, 640);
                hold = monkey.choose({5, 15, 30, 60});
                dx = monkey.choose({-8.0, -4.0, 4.0, 8.0});
                dy = monkey.choose({-2.0, 0.0, 2.0});
            } else {
                switch (monkey.irandom_range(0, 4)) {
                    case 0: x = loco_x + monkey.random_range(-220, 160); y = body_y + monkey.random_range(-150, 80); break;
                    case 1: x = monkey.random_range(200, 700); y = monkey.random_range(430, 600); break;
                    case 2: x = monkey.random_range(390, 890); y = monkey.random_range(110, 610); break;
                    default: x = monkey.random_range(-20, 1300); y = monkey.random_range(-20, 740); break;
                }
                hold = monkey.choose({1, 1, 2, 4, 8, 15, 30, 70});
                dx = monkey.choose({0.0, 0.0, 12.0, -12.0, 25.0, -25.0});
            }
            finger.press(t, x, y, hold, dx, dy);
        }
        const int k = monkey.irandom_range(0, 299);
        if (k < 3) t.key(engine::Key::right);
        else if (k < 5) t.key(engine::Key::left);
        if (monkey.irandom_range(0, 30000) == 0) t.key(engine::Key::back);
        if (monkey.irandom_range(0, 6000) == 0) t.os_pause();
        ASSERT_TRUE(room.step(f));

        // How long each obstacle has stood in the way of the train on the screen.
        Game& after = t.game();
        if (after.room_name() == "room_train" && engine::feq(after.glb.GLB_gamepause, 0)) {
            for (auto& [id, b] : heaps) {
                if (b.open) continue;
                if (!testing::lives(after, id)) {
                    b.open = true;
                    continue;
                }
                b.frames += heap_blocks;
                ASSERT_LE(b.frames, kOpenWithin) << "the apple heap still blocks the track at frame " << f << " with "
                                                 << after.glb.GLB_event(EventRow::apple_heap, AppleHeapCell::apple_heap_count)
                                                 << " apples";
            }
            for (auto& [id, b] : carts) {
                if (b.open) continue;
                const bool full = after.glb.GLB_event(EventRow::hay_cart, HayCartCell::cart_hay_count) >= obj_03_cart::kFull;
                if (!testing::lives(after, id) || full) {
                    b.open = true;
                    continue;
                }
                b.frames += cart_blocks;
                longest = std::max(longest, b.frames);
                ASSERT_LE(b.frames, kOpenWithin) << "the hay cart still blocks the track at frame " << f << " with "
                                                 << after.glb.GLB_event(EventRow::hay_cart, HayCartCell::cart_hay_count)
                                                 << " bales in it";
            }
        }
    }
    // The monkey did meet both obstacles, and cleared them by playing, more than once.
    int heaps_played = 0, carts_played = 0;
    for (const auto& [id, b] : heaps) {
        heaps_played += b.open && b.frames > 0;
        std::printf("heap %g: %ld frames%s\n", static_cast<double>(id), b.frames, b.open ? "" : " (visit ended)");
    }
    for (const auto& [id, b] : carts) {
        carts_played += b.open && b.frames > 0;
        std::printf("cart %g: %ld frames%s\n", static_cast<double>(id), b.frames, b.open ? "" : " (visit ended)");
    }
    EXPECT_GE(heaps_played, 1);
    EXPECT_GE(carts_played, 1);
    std::printf("obstacles monkey: %ld frames, %ld visits, %d heaps and %d carts cleared by play, longest block %ld "
                "frames, most instances %ld\n",
                kFrames, room.visits, heaps_played, carts_played, longest, room.most_instances);
}

}  // namespace
}  // namespace pibbleton

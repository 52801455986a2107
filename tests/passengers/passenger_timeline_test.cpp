// The scripted trip of a hedgehog and of an elephant (a whole-wagon species) at a small station:
// board, ride, get off, walk, frame by frame, from tests/fixtures/train/*_timeline.script.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/headless/script.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_hedgehog.hpp"

namespace pibbleton {
namespace {

struct Timeline {
    const char* name;
    const char* script;
    bool elephant;
    double seat_x;              // where it sits: the front wagon's x plus its seat offset
    double seats_riding;        // the front wagon's code while it rides
    double jump_y, jump_speed, gravity;  // at the take-off, frame 11
    long riding_layer;          // the first frame at depth 560
    long lands;                 // the frame it sits down in the seat
    double land_spring, ride_y;
    double off_y, off_speed, off_spring;  // at the jump off, frame 81
    long off_layer;                       // the first frame at its platform depth
    double off_depth;
    long stands;  // the frame it lands on the platform
    SoundRow step_row;
    double walk_speed;
};

const Timeline kTimelines[] = {
    {"hedgehog", "hedgehog_timeline.script", false, 505, left_seat_taken, 545, -7, 0.35, 20, 51, 3, -5,
     545, -7, -1, 90, 450, 121, SoundRow::snd_hedgehog_step, 0.5},
    {"elephant", "elephant_timeline.script", true, 550, seats_full, 535, -10, 0.5, 15, 52, 10, -10,
     535, -10, -6, 85, 430, 122, SoundRow::snd_elephant_step, 0.65},
};

struct Frame {
    double pose, x, y, vspeed, depth, animindex, xscale, random_true, seats, spring, step_request, body_y;
};

TEST(PassengerTimeline, BoardRideGetOffAndWalk) {
    for (const Timeline& tl : kTimelines) {
        SCOPED_TRACE(tl.name);
        testing::Stop s;
        s.t.without_sound_director();  // the landing's step request stays for the test to read
        engine::Script script;
        std::string error;
        ASSERT_TRUE(engine::load_script(std::string(PIBBLETON_FIXTURES_DIR "/train/") + tl.script, script, error))
            << error;
        s.t.platform().set_script(script);
        SpritePassenger* p = tl.elephant ? static_cast<SpritePassenger*>(s.animal<obj_03_elephant>(600))
                                         : s.animal<obj_03_hedgehog>(600);
        const double start_depth = p->depth;
        std::vector<Frame> f(static_cast<std::size_t>(s.t.frame()) + 1);  // f[n]: after frame n
        while (s.t.frame() < tl.stands + 1) {
            ASSERT_TRUE(s.t.step());
            f.push_back({p->pose, p->x, p->y, p->vspeed(), p->depth, p->animindex, p->xscale, p->random_true,
                         s.seats(EventRow::wagon_1), s.ev()(EventRow::wagon_1, WagonCell::wagon_spring),
                         s.snd()(tl.step_row, StepCell::snd_request),
                         s.ev()(EventRow::wagon_1, WagonCell::wagon_body_y)});
        }
        ASSERT_EQ(s.t.frame(), static_cast<long>(f.size()) - 1);
        // The press of frame 10 is offered then and taken up one frame later.
        EXPECT_EQ(f[10].pose, pose_stay);
        EXPECT_EQ(f[11].pose, pose_board);
        // The flight's first step runs in the frame of the take-off: gravity is added at once.
        EXPECT_EQ(f[11].y, tl.jump_y);
        EXPECT_EQ(f[11].vspeed, tl.jump_speed + tl.gravity);
        EXPECT_EQ(f[11].seats, tl.seats_riding);  // written at the take-off
        EXPECT_EQ(f[11].xscale, -1);              // faces right in its seat
        EXPECT_EQ(f[11].random_true, 0);
        // The flight: the riding layer once up high near the wagon, the jump frame by position.
        for (long n = 11; n < tl.lands; ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(f[n].pose, pose_board);
            EXPECT_EQ(f[n].depth, n < tl.riding_layer ? start_depth : 560);
            EXPECT_EQ(f[n].animindex, f[n].y >= f[n - 1].y ? 1 : 0);
        }
        EXPECT_LE(f[tl.riding_layer].y, 500);
        EXPECT_GT(f[tl.riding_layer - 1].y, 500);
        // Sitting down: the wagon dips and springs back by 0.25 a frame.
        EXPECT_EQ(f[tl.lands].pose, pose_ride);
        EXPECT_EQ(f[tl.lands].animindex, 0);
        EXPECT_EQ(f[tl.lands].spring, tl.land_spring);
        EXPECT_EQ(f[tl.lands].x, tl.seat_x);
        EXPECT_EQ(f[tl.lands].y, f[tl.lands - 1].body_y + tl.ride_y);
        for (long k = 1; k <= 4 * tl.land_spring + 2 && tl.lands + k <= 80; ++k)
            EXPECT_EQ(f[tl.lands + k].spring, std::max(0.0, tl.land_spring - 0.25 * k)) << k;
        for (long n = tl.lands; n <= 80; ++n) {
            ASSERT_EQ(f[n].pose, pose_ride) << n;
            EXPECT_EQ(f[n].x, tl.seat_x) << n;
            EXPECT_EQ(f[n].depth, 560) << n;
        }
        // The press on the rider in frame 80: the jump off, the seat back, the wagon lifted.
        EXPECT_EQ(f[81].pose, pose_get_off);
        EXPECT_EQ(f[81].y, tl.off_y);
        EXPECT_EQ(f[81].vspeed, tl.off_speed + tl.gravity);
        EXPECT_EQ(f[81].seats, seats_free);
        EXPECT_EQ(f[81].spring, tl.off_spring);
        for (long n = 81; n < tl.stands; ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(f[n].pose, pose_get_off);
            EXPECT_EQ(f[n].depth, n < tl.off_layer ? 560 : tl.off_depth);
            EXPECT_EQ(f[n].x, tl.seat_x);  // no sideways motion of its own
            EXPECT_EQ(f[n].step_request, 0);
        }
        EXPECT_LE(f[tl.off_layer].y, 500);
        // On the platform: standing at 555 with the step sound asked for, the idle roll on.
        EXPECT_EQ(f[tl.stands].pose, pose_stay);
        EXPECT_EQ(f[tl.stands].y, 555);
        EXPECT_EQ(f[tl.stands].vspeed, 0);
        EXPECT_EQ(f[tl.stands].step_request, 1);
        EXPECT_EQ(f[tl.stands].random_true, 1);
        // The idle roll sets it walking, away from the side it faced while it stood.
        EXPECT_EQ(f[tl.stands].xscale, -1);  // it kept its seat's facing
        long walks = 0;
        double facing = p->xscale;
        for (long n = 0; n < 20000 && !walks; ++n) {
            facing = p->xscale;
            ASSERT_TRUE(s.t.step());
            if (p->pose == pose_walk) walks = s.t.frame();
        }
        ASSERT_NE(walks, 0);
        EXPECT_EQ(p->xscale, -facing);
        EXPECT_EQ(p->animindex, 0.1);  // started at 0, advanced in the same frame
        const double x0 = p->x;
        double heavy = 0;
        p->random_true = 0;
        for (int n = 1; n <= 40; ++n) {
            ASSERT_TRUE(s.t.step());
            if (tl.elephant && engine::is_whole(p->animindex)) heavy += 1;
            EXPECT_NEAR(p->x, x0 - p->xscale * (n * tl.walk_speed + heavy), 1e-9) << n;
        }
        // The elephant's heavy step comes at every whole counter: 1 (which the sum of ten steps
        // of 0.1 holds as 0.9999999999999999), 2, 3, 4 and the 0 after the wrap.
        EXPECT_EQ(heavy, tl.elephant ? 5 : 0);
    }
}

}  // namespace
}  // namespace pibbleton

// The common life of the four skeletal passengers through the real code: the jump into the
// wagon and down again, the seats a whole-wagon and a one-seat species take, riding, leaving at
// a big station, walking and its steps, and what a press on each zone offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_hippo.hpp"
#include "passengers/obj_03_kangaroo.hpp"
#include "passengers/obj_03_robot.hpp"

namespace pibbleton {
namespace {

using P = SkeletalPassenger;
constexpr int kFootstep = 54;  // the shared footstep of the four species' step cues

P* make(testing::Stop& s, const char* name, double x) {
    auto* p = static_cast<P*>(s.game().create(name, x, 555));
    p->random_true = 0;  // no idle moves unless the test wants them
    return p;
}
void offer(testing::Stop& s, const P& p, double code) { whrite_touch(s.game(), p.depth, code, p.id()); }

struct Flight {
    double pose, x, y, vspeed, depth, frame, xscale, yscale, seats, spring, body_y;
    long steps;
    std::string track0;
};
Flight look(testing::Stop& s, const P& p) {
    return {p.pose,
            p.x,
            p.y,
            p.vspeed(),
            p.depth,
            p.image_index,
            p.image_xscale,
            p.image_yscale,
            s.seats(EventRow::wagon_1),
            s.ev()(EventRow::wagon_1, WagonCell::wagon_spring),
            s.ev()(EventRow::wagon_1, WagonCell::wagon_body_y),
            static_cast<long>(s.t.plays(kFootstep)),
            std::string(p.skeleton_animation_get(0))};
}

struct Species {
    const char* name;
    double seats_aboard;  // the front wagon's code once it sits
    double offset;        // its seat from wagon_x
    double facing;        // in the seat, before the riding scale
    const char* ride;     // its riding animation
};
const Species kFour[] = {
    {"03_hippo", seats_full, 0, -1, "anim_sitting"},
    {"03_crocodile", left_seat_taken, -50, -1, "anim_sit"},
    {"03_kangaroo", seats_full, 0, -1, "anim_sit"},
    {"03_boar", left_seat_taken, -50, -1, "anim_sitting"},
};

// Every jump starts at y 535 going up at 10 px a frame, gains 0.5 a frame, peaks at 440 and
// ends 41 frames after the frame in which the tap is taken up.
TEST(SkeletalLife, JumpIntoTheWagonRideAndJumpDownAgain) {
    for (const Species& sp : kFour) {
        SCOPED_TRACE(sp.name);
        testing::Stop s;
        P* p = make(s, sp.name, 600);
        const double platform_depth = p->depth;
        EXPECT_EQ(p->skeleton_animation_get(0), "anim_stay");
        EXPECT_EQ(p->skeleton_animation_get(1), "anim_eye");
        offer(s, *p, touch_board);
        std::vector<Flight> f;  // f[k]: k frames after the take-off's frame
        for (int k = 0; k <= 41; ++k) {
            ASSERT_TRUE(s.t.step());
            f.push_back(look(s, *p));
        }
        EXPECT_EQ(f[0].pose, pose_board);
        EXPECT_EQ(f[0].y, 535);
        EXPECT_EQ(f[0].vspeed, -9.5);  // gravity added in the frame of the take-off
        EXPECT_EQ(f[0].seats, sp.seats_aboard);
        EXPECT_EQ(f[0].xscale, sp.facing);
        EXPECT_EQ(f[0].track0, "anim_jump");
        EXPECT_EQ(p->random_true, 0);
        double peak = 1000;
        for (int k = 1; k <= 40; ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(f[k].pose, pose_board);
            peak = std::min(peak, f[k].y);
            EXPECT_EQ(f[k].frame, f[k].y >= f[k - 1].y ? 4 : 0);  // 0 rising, 4 coming down
            const double target = 550 + sp.offset;
            EXPECT_NEAR(f[k].x, f[k - 1].x + (target - f[k - 1].x) / 10, 1e-9);
            if (f[k].y <= 500) {
                EXPECT_EQ(f[k].depth, 560);
            } else if (k < 19) {
                EXPECT_EQ(f[k].depth, platform_depth);
            }
        }
        EXPECT_EQ(peak, 440);
        EXPECT_EQ(f[19].y, 440);
        // Down in the seat 41 frames on: the wagon dips, the rider sits on the wagon's body.
        EXPECT_EQ(f[41].pose, pose_ride);
        EXPECT_EQ(f[41].spring, 10);
        EXPECT_EQ(f[41].track0, sp.ride);
        EXPECT_DOUBLE_EQ(f[41].xscale, sp.facing * 0.95);
        EXPECT_DOUBLE_EQ(f[41].yscale, 0.95);
        EXPECT_EQ(f[41].x, 550 + sp.offset);
        // Riding: on the wagon's body as it was last drawn, following its spring.
        for (int k = 42; k < 60; ++k) {
            ASSERT_TRUE(s.t.step());
            f.push_back(look(s, *p));
            EXPECT_EQ(f[k].y, f[k - 1].body_y - 10) << k;
            EXPECT_EQ(f[k].x, 550 + sp.offset) << k;
        }
        // The jump down onto the platform: the seat back, the wagon lifted, the step on landing.
        offer(s, *p, touch_get_off);
        std::vector<Flight> d;
        for (int k = 0; k <= 42; ++k) {
            ASSERT_TRUE(s.t.step());
            d.push_back(look(s, *p));
        }
        EXPECT_EQ(d[0].pose, pose_get_off);
        EXPECT_EQ(d[0].y, 535);
        EXPECT_EQ(d[0].seats, seats_free);
        EXPECT_EQ(d[0].spring, -6);
        for (int k = 1; k <= 40; ++k) {
            ASSERT_EQ(d[k].pose, pose_get_off) << k;
            EXPECT_EQ(d[k].frame, d[k].y >= d[k - 1].y ? 0 : 4) << k;
            EXPECT_EQ(d[k].steps, 0) << k;
            if (d[k].y <= 500) {
                EXPECT_EQ(d[k].depth, platform_depth) << k;
            }
        }
        EXPECT_EQ(d[41].pose, P::pose_reset);
        EXPECT_EQ(d[41].y, 555);
        EXPECT_EQ(d[41].steps, 1);
        // It stands in the next frame, at full size, facing the way it sat, its idle roll on.
        EXPECT_EQ(d[42].pose, pose_stay);
        EXPECT_EQ(d[42].xscale, sp.facing);
        EXPECT_EQ(d[42].yscale, 1);
        EXPECT_EQ(d[42].track0, "anim_stay");
        EXPECT_EQ(p->random_true, 1);
    }
}

// The seat codes the boarding choice meets: a whole-wagon species needs an empty wagon, a
// one-seat species fills the left seat first, and exactly midway nothing is taken.
TEST(SkeletalLife, TheSeatsEachSpeciesTakes) {
    const struct {
        const char* name;
        double x, seats_1, seats_2;
        double want_1, want_2, offset, facing;
        bool boards;
    } cases[] = {
        {"03_hippo", 600, seats_free, seats_free, seats_full, seats_free, 0, -1, true},
        {"03_kangaroo", 300, seats_free, seats_free, seats_free, seats_full, 0, -1, true},
        {"03_hippo", 600, left_seat_taken, seats_free, left_seat_taken, seats_full, 0, -1, true},
        {"03_hippo", 600, left_seat_taken, right_seat_taken, left_seat_taken, right_seat_taken, 0, 1, false},
        {"03_kangaroo", 439, seats_free, seats_free, seats_free, seats_free, 0, 1, false},  // midway
        {"03_crocodile", 600, left_seat_taken, seats_free, seats_full, seats_free, 50, 1, true},
        {"03_boar", 600, right_seat_taken, seats_free, seats_full, seats_free, -50, -1, true},
        {"03_boar", 600, seats_full, seats_free, seats_full, left_seat_taken, -50, -1, true},
        {"03_crocodile", 600, seats_full, seats_full, seats_full, seats_full, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at " << c.x << " seats " << c.seats_1 << "/" << c.seats_2);
        testing::Stop s;
        s.set_seats(c.seats_1, c.seats_2);
        P* p = make(s, c.name, c.x);
        offer(s, *p, touch_board);
        ASSERT_TRUE(s.t.step());
        EXPECT_EQ(s.seats(EventRow::wagon_1), c.want_1);
        EXPECT_EQ(s.seats(EventRow::wagon_2), c.want_2);
        EXPECT_EQ(p->pose, c.boards ? pose_board : pose_stay);
        EXPECT_EQ(p->wagon_xmesto, c.offset);
        EXPECT_EQ(p->image_xscale, c.facing);
        EXPECT_EQ(s.arbiter().touch_id, 0);  // the tap is spent either way
    }
}

// At a big station every rider offers to get off by itself, jumps down behind the train and
// walks away to the left with the big station's layer until it is gone.
TEST(SkeletalLife, RidersLeaveByThemselvesAtABigStation) {
    const struct {
        const char* name;
        double walk, walk_on_ground;  // px a frame walking away, and on frames 0, 4, 8
    } cases[] = {{"03_hippo", 0.9, 0.9}, {"03_kangaroo", 4.5, 0.7}, {"03_boar", 0.7, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        P* p = make(s, c.name, 560);
        offer(s, *p, touch_board);
        s.t.step(45);
        ASSERT_EQ(p->pose, pose_ride);
        s.ev().set(EventRow::big_station, BigStationCell::train_at_big_station, 1);
        int waited = 0;
        while (p->pose == pose_ride && waited < 2000) {
            ASSERT_TRUE(s.t.step());
            ++waited;
        }
        EXPECT_GT(waited, 1);
        ASSERT_EQ(p->pose, P::pose_leave_jump);
        EXPECT_EQ(s.seats(EventRow::wagon_1), seats_free);
        int in_air = 0;
        while (p->pose == P::pose_leave_jump) {
            EXPECT_EQ(p->depth, 580);
            ASSERT_TRUE(s.t.step());
            ++in_air;
        }
        EXPECT_EQ(in_air, 41);
        EXPECT_EQ(p->pose, P::pose_leave_walk);
        EXPECT_EQ(p->y, 550);
        EXPECT_EQ(p->image_xscale, 0.9);
        EXPECT_EQ(p->image_yscale, 0.9);
        EXPECT_EQ(p->skeleton_animation_get(0), "anim_move");
        s.ev().set(EventRow::train, TrainCell::scroll_speed, 6);
        for (int n = 0; n < 30; ++n) {
            const double x0 = p->x;
            ASSERT_TRUE(s.t.step());
            const double f = p->frame();
            const bool ground = f == 0 || f == 4 || f == 8;
            EXPECT_NEAR(p->x, x0 - (ground ? c.walk_on_ground : c.walk) - 2, 1e-9) << n;
        }
        const engine::InstanceId id = p->id();
        p->x = -805;
        s.t.step(4);
        EXPECT_FALSE(testing::lives(s.game(), id));
    }
}

// Walking: the hippo turns at station_x + 650 and steps back in the same frame; the kangaroo,
// which hops, takes no step back then. Their steps sound on their walk's frames.
TEST(SkeletalLife, WalkingTurnsAtThePlatformsEndsWithStepsOnTheWalksFrames) {
    const struct {
        const char* name;
        double turn_x;       // x after the turning frame, from 849.5
        int steps_per_loop;  // steps in one loop of the walk
        int loop_frames;
    } cases[] = {{"03_hippo", 849.5, 2, 44}, {"03_kangaroo", 850.25, 1, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        P* p = make(s, c.name, 849.5);
        p->pose = pose_walk;
        p->image_xscale = -1;
        p->skeleton_animation_set(0, "anim_move");
        p->anim_step_def = std::string(c.name) == "03_hippo" ? 10 : 3;
        ASSERT_TRUE(s.t.step());
        EXPECT_EQ(p->image_xscale, 1);
        EXPECT_EQ(p->x, c.turn_x);
        // Walking left: the steps of whole loops of the walk.
        p->x = 600;
        s.t.step(3 * c.loop_frames);  // to a steady phase
        long steps = 0;
        for (int n = 0; n < 4 * c.loop_frames; ++n) {
            ASSERT_TRUE(s.t.step());
            steps += static_cast<long>(s.t.plays(kFootstep));
        }
        EXPECT_EQ(steps, 4 * c.steps_per_loop);
    }
}

// What a press on each zone offers, through the arbiter.
TEST(SkeletalLife, APressOnEachZoneOffersItsCode) {
    const struct {
        const char* what;
        const char* name;
        double facing;
        double dx, dy;        // the press from the passenger's (x, y)
        bool both_full, at_station;
        int robots;
        double games_status;  // the racket game's status
        double want;          // the offered code, -1 for none
    } cases[] = {
        {"hippo body, both full", "03_hippo", 1, 0, -100, true, true, 0, 0, touch_trick},
        {"hippo head away from the station", "03_hippo", 1, 0, -220, false, false, 0, 0, touch_trick},
        {"hippo body away from the station", "03_hippo", 1, 0, -100, false, false, 0, 0, -1},
        {"hippo above its head", "03_hippo", 1, 0, -231, false, true, 0, 0, -1},
        {"kangaroo body facing left", "03_kangaroo", 1, 30, -150, false, true, 0, 0, touch_board},
        {"kangaroo body, both full", "03_kangaroo", 1, 30, -150, true, true, 6, 0, touch_trick},
        {"kangaroo body, both full, seven robots", "03_kangaroo", 1, 30, -150, true, true, 7, 0, touch_board},
        {"kangaroo pouch facing left", "03_kangaroo", 1, -50, -40, false, true, 4, 0, touch_trick},
        {"kangaroo pouch, five robots", "03_kangaroo", 1, -50, -40, false, true, 5, 0, -1},
        {"kangaroo pouch facing right", "03_kangaroo", -1, 50, -40, false, true, 0, 0, touch_trick},
        {"kangaroo behind it facing right", "03_kangaroo", -1, -50, -40, false, true, 0, 0, -1},
        {"kangaroo pouch away from the station", "03_kangaroo", 1, -50, -40, false, false, 0, 0, -1},
        {"crocodile body", "03_crocodile", 1, 0, -50, false, true, 0, 0, touch_board},
        {"crocodile body during a racket game", "03_crocodile", 1, 0, -50, false, true, 0, 1, -1},
        {"crocodile body, both full", "03_crocodile", 1, 0, -50, true, true, 0, 0, touch_trick},
        {"crocodile head away from the station", "03_crocodile", 1, 0, -130, false, false, 0, 0, touch_trick},
        {"crocodile head during a racket game", "03_crocodile", 1, 0, -130, false, true, 0, 1, -1},
        {"boar body", "03_boar", 1, 0, -50, false, true, 0, 0, touch_board},
        {"boar body, both full", "03_boar", 1, 0, -50, true, true, 0, 0, -1},
        {"boar body during a racket game", "03_boar", 1, 0, -50, false, true, 0, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::Stop s;
        if (c.both_full) s.set_seats(seats_full, seats_full);
        // A train rolling slowly past is not at the station.
        if (!c.at_station) s.ev().set(EventRow::train, TrainCell::train_velocity, 3);
        s.ev().set(EventRow::racket_game, RacketGameCell::racket_game_status, c.games_status);
        for (int r = 0; r < c.robots; ++r) s.game().create<obj_03_robot>(100 + r * 10, 555)->x = -100;
        P* p = make(s, c.name, 700);
        p->image_xscale = c.facing;
        s.t.step();
        s.tap(p->x + c.dx, p->y + c.dy);
        const TapArbiter& a = s.arbiter();
        if (c.want < 0) {
            EXPECT_NE(a.touch_id, p->id());
        } else {
            EXPECT_EQ(a.touch_id, p->id());
            EXPECT_EQ(a.touch_event, c.want);
            EXPECT_EQ(a.touch_depth, p->depth);
        }
    }
}

// Away from a full train, a press on the hippo's body starts its trick a third of the time.
TEST(SkeletalLife, AThirdOfThePressesOnTheHipposBodyAreATrick) {
    testing::Stop s;
    P* p = make(s, "03_hippo", 700);
    int tricks = 0, boards = 0;
    for (int i = 0; i < 150; ++i) {
        s.tap(p->x, p->y - 100);
        const double code = s.arbiter().touch_event;
        if (code == touch_trick) ++tricks;
        if (code == touch_board) ++boards;
        clear_touch(s.game());
    }
    EXPECT_EQ(tricks + boards, 150);
    EXPECT_GT(tricks, 30);
    EXPECT_LT(tricks, 70);
}

// The idle roll does not run while the arbiter holds a tap for the passenger, so a pending tap
// is taken up in the pose in which it was offered; once the arbiter is free the roll runs again.
TEST(SkeletalLife, NoIdleMoveWhileATapForItWaits) {
    testing::Stop s;
    P* p = make(s, "03_hippo", 600);
    p->random_true = 1;
    constexpr double kNobodysCode = 99;  // an offer no handler takes up
    whrite_touch(s.game(), p->depth, kNobodysCode, p->id());
    for (int n = 0; n < 3000; ++n) {
        ASSERT_TRUE(s.t.step());
        ASSERT_EQ(p->pose, pose_stay) << n;
        ASSERT_EQ(p->image_xscale, 1) << n;
    }
    clear_touch(s.game());
    int n = 0;
    while (p->pose == pose_stay && p->image_xscale == 1 && n++ < 6000) ASSERT_TRUE(s.t.step());
    EXPECT_LT(n, 6000);
}

}  // namespace
}  // namespace pibbleton

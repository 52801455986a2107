// Balloons, their confetti and flash, and the toy plane: a balloon's rise and wobble, its pop on
// a won tap (flash, confetti, particles, the sound request, perhaps a plane), who wins a press
// over two balloons; the confetti's flight and landing; the flash's life; the plane's growth,
// take-off, trail, steering and height limits.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ride/countryside_ride.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_balloons_confetti.hpp"
#include "ride/obj_03_balloons_flash.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_toy_plane.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
namespace {
using engine::feq;

// A balloon at a spot, its wobble and rise left to its own update.
obj_03_balloons* balloon(testing::CountrysideRide& r, double x, double y) {
    auto* b = r.make<obj_03_balloons>(x, 0);
    b->y = y;
    return b;
}

// It rises toward y 45 only once left of x 1320, and its wobble runs 750 frames.
TEST(Balloons, RiseAndWobble) {
    struct Case {
        double x, y;
        double vspeed;
    };
    const Case cases[] = {
        {1319, 345, -1},      // (345 - 45) / 300
        {1000, 45, 0},        // already at the top
        {500, 195, -0.5},
        {1320, 345, 0},       // off screen: it waits
        {2500, 300, 0},
    };
    testing::CountrysideRide r;
    r.scroll(0);
    for (const Case& c : cases) {
        auto* b = balloon(r, c.x, c.y);
        r.step();
        EXPECT_NEAR(b->vspeed(), c.vspeed, 1e-9) << c.x << ", " << c.y;
        EXPECT_NEAR(b->y, c.y + c.vspeed, 1e-9);
        r.g().destroy(b);
    }
    auto* b = balloon(r, 2000, 300);
    double scale = 1;
    for (int f = 0; f < 760; ++f) {
        const double phase = b->balloon_ampl;
        r.step();
        if (f < 750) {
            scale *= 1 + std::sin(phase) / 300;
            ASSERT_NEAR(b->balloon_ampl, phase - 0.2, 1e-9) << f;
        } else {
            ASSERT_DOUBLE_EQ(b->balloon_ampl, phase) << f;  // run out: it holds
        }
        ASSERT_NEAR(b->image_xscale, scale, 1e-9) << f;
        ASSERT_GT(b->image_xscale, 0.96);
        ASSERT_LE(b->image_xscale, 1.01);
    }
}

struct PopSeen {
    int confetti = 0, flashes = 0, particles = 0, planes = 0;
    double snd_request = 0, snd_x = 0;
};
// Taps the balloon and reports what its pop left.
PopSeen tap_and_pop(testing::CountrysideRide& r, obj_03_balloons* b, double dx = 0, double dy = 0) {
    std::set<double> before;
    r.g().each<obj_03_balloons_confetti>([&](obj_03_balloons_confetti& c) { before.insert(c.id()); });
    const double x = b->x;
    r.tap(x + dx, b->y + dy);  // the offer
    r.step();                  // the take-up: the pop
    PopSeen s;
    r.g().each<obj_03_balloons_confetti>([&](obj_03_balloons_confetti& c) { s.confetti += !before.count(c.id()); });
    s.flashes = r.count<obj_03_balloons_flash>();
    s.particles = r.toy_particles(r.events().part_type_balloon);
    s.planes = r.count<obj_03_toy_plane>();
    s.snd_request = r.snd()(SoundRow::snd_balloon_pop, SndBalloonPopCell::snd_request);
    s.snd_x = r.snd()(SoundRow::snd_balloon_pop, SndBalloonPopCell::snd_x);
    return s;
}

// A tap on a balloon pops it in the next frame: its flash where it was, all its confetti around
// it, fifty particles and the pop's request at its x; with more than 200 pieces about it gives a
// quarter of its confetti. Its tap zone is 35 px either side and 45 px up and down.
TEST(Balloons, PopGivesFlashConfettiParticlesAndSound) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* b = balloon(r, 640, 300);
    b->balloon_toy = 0;
    b->confetti_count = 21;
    const double bx = b->x, by = b->y;
    const engine::InstanceId popped = b->id();
    PopSeen s = tap_and_pop(r, b, 35, -45);
    EXPECT_FALSE(testing::lives(r.g(), popped));
    EXPECT_EQ(s.confetti, 21);
    EXPECT_EQ(s.flashes, 1);
    EXPECT_EQ(s.particles, 50);
    EXPECT_EQ(s.planes, 0);
    EXPECT_EQ(s.snd_request, 1);
    EXPECT_EQ(s.snd_x, bx);
    auto* flash = r.g().first<obj_03_balloons_flash>();
    EXPECT_EQ(flash->x, bx);
    EXPECT_NEAR(flash->y, by, 1);  // where it was as it popped
    r.g().each<obj_03_balloons_confetti>([&](obj_03_balloons_confetti& c) {
        EXPECT_LE(std::fabs(c.xprevious - bx), 35 + 9);
        EXPECT_FALSE(feq(c.depth, 590));
    });

    // Just outside the zone nothing happens.
    auto* missed = balloon(r, 640, 300);
    r.tap(640 + 36, missed->y);
    r.step();
    EXPECT_TRUE(testing::lives(r.g(), missed->id()));
    r.tap(640, missed->y + 46);
    r.step();
    EXPECT_TRUE(testing::lives(r.g(), missed->id()));
    r.g().destroy(missed);

    // A crowd of confetti: a quarter, rounded (21 / 4 = 5.25 -> 5; 22 / 4 = 5.5 -> 6).
    for (double count : {21.0, 22.0}) {
        while (r.count<obj_03_balloons_confetti>() <= 200) {
            auto* c = r.make<obj_03_balloons_confetti>(640, 100);
            c->bal_conf_live = 1000;
        }
        auto* crowded = balloon(r, 640, 300);
        crowded->balloon_toy = 0;
        crowded->confetti_count = count;
        EXPECT_EQ(tap_and_pop(r, crowded).confetti, feq(count, 21) ? 5 : 6);
    }
}

// A balloon that carries a plane lets it go only while no plane flies, the plane's sound has
// gone idle and no big station stands.
TEST(Balloons, PlaneOnlyWhenNothingBarsIt) {
    struct Case {
        const char* what;
        double balloon_toy;
        bool plane_flying, sound_busy, big_station;
        bool released;
    };
    const Case cases[] = {
        {"carries one", 1, false, false, false, true},
        {"carries none", 2, false, false, false, false},
        {"a plane flies", 1, true, false, false, false},
        {"its sound still plays", 1, false, true, false, false},
        {"a big station stands", 1, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::CountrysideRide r;
        r.scroll(0);
        if (c.plane_flying) r.make<obj_03_toy_plane>(100, 100);
        if (c.sound_busy) r.snd().set(SoundRow::snd_toy_plane, SndToyPlaneCell::snd_state, 2);
        if (c.big_station) r.make<obj_03_bigstation1_bg>(2500, 630);
        auto* b = balloon(r, 640, 300);
        b->balloon_toy = c.balloon_toy;
        const PopSeen s = tap_and_pop(r, b);
        EXPECT_EQ(s.planes, (c.released || c.plane_flying) ? 1 : 0);
        if (c.released) {
            auto* p = r.g().first<obj_03_toy_plane>();
            EXPECT_EQ(p->xprevious, 640);
        }
    }
}

// Two balloons under one press: the one in front pops; on equal depths the first to offer.
TEST(Balloons, OnePressPopsOneBalloon) {
    struct Case {
        double depth_a, depth_b;
        bool a_pops;
    };
    for (const Case c : {Case{592, 590, false}, Case{590, 592, true}, Case{592, 592, true}}) {
        testing::CountrysideRide r;
        r.scroll(0);
        auto* a = balloon(r, 640, 300);
        auto* b = balloon(r, 650, 300);
        a->depth = c.depth_a;
        b->depth = c.depth_b;
        a->balloon_toy = b->balloon_toy = 0;
        const engine::InstanceId ida = a->id(), idb = b->id();
        r.tap(645, a->y);
        r.step(3);
        EXPECT_EQ(testing::lives(r.g(), ida), !c.a_pops) << c.depth_a << " " << c.depth_b;
        EXPECT_EQ(testing::lives(r.g(), idb), c.a_pops);
    }
}

// Confetti: never launched steeply downward; a roadside balloon's lands on its ground line and is
// drawn flat and unrotated there, fading after its life; a big station's (depth 590) falls
// through and leaves below y 740.
TEST(Balloons, ConfettiFliesLandsOrFallsThrough) {
    testing::CountrysideRide r;
    r.scroll(0);
    for (int i = 0; i < 300; ++i) {
        auto* c = r.make<obj_03_balloons_confetti>(640, 300);
        const double dir = c->direction();
        EXPECT_FALSE(dir > 200.5 && dir < 339.5) << dir;
        EXPECT_NEAR(c->bal_conf_rotate_speed, 2 * c->speed(), 1e-9);
        r.g().destroy(c);
    }
    auto* lands = r.make<obj_03_balloons_confetti>(640, 300);
    auto* through = r.make<obj_03_balloons_confetti>(640, 300);
    through->depth = 590;
    lands->bal_conf_live = through->bal_conf_live = 200;
    int f = 0;
    for (; f < 300 && !lands->lying(); ++f) r.step();
    ASSERT_TRUE(lands->lying()) << lands->y;
    r.step();
    EXPECT_EQ(lands->y, lands->bal_conf_y_ground);
    EXPECT_EQ(lands->bal_conf_rotate_napr, 0);
    const auto calls = r.drawn("spr_03_balloons_confetti");
    bool flat = false;
    for (const auto& c : calls)
        flat |= feq(c.y, lands->y) && feq(c.angle, 0) && feq(c.yscale, lands->image_yscale / 4);
    EXPECT_TRUE(flat);
    const engine::InstanceId through_id = through->id(), lands_id = lands->id();
    double through_y = through->y;
    for (; f < 400 && testing::lives(r.g(), through_id); ++f) {
        EXPECT_FALSE(through->lying() && through->vspeed() == 0);
        through_y = through->y;
        r.step();
    }
    EXPECT_FALSE(testing::lives(r.g(), through_id));
    EXPECT_GT(through_y, 700);
    EXPECT_TRUE(testing::lives(r.g(), lands_id));
    // 200 frames of life from its creation, then 20 of fading.
    r.step(200 - f + 20);
    EXPECT_FALSE(testing::lives(r.g(), lands_id));
}

// The flash fades over nine updates, growing to 4.05, and goes in the tenth.
TEST(Balloons, FlashLife) {
    testing::CountrysideRide r;
    r.scroll(10);
    auto* fl = r.make<obj_03_balloons_flash>(300, 200);
    EXPECT_EQ(fl->image_alpha, 0.85);
    EXPECT_EQ(fl->image_xscale, 0);
    const engine::InstanceId flash = fl->id();
    for (int u = 1; u <= 9; ++u) {
        r.step();
        ASSERT_TRUE(testing::lives(r.g(), flash)) << u;
        EXPECT_NEAR(fl->image_xscale, 0.45 * u, 1e-9);
        EXPECT_NEAR(fl->image_alpha, 0.85 - 0.1 * u, 1e-9);
        EXPECT_EQ(fl->x, 300);  // it does not scroll
    }
    const auto calls = r.drawn("spr_03_mushroom_flash");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].blend, engine::Blend::add);
    r.step();
    EXPECT_FALSE(testing::lives(r.g(), flash));
}

// The plane grows for 40 frames while it drifts back at 1 px a frame for its run-up, then
// speeds up by 0.1 a frame to its cruising speed; its trail runs 90 frames from the frame its
// speed passes 0.5, ceil(left / 10) + 1 puffs a frame, aimed backward.
TEST(ToyPlane, GrowthTakeOffAndTrail) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* p = r.make<obj_03_toy_plane>(200, 200);
    const double run_up = p->toy_plane_timeRun;
    const int type = static_cast<int>(r.events().part_type_toy);
    long trail_from = -1, trail_to = -1;
    for (long f = 1; f <= run_up + 200; ++f) {
        p->y = 200;
        const double left_before = p->toy_plane_timePart;
        const double speed_before = p->speed();
        r.step();
        ASSERT_TRUE(testing::lives(r.g(), p->id()));
        if (f <= 40) EXPECT_NEAR(p->image_xscale, 0.025 * f, 1e-9);
        else EXPECT_EQ(p->image_xscale, 1);
        if (f <= run_up) {
            ASSERT_EQ(p->speed(), -1) << f;
        } else if (speed_before < p->toy_plane_speed - 1e-9) {
            ASSERT_NEAR(p->speed(), speed_before + 0.1, 1e-9) << f;
        }
        int puffs = 0;  // born in this frame
        for (const auto& q : r.g().particles().particles(static_cast<int>(r.events().part_sys)))
            puffs += q.type == type && q.age == 1;
        if (left_before > 0 || feq(p->toy_plane_timePart, 89)) {
            if (trail_from < 0) trail_from = f;
            trail_to = f;
            const double left = p->toy_plane_timePart;
            EXPECT_EQ(puffs, static_cast<int>(std::ceil(left / 10)) + 1) << f;
        } else {
            EXPECT_EQ(puffs, 0) << f;
        }
    }
    // The trail starts with the pull and is kept full while the speed is at most 0.5, which it
    // is for 15 frames of pulling (-1 + 1.5); then its 89 frames left run out.
    EXPECT_EQ(trail_from, run_up + 1);
    EXPECT_EQ(trail_to, run_up + 15 + 89);
    const engine::ParticleType* t = r.g().particles().type(type);
    EXPECT_EQ(t->direction_min, 165);
    EXPECT_EQ(t->direction_max, 195);
    EXPECT_NEAR(t->speed_min, p->speed() + 2, 0.11);
}

// Steering: only a finger held from the plane's x to the right edge and in the upper 380 px
// turns its target toward the finger; a finger straight below makes it dive. Height limits win.
TEST(ToyPlane, SteeringAndItsLimits) {
    struct Case {
        const char* what;
        double plane_y, dx, py;  // the finger at (plane x + dx, py)
        double intention;
    };
    const Case cases[] = {
        {"ahead, level", 200, 300, 200, 0},
        {"ahead and up", 200, 100, 100, 45},
        {"ahead and down", 200, 100, 300, -45},
        {"straight below: a dive", 200, 0, 300, -90},
        {"straight above", 200, 0, 100, 90},
        {"at the zone's foot", 200, 180, 380, -45},
        {"below the zone", 200, 181, 381, 0},
        {"behind the plane", 200, -1, 100, 0},
        {"too high: nose down", 40, 300, 40, -10},
        {"too low: nose up", 260, 300, 260, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::CountrysideRide r;
        r.scroll(0);
        auto* p = r.make<obj_03_toy_plane>(400, 0);
        r.step();
        p->set_speed(0);
        p->x = 400;
        p->y = c.plane_y;
        p->image_angle = 0;
        r.t.press(400 + c.dx, c.py);
        r.step();
        EXPECT_NEAR(p->direction_intention, c.intention, 0.1);
        r.t.release();
    }
    EXPECT_EQ(obj_03_toy_plane::nose_angle_to(0, 0, 0, 10), -90);
}

// The nose follows its target at 0.2 degrees a frame and the target goes back to level 30
// frames after the last frame the finger steered.
TEST(ToyPlane, LevelsOffAfterTheFingerGoes) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* p = r.make<obj_03_toy_plane>(400, 150);
    r.step();
    p->set_speed(0);
    r.t.press(500, 50);
    r.step();
    for (int f = 0; f < 9; ++f) {
        p->set_speed(0);
        r.step();
    }
    EXPECT_NEAR(p->direction_intention, 45, 3);
    r.t.release();
    int frames = 0;
    while (!feq(p->direction_intention, 0) && frames < 100) {
        p->y = 150;
        p->set_speed(0);
        r.step();
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    // The nose starts turning in the frame after the first steering one: nine steering frames
    // and thirty after.
    EXPECT_NEAR(p->image_angle, 0.2 * 39, 1e-6);
}

}  // namespace
}  // namespace pibbleton

// Particle systems: births from types and emitters, the frame's changes to every particle,
// drawing at the system's depth, safe ids, the capacity and the repeatable random stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "allocation_count.hpp"
#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "engine/numbers.hpp"

namespace engine {
namespace {

::testing::AssertionResult Feq(double a, double b) {
    if (feq(a, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " is not " << b;
}

// True when the angle lies on the arc from lo counterclockwise to hi (degrees).
bool on_arc(double angle, double lo, double hi) {
    // fmod keeps the sign of its first argument, so an angle numerically below lo gives a negative
    // offset that needs one full turn added. For the arc 350 to 370 and the angle 5, -345 becomes
    // 15, which is within the width of 20.
    double off = std::fmod(angle - lo, 360.0);
    if (flt(off, 0)) off += 360.0;
    // An angle a hair below lo can come out as nearly 360 instead of nearly 0, as 359.9999 does
    // for an arc from 0. The second test accepts it as the start of the arc.
    return fle(off, hi - lo) || feq(off, 360.0);
}

// True when two angles point the same way (degrees).
bool same_angle(double a, double b) { return feq(std::fmod(a - b + 540.0, 360.0), 180.0); }

// An instance that draws its sprite, with hooks for the handlers a case needs.
class obj_spot : public Object<obj_spot> {
public:
    static constexpr std::string_view kName = "spot";
    void begin_update() override { if (on_begin) on_begin(*this); }
    void update() override { if (on_update) on_update(*this); }
    void end_update() override { if (on_end) on_end(*this); }
    void draw() override {
        // The sprite goes out before the hook runs, so the instance's own draw is already recorded
        // when a hook changes the particle systems.
        draw_self();
        if (on_draw) on_draw(*this);
    }
    std::function<void(obj_spot&)> on_begin, on_update, on_end, on_draw;
};

// An engine on headless backends with three sprites, one object type and a room without placed
// instances, started and ready to step. The tests build a fresh one where particles left from an
// earlier case would disturb the counts.
struct Rig {
    HeadlessPlatform* platform;
    RecordingRenderer* renderer;
    std::unique_ptr<Engine> engine;
    SpriteId dot, star, box;
    explicit Rig(std::uint64_t seed = 11) {
        auto p = std::make_unique<HeadlessPlatform>();
        auto r = std::make_unique<RecordingRenderer>();
        // The raw pointers are taken before the unique_ptrs are moved into the engine, because a
        // moved-from unique_ptr is null. They do not own anything and are good only while the
        // engine keeps the backends.
        platform = p.get();
        renderer = r.get();
        engine = std::make_unique<Engine>(Engine::Backends{std::move(p), std::move(r)});
        engine->assets().parse_sprites(
            "spr_dot - 1 8 8 4 4\nspr_star - 5 16 16 8 8\nspr_box - 1 32 32 16 16\n");
        dot = engine->assets().sprite("spr_dot");
        star = engine->assets().sprite("spr_star");
        box = engine->assets().sprite("spr_box");
        engine->register_object<obj_spot>();
        engine->add_room({"room_a", {}, {}});
        // Seeding with a known number makes the random draws repeat from run to run, so the tests
        // that count how draws spread over a range give one fixed outcome. Adding or reordering
        // draws shifts the sample those counts see.
        engine->random().seed_with(seed);
        engine->start();
    }
    Particles& parts() { return engine->particles(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine->step();
    }
    obj_spot* spot(double depth, SpriteId sprite) {
        auto* s = engine->create<obj_spot>(0, 0);
        s->depth = depth;
        s->sprite_index = sprite;
        s->image_speed = 0;
        return s;
    }
    std::vector<Particle> copy(ParticleSystemId s) {
        // particles() gives a view of the system's live storage, which the next step changes in
        // place. Tests that compare before and after need this copy.
        const auto ps = parts().particles(s);
        return {ps.begin(), ps.end()};
    }
    // The recorded sprite draws of the last drawn frame.
    std::vector<DrawCall> sprite_draws() const {
        std::vector<DrawCall> out;
        for (const auto& c : renderer->calls())
            if (c.kind == DrawCall::Kind::sprite) out.push_back(c);
        return out;
    }
};

TEST(Particles, EveryParticleLivesAWholeNumberOfFramesFromItsRangeAndNoLonger) {
    struct Case { int min, max, want_min, want_max; };
    const Case cases[] = {
        {1, 1, 1, 1},    // gone in the first frame
        {6, 6, 6, 6},
        {3, 9, 3, 9},
        {9, 3, 3, 9},    // either order
        {0, -4, 1, 1},   // at least one frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Rig r;
        auto& P = r.parts();
        const auto sys = P.create_system(0);
        const auto t = P.create_type();
        P.type_life(t, c.min, c.max);
        // With 400 births over at most seven different lives, both ends of the range are
        // practically sure to turn up, so the smallest and largest life can be compared exactly.
        P.create_particles(sys, 50, 50, t, 400);
        std::vector<int> lives;
        for (const Particle& p : P.particles(sys)) lives.push_back(p.life);
        EXPECT_EQ(*std::min_element(lives.begin(), lives.end()), c.want_min);
        EXPECT_EQ(*std::max_element(lives.begin(), lives.end()), c.want_max);
        // A particle of life l is counted while l is greater than the frames passed: life 3 is
        // there after frames 1 and 2 and gone after frame 3. The lives were copied at birth, as
        // dead particles can no longer be asked.
        for (int k = 1; k <= c.want_max; ++k) {
            r.steps(1);
            const auto living =
                std::count_if(lives.begin(), lives.end(), [k](int l) { return l > k; });
            ASSERT_EQ(P.count(sys), living) << "after " << k << " frames";
            for (const Particle& p : P.particles(sys)) EXPECT_EQ(p.age, k);
        }
        EXPECT_EQ(P.count(sys), 0);
        EXPECT_EQ(P.total_count(), 0);
    }
}

TEST(Particles, SizeAndOrientationStartInTheirRangeAndChangeByIncrementAndWiggle) {
    struct Case {
        const char* name;
        bool orientation;
        double min, max, incr, wiggle;
        bool ends_at_nothing;
    };
    const Case cases[] = {
        {"size grows", false, 0.5, 1.5, 0.1, 0, false},
        {"size wiggles", false, 2, 3, 0.05, 0.2, false},
        {"size given a negative wiggle", false, 2, 3, 0, -0.3, false},
        {"size shrinks to nothing, never below", false, 0.2, 0.4, -0.07, 0, true},
        {"orientation turns", true, 0, 360, -4, 0, false},
        {"orientation wiggles", true, 10, 20, 3, 5, false},
    };
    constexpr int kFrames = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        auto& P = r.parts();
        const auto sys = P.create_system(0);
        const auto t = P.create_type();
        P.type_life(t, 100, 100);
        if (c.orientation) P.type_orientation(t, c.min, c.max, c.incr, c.wiggle);
        else P.type_size(t, c.min, c.max, c.incr, c.wiggle);
        P.create_particles(sys, 0, 0, t, 200);
        auto value = [&](const Particle& p) { return c.orientation ? p.orientation : p.size; };
        std::vector<Particle> before = r.copy(sys);
        for (const Particle& p : before) {
            EXPECT_TRUE(fge(value(p), c.min) && fle(value(p), c.max)) << value(p);
        }
        // The sign of the wiggle has no effect on the allowed range: -0.3 lets a step differ from
        // the increment by up to 0.3 either way.
        const double w = std::abs(c.wiggle);
        int below = 0, above = 0;
        for (int k = 0; k < kFrames; ++k) {
            r.steps(1);
            const auto now = r.copy(sys);
            ASSERT_EQ(now.size(), before.size());
            for (std::size_t i = 0; i < now.size(); ++i) {
                const double was = value(before[i]), is = value(now[i]);
                // When even the largest upward wiggle leaves the size at or below zero, it must
                // stop at 0 and the step is no longer the increment. From 0.05 with an increment
                // of -0.07 the size goes to 0, a step of -0.05, so the step check is skipped.
                if (!c.orientation && fle(was + c.incr + w, 0)) {
                    EXPECT_TRUE(Feq(is, 0) && fge(is, 0)) << is;  // floored
                    continue;
                }
                // Orientation has no floor and must not wrap here: turning by -4 from 2 has to
                // read -2, since 358 would show as a step of 356.
                const double step = is - was;
                EXPECT_TRUE(fge(step, c.incr - w) && fle(step, c.incr + w)) << step;
                if (!c.orientation) {
                    EXPECT_TRUE(fge(is, 0)) << is;
                }
                // The comparisons add 0 or 1. With 200 particles over 12 frames there are 2400
                // steps, so more than 100 on either side of the increment is a low bar for a real
                // wiggle, while without one both counts must stay at zero.
                below += flt(step, c.incr);
                above += fgt(step, c.incr);
            }
            before = now;
        }
        if (fgt(w, 0)) {
            // The wiggle goes both ways.
            EXPECT_GT(below, 100);
            EXPECT_GT(above, 100);
        } else {
            EXPECT_EQ(below + above, 0);
        }
        if (c.ends_at_nothing) {
            for (const Particle& p : before) EXPECT_TRUE(Feq(p.size, 0) && fge(p.size, 0));
        }
    }
}

TEST(Particles, AlphaGoesLinearlyFromBirthToDeath) {
    struct Case { double start, end; int life; };
    const Case cases[] = {{1, 0, 10}, {0.2, 0.8, 4}, {0.5, 0.5, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        Rig r;
        auto& P = r.parts();
        const auto sys = P.create_system(0);
        const auto t = P.create_type();
        P.type_life(t, c.life, c.life);
        P.type_alpha(t, c.start, c.end);
        P.type_sprite(t, r.dot, false);
        P.create_particles(sys, 0, 0, t, 3);
        for (const Particle& p : P.particles(sys)) EXPECT_TRUE(Feq(p.alpha, c.start));
        // The loop stops one frame short of the life, because the particle is gone in its last
        // frame and the end value itself is not reached. From 0.2 to 0.8 over 4 frames the alphas
        // are 0.35, 0.5 and 0.65.
        for (int k = 1; k < c.life; ++k) {
            r.steps(1);
            ASSERT_EQ(P.count(sys), 3);
            const double want = c.start + (c.end - c.start) * k / c.life;
            for (const Particle& p : P.particles(sys)) EXPECT_TRUE(Feq(p.alpha, want)) << k;
            for (const DrawCall& d : r.sprite_draws()) EXPECT_TRUE(Feq(d.alpha, want)) << k;
        }
        r.steps(1);
        EXPECT_EQ(P.count(sys), 0);
    }
}

TEST(Particles, SpeedChangeGravityAndTurningMoveAParticleInTheirOrder) {
    // Worked by hand from a particle born at (100, 200): each frame the speed changes, the
    // direction turns, gravity joins the velocity, then the velocity moves it.
    struct Case {
        const char* name;
        double speed, direction, speed_incr, direction_incr, gravity, gravity_direction;
        int frames;
        double x, y, hspeed, vspeed, direction_after;
    };
    // Angles run counterclockwise while y grows downwards, so 270 is a fall. In the first row the
    // vertical speeds 0.5, 1, 1.5 and 2 add up to 5, giving y 205. Moving before adding gravity
    // would give 203.
    const Case cases[] = {
        {"falls from rest", 0, 0, 0, 0, 0.5, 270, 4, 100, 205, 0, 2, 270},
        {"blown upwards while moving right", 2, 0, 0, 0, 0.25, 90, 4, 108, 197.5, 2, -1, 26.5651},
        // At rest it keeps the direction it had.
        {"slows and stops without turning back", 3, 150, -0.5, 0, 0, 270, 8, 93.5048, 196.25, 0, 0,
         150},
        {"speeds up to the left", 1, 180, 0.5, 0, 0, 270, 3, 94, 200, -2.5, 0, 180},
        {"turns a full circle", 1, 0, 0, 90, 0, 270, 4, 100, 200, 1, 0, 0},
        {"thrown up, stops, falls back", 2, 90, 0, 0, 0.5, 270, 6, 100, 198.5, 0, 1, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        auto& P = r.parts();
        const auto sys = P.create_system(0);
        const auto t = P.create_type();
        P.type_speed(t, c.speed, c.speed, c.speed_incr);
        P.type_direction(t, c.direction, c.direction, c.direction_incr);
        P.type_gravity(t, c.gravity, c.gravity_direction);
        P.create_particles(sys, 100, 200, t);
        // The slowing row travels 2.5 + 2 + 1.5 + 1 + 0.5 = 7.5 and then rests for three frames; a
        // speed running on below zero would carry it back. No life is set, so a new type's default
        // must outlast these 8 frames.
        r.steps(c.frames);
        ASSERT_EQ(P.count(sys), 1);
        const Particle& p = P.particles(sys)[0];
        EXPECT_TRUE(Feq(p.x, c.x));
        EXPECT_TRUE(Feq(p.y, c.y));
        EXPECT_TRUE(Feq(p.hspeed, c.hspeed));
        EXPECT_TRUE(Feq(p.vspeed, c.vspeed));
        EXPECT_TRUE(Feq(p.speed, std::hypot(c.hspeed, c.vspeed)));
        EXPECT_TRUE(same_angle(p.direction, c.direction_after)) << p.direction;
    }
}

TEST(Particles, AVelocityIsKeptExactlyUntilSomethingChangesIt) {
    // A particle that neither speeds up, turns nor falls moves by the very velocity it was
    // born with; gravity alone adds to it and nothing else. Working speed and direction out
    // and back each frame would wear the velocity's last bits away.
    struct Case { const char* name; double gravity; };
    const Case cases[] = {{"drifts", 0}, {"falls", 0.17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        auto& P = r.parts();
        const auto sys = P.create_system(0);
        const auto t = P.create_type();
        P.type_life(t, 500, 500);
        P.type_direction(t, 37, 37, 0);
        P.type_speed(t, 7.3, 7.3, 0);
        P.type_gravity(t, c.gravity, 250);
        P.create_particles(sys, 0, 0, t);
        const Particle born = P.particles(sys)[0];
        const double gx = c.gravity * dcos(250), gy = -c.gravity * dsin(250);
        double h = born.hspeed, v = born.vspeed, x = 0, y = 0;
        // This repeats the frame's additions in the same order, gravity first and then the move,
        // since the results are compared exactly. Multiplying by 300 instead of summing would
        // round differently and could fail the comparisons.
        for (int k = 0; k < 300; ++k) {
            h += gx;
            v += gy;
            x += h;
            y += v;
        }
        r.steps(300);
        const Particle& p = P.particles(sys)[0];
        EXPECT_EQ(p.hspeed, h);
        EXPECT_EQ(p.vspeed, v);
        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.y, y);
        // Its speed and direction read as its velocity says.
        EXPECT_TRUE(Feq(p.speed, std::hypot(h, v)));
        EXPECT_TRUE(same_angle(p.direction, point_direction(0, 0, h, v))) << p.direction;
    }
}

TEST(Particles, DirectionAndSpeedAtBirthStayInTheirRanges) {
    struct Case { double dir_min, dir_max, speed_min, speed_max; };
    const Case cases[] = {
        {0, 90, 1, 2},
        {350, 370, 0.5, 0.5},  // across 0
        {-45, 45, 2, 4},
        {200, 200, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir_min << ".." << c.dir_max);
        Rig r;
        auto& P = r.parts();
        const auto sys = P.create_system(0);
        const auto t = P.create_type();
        P.type_direction(t, c.dir_min, c.dir_max, 0);
        P.type_speed(t, c.speed_min, c.speed_max, 0);
        P.create_particles(sys, 0, 0, t, 300);
        r.steps(1);
        double lowest = 360, highest = 0;  // offsets along the arc from its start
        for (const Particle& p : P.particles(sys)) {
            const double angle = point_direction(0, 0, p.hspeed, p.vspeed);
            EXPECT_TRUE(on_arc(angle, c.dir_min, c.dir_max)) << angle;
            EXPECT_TRUE(on_arc(point_direction(0, 0, p.x, p.y), c.dir_min, c.dir_max));
            EXPECT_TRUE(fge(p.speed, c.speed_min) && fle(p.speed, c.speed_max)) << p.speed;
            // Adding 720 keeps the value positive before fmod. For the arc from 350, an angle of 5
            // gives 375 and so an offset of 15.
            double off = std::fmod(angle - c.dir_min + 720.0, 360.0);
            if (fgt(off, c.dir_max - c.dir_min)) off -= 360.0;  // just below the start
            if (flt(off, lowest)) lowest = off;
            if (fgt(off, highest)) highest = off;
        }
        // The whole range is used.
        EXPECT_TRUE(fle(lowest, 2)) << lowest;
        // 300 draws over up to 90 degrees lie about 0.3 degrees apart on average, so a margin of 2
        // degrees at either end leaves ample room.
        EXPECT_TRUE(fge(highest, c.dir_max - c.dir_min - 2)) << highest;
    }
}

TEST(Particles, AnEmitterSpreadsABurstEvenlyOverItsRectangle) {
    Rig r;
    auto& P = r.parts();
    const auto sys = P.create_system(0);
    const auto t = P.create_type();
    const auto e = P.create_emitter(sys);
    P.emitter_region(e, 300, 100, 50, 150);  // x from 300 to 100: either order
    P.burst(e, t, 800);
    ASSERT_EQ(P.count(sys), 800);
    int quadrant[4] = {};
    for (const Particle& p : P.particles(sys)) {
        ASSERT_TRUE(fge(p.x, 100) && fle(p.x, 300) && fge(p.y, 50) && fle(p.y, 150))
            << p.x << "," << p.y;
        // The index is 0 or 1 for the left or right half plus 0 or 2 for the upper or lower half,
        // split at the middle (200, 100). A particle at (250, 80) counts in quadrant 1.
        ++quadrant[(flt(p.x, 200) ? 0 : 1) + (flt(p.y, 100) ? 0 : 2)];
    }
    for (int q : quadrant) {
        EXPECT_GT(q, 160);  // a quarter is 200
        EXPECT_LT(q, 240);
    }

    // Later bursts go to the new region and add to what is there; the earlier ones stay put.
    const auto before = r.copy(sys);
    P.emitter_region(e, 1000, 1010, 600, 604);
    P.burst(e, t, 25);
    ASSERT_EQ(P.count(sys), 825);
    // The view is taken after the burst and before a frame passes, so new particles stand behind
    // the old ones and index 800 is the first of the second burst.
    const auto ps = P.particles(sys);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(Feq(ps[i].x, before[i].x));
    for (std::size_t i = 800; i < ps.size(); ++i) {
        EXPECT_TRUE(fge(ps[i].x, 1000) && fle(ps[i].x, 1010));
        EXPECT_TRUE(fge(ps[i].y, 600) && fle(ps[i].y, 604));
    }
    P.burst(e, t, 0);
    P.burst(e, t, -3);
    EXPECT_EQ(P.count(sys), 825);
}

TEST(Particles, AFixedFrameOrARandomFrameThatNeverAnimates) {
    Rig r;
    auto& P = r.parts();
    const auto sys = P.create_system(0);
    const auto fixed = P.create_type();
    P.type_sprite(fixed, r.star, false, 3);
    const auto random = P.create_type();
    P.type_sprite(random, r.star, true);
    P.create_particles(sys, 0, 0, fixed, 50);
    // 200 random picks from five frames average 40 for a frame, so more than 20 shows that none is
    // missing or badly neglected.
    P.create_particles(sys, 0, 0, random, 200);
    const auto born = r.copy(sys);
    int seen[5] = {};
    for (const Particle& p : born) {
        if (p.type == fixed) {
            EXPECT_EQ(p.frame, 3);
        } else {
            ASSERT_TRUE(p.frame >= 0 && p.frame < 5) << p.frame;
            ++seen[p.frame];
        }
    }
    for (int n : seen) EXPECT_GT(n, 20);  // every frame of the sprite turns up
    r.steps(30);
    const auto draws = r.sprite_draws();
    // Equal sizes mean that nothing died within the 30 frames, and draws come in the order of
    // birth, so index i stands for the same particle in the three lists.
    ASSERT_EQ(draws.size(), born.size());
    for (std::size_t i = 0; i < born.size(); ++i) {
        EXPECT_EQ(P.particles(sys)[i].frame, born[i].frame);
        EXPECT_EQ(draws[i].frame, born[i].frame);
        EXPECT_EQ(draws[i].sprite, r.star);
    }
}

TEST(Particles, SettingATypeAgainShapesOnlyLaterParticles) {
    Rig r;
    auto& P = r.parts();
    const auto sys = P.create_system(0);
    const auto t = P.create_type();
    P.type_direction(t, 0, 0, 0);
    P.type_speed(t, 1, 1, 0);
    P.create_particles(sys, 0, 0, t, 4);
    // Aimed again before the next emission, as an object does.
    P.type_direction(t, 90, 90, 0);
    P.type_speed(t, 3, 3, 0.5);
    P.type_color(t, rgb(255, 0, 0));
    P.create_particles(sys, 0, 0, t, 4);
    r.steps(2);
    const auto ps = P.particles(sys);
    ASSERT_EQ(ps.size(), 8u);
    // The first four keep the values they were born with, including the speed increment: their
    // speed stays 1 although the type now adds 0.5 a frame.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Feq(ps[i].x, 2));
        EXPECT_TRUE(Feq(ps[i].y, 0));
        EXPECT_TRUE(Feq(ps[i].speed, 1));
        EXPECT_EQ(ps[i].color, kWhite);
    }
    for (std::size_t i = 4; i < 8; ++i) {
        EXPECT_TRUE(Feq(ps[i].x, 0));
        EXPECT_TRUE(Feq(ps[i].y, -7.5));  // 3.5 then 4 upwards
        EXPECT_TRUE(Feq(ps[i].speed, 4));
        EXPECT_EQ(ps[i].color, rgb(255, 0, 0));
    }
}

TEST(Particles, ClearingAndDestroyingWhileParticlesLiveLeavesNothingAndStaleIdsDoNothing) {
    Rig r;
    auto& P = r.parts();
    const auto a = P.create_system(0);
    const auto b = P.create_system(5);
    const auto smoke = P.create_type();
    const auto spark = P.create_type();
    for (auto t : {smoke, spark}) P.type_sprite(t, r.dot, false);
    const auto ea = P.create_emitter(a);
    const auto eb = P.create_emitter(b);
    P.emitter_region(ea, 0, 10, 0, 10);
    P.burst(ea, smoke, 10);
    P.burst(ea, spark, 5);
    P.burst(eb, smoke, 7);
    P.burst(eb, spark, 3);
    r.steps(1);
    ASSERT_EQ(P.total_count(), 25);

    // Clearing takes the particles and keeps the emitters.
    P.clear(a);
    EXPECT_EQ(P.count(a), 0);
    EXPECT_EQ(P.count(b), 10);
    P.burst(ea, smoke, 2);
    EXPECT_EQ(P.count(a), 2);

    // A destroyed type takes its particles from every system with it.
    P.destroy_type(smoke);
    EXPECT_EQ(P.type(smoke), nullptr);
    // System a held just the 2 smoke particles born after the clear, while b loses its 7 smoke and
    // keeps its 3 spark.
    EXPECT_EQ(P.count(a), 0);
    EXPECT_EQ(P.count(b), 3);
    for (const Particle& p : P.particles(b)) EXPECT_EQ(p.type, spark);
    // From here smoke is a stale id: births with it must add nothing and the setters must have no
    // effect, so b stays at 3.
    P.burst(eb, smoke, 5);
    P.create_particles(b, 0, 0, smoke, 5);
    P.type_life(smoke, 1, 1);
    P.type_speed(smoke, 1, 1, 0);
    EXPECT_EQ(P.count(b), 3);

    // A destroyed emitter bursts nothing; its system lives on.
    P.destroy_emitter(eb);
    EXPECT_FALSE(P.emitter_exists(eb));
    P.burst(eb, spark, 5);
    EXPECT_EQ(P.count(b), 3);

    // A destroyed system takes its particles and emitters; its id does nothing any more.
    P.destroy_system(b);
    P.destroy_system(a);
    EXPECT_FALSE(P.system_exists(a));
    EXPECT_FALSE(P.emitter_exists(ea));
    EXPECT_EQ(P.system_count(), 0);
    EXPECT_EQ(P.total_count(), 0);
    EXPECT_EQ(P.count(a), 0);
    EXPECT_TRUE(P.particles(a).empty());
    P.create_particles(a, 0, 0, spark, 5);
    P.burst(ea, spark, 5);
    P.emitter_region(ea, 0, 1, 0, 1);
    P.set_depth(a, 3);
    // The depth set on the line above went nowhere: a system that is gone reads as depth 0, not 3.
    EXPECT_TRUE(Feq(P.depth(a), 0));
    P.clear(a);
    P.destroy_system(a);
    P.destroy_emitter(ea);
    P.destroy_type(smoke);
    EXPECT_EQ(P.create_emitter(a), kNoParticles);
    r.steps(2);
    EXPECT_TRUE(r.sprite_draws().empty());

    // New ids are new, and an id of one kind means nothing as another.
    const auto c = P.create_system(0);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    // These three calls pass a live id in the wrong place and must be ignored. The creation with c
    // and spark afterwards proves that both ids are good, so the zero came from the mismatch.
    P.create_particles(c, 0, 0, c, 5);      // a system's id is no type
    P.create_particles(spark, 0, 0, spark, 5);  // nor a type's id a system
    P.burst(c, spark, 5);                   // nor a system's id an emitter
    EXPECT_EQ(P.total_count(), 0);
    P.create_particles(c, 0, 0, spark, 5);
    EXPECT_EQ(P.count(c), 5);
}

TEST(Particles, SystemsDrawInDepthOrderAndOneDestroyedFromADrawHandlerIsLeftOut) {
    Rig r;
    auto& P = r.parts();
    const auto front = P.create_system(-10);  // made out of depth order
    const auto back = P.create_system(20);
    const auto gone = P.create_system(-5);
    const auto t = P.create_type();
    P.type_sprite(t, r.dot, false);
    for (auto s : {back, gone, front}) P.create_particles(s, 0, 0, t, 2);
    auto* spot = r.spot(0, r.box);
    // The box at depth 0 is drawn between back at 20 and gone at -5, so the system disappears
    // while the frame is being drawn but before its turn.
    spot->on_draw = [&](obj_spot&) { P.destroy_system(gone); };
    r.steps(1);
    EXPECT_FALSE(P.system_exists(gone));
    std::vector<SpriteId> order;
    for (const DrawCall& d : r.sprite_draws()) order.push_back(d.sprite);
    // The box at depth 0, then the front system's two; the destroyed one draws nothing.
    EXPECT_EQ(order, (std::vector<SpriteId>{r.dot, r.dot, r.box, r.dot, r.dot}));
    r.steps(1);
    EXPECT_EQ(r.sprite_draws().size(), 5u);
}

TEST(Particles, ASystemIsDrawnAtItsDepthAmongTheInstances) {
    struct Case {
        double depth;
        std::vector<char> order;  // B: the instance at depth 10, F: at -10, p: a particle
    };
    const Case cases[] = {
        {0, {'B', 'p', 'p', 'F'}},
        {25, {'p', 'p', 'B', 'F'}},
        {-30, {'B', 'F', 'p', 'p'}},
        {10, {'p', 'p', 'B', 'F'}},  // at an instance's own depth: behind it
    };
    // One rig serves all four rows, so the same two particles are redrawn at each new depth.
    // Greater depths come first, and at depth 25 the particles are drawn before the box at 10.
    Rig r;
    auto& P = r.parts();
    const auto sys = P.create_system(0);
    const auto t = P.create_type();
    P.type_sprite(t, r.dot, false);
    P.create_particles(sys, 0, 0, t, 2);
    r.spot(-10, r.star);  // created first: instance order does not matter, depth does
    r.spot(10, r.box);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        P.set_depth(sys, c.depth);  // changed at run time
        EXPECT_TRUE(Feq(P.depth(sys), c.depth));
        r.steps(1);
        std::vector<char> order;
        for (const DrawCall& d : r.sprite_draws())
            order.push_back(d.sprite == r.box ? 'B' : d.sprite == r.star ? 'F' : 'p');
        EXPECT_EQ(order, c.order);
    }
}

TEST(Particles, EachParticleIsDrawnWithItsSizeScalesAngleColourAlphaAndBlend) {
    Rig r;
    auto& P = r.parts();
    const auto sys = P.create_system(0);
    const auto glow = P.create_type();
    P.type_sprite(glow, r.dot, false);
    P.type_blend(glow, Blend::add);
    P.type_size(glow, 2, 2, 0.5, 0);
    P.type_scale(glow, 1.5, 0.5);
    P.type_orientation(glow, 30, 30, 10, 0);
    P.type_color(glow, rgb(10, 200, 30));
    P.type_alpha(glow, 0.8, 0.8);
    P.type_speed(glow, 1, 1, 0);
    const auto plain = P.create_type();
    P.type_sprite(plain, r.dot, false);
    P.create_particles(sys, 40, 60, glow);
    P.create_particles(sys, 40, 60, plain);
    P.create_particles(sys, 40, 60, glow);
    r.spot(-1, r.box);  // drawn after the particles
    r.steps(1);
    const auto draws = r.sprite_draws();
    ASSERT_EQ(draws.size(), 4u);
    // The plain particle sits between two glowing ones, so the blend has to change within one
    // system and be back to normal for the box drawn afterwards.
    const Blend want_blend[] = {Blend::add, Blend::normal, Blend::add, Blend::normal};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(draws[i].blend, want_blend[i]) << i;
    // These are the values after one frame: the size grew from 2 to 2.5, the angle from 30 to 40,
    // and the speed of 1 moved x from 40 to 41. The y scale is 2.5 times 0.5.
    for (std::size_t i : {0u, 2u}) {
        EXPECT_TRUE(Feq(draws[i].x, 41));
        EXPECT_TRUE(Feq(draws[i].y, 60));
        EXPECT_TRUE(Feq(draws[i].xscale, 3.75));  // size 2.5 times 1.5
        EXPECT_TRUE(Feq(draws[i].yscale, 1.25));
        EXPECT_TRUE(Feq(draws[i].angle, 40));
        EXPECT_EQ(draws[i].color, rgb(10, 200, 30));
        EXPECT_TRUE(Feq(draws[i].alpha, 0.8));
    }
    // A type left as it was made: size 1, scales 1, upright, white, opaque, still.
    EXPECT_TRUE(Feq(draws[1].x, 40) && Feq(draws[1].xscale, 1) && Feq(draws[1].yscale, 1));
    EXPECT_TRUE(Feq(draws[1].angle, 0) && Feq(draws[1].alpha, 1));
    EXPECT_EQ(draws[1].color, kWhite);
}

TEST(Particles, AdvancedOnceAFrameAfterEndUpdateAlsoWhenTheDrawingIsSkipped) {
    Rig r;
    auto& P = r.parts();
    const auto sys = P.create_system(0);
    const auto t = P.create_type();
    P.type_sprite(t, r.dot, false);
    P.type_speed(t, 2, 2, 0);
    // Without a sprite the instance still gets its draw handler called, which gives the test a
    // look at the particles during drawing.
    auto* spot = r.spot(0, kNoSprite);
    std::vector<int> seen;  // the age of the first particle, handler by handler
    // An age of -1 stands for an empty system, so a particle lost too early shows up in the list
    // instead of causing an out-of-range read.
    auto age = [&] { seen.push_back(P.count(sys) ? P.particles(sys)[0].age : -1); };
    spot->on_update = [&](obj_spot&) {
        if (P.count(sys) == 0) P.create_particles(sys, 0, 0, t);
        age();
    };
    spot->on_end = [&](obj_spot&) { age(); };
    spot->on_draw = [&](obj_spot&) { age(); };
    r.steps(1);
    // The update creates the particle at age 0, the end update still sees 0 and the draw sees 1,
    // so the advance lies between the last two.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1}));

    spot->on_begin = [&](obj_spot&) { r.engine->skip_drawing(); };
    const long drawn = r.renderer->frames_drawn();
    r.steps(3);
    // Three more frames with drawing skipped bring the age from 1 to 4 and x to 4 times 2, while
    // the renderer's frame count stands still.
    EXPECT_EQ(r.renderer->frames_drawn(), drawn);
    EXPECT_EQ(P.particles(sys)[0].age, 4);
    EXPECT_TRUE(Feq(P.particles(sys)[0].x, 8));
}

TEST(Particles, TheSameSeedGivesTheSameParticles) {
    auto run = [](std::uint64_t seed) {
        Rig r(seed);
        auto& P = r.parts();
        const auto sys = P.create_system(0);
        const auto t = P.create_type();
        P.type_sprite(t, r.star, true);
        P.type_life(t, 20, 60);
        P.type_size(t, 0.5, 1.5, 0.01, 0.05);
        P.type_orientation(t, 0, 360, 1, 2);
        P.type_direction(t, 0, 180, 0.5);
        P.type_speed(t, 1, 3, -0.02);
        P.type_gravity(t, 0.1, 270);
        const auto e = P.create_emitter(sys);
        P.emitter_region(e, 100, 500, 100, 300);
        // Thirty bursts with lives of 20 to 60 let early particles die while new ones are born, so
        // the comparison also covers a system whose contents keep changing.
        for (int i = 0; i < 30; ++i) {
            P.burst(e, t, 10);
            r.steps(1);
        }
        // A copy has to leave the lambda, because the rig and the particle storage in it are
        // destroyed on return.
        return r.copy(sys);
    };
    const auto a = run(5), b = run(5), c = run(6);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].life, b[i].life);
        EXPECT_EQ(a[i].frame, b[i].frame);
        EXPECT_TRUE(Feq(a[i].x, b[i].x) && Feq(a[i].y, b[i].y));
        EXPECT_TRUE(Feq(a[i].size, b[i].size) && Feq(a[i].orientation, b[i].orientation));
        EXPECT_TRUE(Feq(a[i].speed, b[i].speed) && Feq(a[i].direction, b[i].direction));
    }
    // Another seed, other particles.
    bool differs = a.size() != c.size();
    // The loop runs only when the sizes agree, which keeps the index inside c; it stops at the
    // first x that differs.
    for (std::size_t i = 0; !differs && i < a.size(); ++i) differs = fne(a[i].x, c[i].x);
    EXPECT_TRUE(differs);
}

TEST(Particles, ASystemHoldsNoMoreThanItsCapacityAndItsStorageNeverMoves) {
    struct Case { int asked, holds; };
    const Case cases[] = {
        {kParticleCapacity, kParticleCapacity}, {10, 10}, {100000, kParticleCapacity}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Rig r;
        auto& P = r.parts();
        const auto sys = P.create_system(0, c.asked);
        const auto t = P.create_type();
        P.type_life(t, 1, 3);
        const auto e = P.create_emitter(sys);
        // This fills the system to one below its limit, so of the 5 particles asked for next one
        // fits and 4 are not born.
        P.burst(e, t, c.holds - 1);
        // The address is kept from before the system is full. Storage that grew or was replaced
        // later would give another one, and views held by callers would dangle.
        const Particle* storage = P.particles(sys).data();
        P.create_particles(sys, 0, 0, t, 5);
        EXPECT_EQ(P.count(sys), c.holds);
        P.burst(e, t, c.holds + 100);
        EXPECT_EQ(P.count(sys), c.holds);
        for (int k = 0; k < 6; ++k) {
            r.steps(1);
            P.burst(e, t, c.holds);  // room again as the old ones die
            EXPECT_EQ(P.count(sys), c.holds);
            EXPECT_EQ(P.particles(sys).data(), storage);
        }
    }
}

TEST(Particles, ASteadyFrameAllocatesNothing) {
    if (!allocation_count::available())
        GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    Rig r;
    r.renderer->set_recording(false);  // the recording renderer's own list is not the engine's
    auto& P = r.parts();
    const auto sys = P.create_system(0);
    const auto full = P.create_system(-5, 50);
    const auto t = P.create_type();
    P.type_sprite(t, r.star, true);
    P.type_life(t, 10, 40);
    P.type_size(t, 0.5, 1, -0.01, 0.02);
    P.type_orientation(t, 0, 360, 2, 3);
    P.type_direction(t, 0, 360, 1);
    P.type_speed(t, 1, 2, -0.01);
    P.type_gravity(t, 0.1, 270);
    P.type_blend(t, Blend::add);
    const auto e = P.create_emitter(sys);
    P.emitter_region(e, 0, 400, 0, 300);
    const auto ef = P.create_emitter(full);
    auto frame = [&](int i) {
        P.burst(e, t, 20);
        P.burst(ef, t, 100);  // more than it holds: the rest are not born
        P.type_direction(t, i % 360, i % 360 + 30, 1);
        P.create_particles(sys, 200, 100, t, 3);
        r.engine->step();
    };
    // Sixty frames run before the counting starts, longer than the longest life of 40, so that
    // births and deaths have come into balance and buffers have reached their working size.
    for (int i = 0; i < 60; ++i) frame(i);
    allocation_count::start();
    for (int i = 60; i < 660; ++i) frame(i);
    const long allocations = allocation_count::stop();
    // With 23 births a frame and a mean life of about 25 the system holds roughly 550 particles;
    // these counts make sure that the measured frames had real work.
    EXPECT_GT(P.count(sys), 300);
    EXPECT_GT(P.count(full), 40);  // full before the frame, a few died in it
    EXPECT_EQ(allocations, 0);
}

TEST(Particles, TheDumpCountsTheLivingParticlesRightAfterTheInstances) {
    Rig r;
    auto& P = r.parts();
    // The expected text begins with the closing brace of an instance, so there has to be at least
    // one in the room.
    r.spot(0, r.box);
    const auto a = P.create_system(0), b = P.create_system(3);
    const auto t = P.create_type();
    P.type_life(t, 2, 2);
    P.create_particles(a, 0, 0, t, 4);
    P.create_particles(b, 0, 0, t, 3);
    const char* want[] = {R"(}],"particles":7,"calls":[)", R"(}],"particles":0,"calls":[)"};
    // 4 and 3 particles make 7 across both systems after the first frame; with a life of 2 they
    // are gone after the second, and the dump then says 0.
    for (const char* w : want) {
        r.steps(1);
        std::string line;
        r.engine->dump_frame(line);
        EXPECT_NE(line.find(w), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace engine

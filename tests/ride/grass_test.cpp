// Grass tufts: their look and swing speed at birth, the sway of the quad's top edge as the swing
// runs down, the stroke of a held finger, the scroll and the end at the left edge, and the tufts
// that stay hidden near a platform.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/numbers.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_platform.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using Grass = obj_03_frgr_grass;

// The train room with an empty track and no locomotive: the test sets the train's cells.
class Ride {
public:
    testing::TestGame t;
    explicit Ride(std::uint64_t seed = 7) : t({.seed = seed}) {
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        g().destroy(g().first<obj_03_mngr_train>());
        t.step();
        set(TrainCell::scroll_speed, 0);
        set(TrainCell::train_velocity, 0);
    }
    Game& g() { return t.game(); }
    void set(TrainCell c, double v) { g().glb.GLB_event.set(EventRow::train, c, v); }
    Grass* tuft(double x = 600, double y = 580) { return g().create<Grass>(x, y); }
    // The strips drawn in the last frame.
    std::vector<engine::DrawCall> strips() {
        std::vector<engine::DrawCall> out;
        for (const auto& c : t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::strip) out.push_back(c);
        return out;
    }
};

TEST(Grass, ABornTuftsLookAndSwing) {
    Ride r;
    int flowers = 0;
    std::set<double> reflections, swings;
    constexpr int kTufts = 800;
    for (int i = 0; i < kTufts; ++i) {
        Grass* g = r.tuft();
        ASSERT_GE(g->flower_tex, 0);
        ASSERT_LE(g->flower_tex, 24);
        ASSERT_EQ(g->flower_tex, std::floor(g->flower_tex));
        if (g->flower_tex < 20) ++flowers;
        reflections.insert(g->flower_reflection);
        swings.insert(g->flower_swing_y);
        EXPECT_EQ(g->flower_duration, 150);
        EXPECT_EQ(g->flower_shuffle, 4);
        EXPECT_EQ(g->flower_deceleration_rate, 0.001);
        EXPECT_TRUE(g->visible);
        r.g().destroy(g);
    }
    // One tuft in eight is a flower.
    EXPECT_GT(flowers, kTufts / 8 - 40);
    EXPECT_LT(flowers, kTufts / 8 + 40);
    EXPECT_EQ(reflections, (std::set<double>{-1, 1}));
    EXPECT_EQ(swings, (std::set<double>{1, 1.5, 2, 2.5}));
}

TEST(Grass, TheSwingSpeedComesFromTheTrainsSpeedForwardOnly) {
    struct Case {
        double velocity;
        std::set<double> speeds;
    };
    const Case cases[] = {
        {0, {0.1}},
        {12, {0.1 + 12 / 100.0, 0.1 + 12 / 110.0, 0.1 + 12 / 120.0, 0.1 + 12 / 125.0}},
        {3, {0.1 + 3 / 100.0, 0.1 + 3 / 110.0, 0.1 + 3 / 120.0, 0.1 + 3 / 125.0}},
        // Backing up gives the tuft no speed of its own, never a negative one.
        {-12, {0.1}},
        {-0.5, {0.1}},
    };
    Ride r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        r.set(TrainCell::train_velocity, c.velocity);
        std::set<double> seen;
        for (int i = 0; i < 200; ++i) {
            Grass* g = r.tuft();
            seen.insert(g->flower_swing_speed);
            r.g().destroy(g);
        }
        EXPECT_EQ(seen, c.speeds);
    }
}

TEST(Grass, TheTopEdgeSwaysWhileTheSwingRunsDownAndTheFootStays) {
    Ride r;
    for (double reflection : {1.0, -1.0}) {
        SCOPED_TRACE(reflection);
        Grass* g = r.tuft(600, 580);
        g->flower_reflection = reflection;
        g->flower_swing_speed = 0.15;
        g->flower_swing_y = 2;
        double d = 150, speed = 0.15;
        for (int f = 0; f < 30; ++f) {
            r.t.step();
            d -= speed;
            speed -= 0.001;
            ASSERT_NEAR(g->flower_duration, d, 1e-9);
            ASSERT_NEAR(g->flower_swing_speed, speed, 1e-9);
            const auto strips = r.strips();
            ASSERT_EQ(strips.size(), 1u);
            EXPECT_EQ(strips[0].frame, int(g->flower_tex));
            EXPECT_EQ(strips[0].color, engine::kWhite);
            EXPECT_EQ(strips[0].alpha, 1);
            const auto v = r.t.renderer().strip_vertices(strips[0]);
            ASSERT_EQ(v.size(), 4u);
            const double s = std::sin(d) * 4, sy = std::sin(d) * 2, cy = std::cos(d) * 2;
            const double want[4][2] = {{600 + s, 580 + sy}, {750 + s, 580 + cy}, {600, 655}, {750, 655}};
            const double u0 = reflection > 0 ? 0 : 1;
            const double uv[4][2] = {{u0, 0}, {1 - u0, 0}, {u0, 1}, {1 - u0, 1}};
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(v[k].x, want[k][0], 1e-6) << k;
                EXPECT_NEAR(v[k].y, want[k][1], 1e-6) << k;
                EXPECT_EQ(v[k].u, uv[k][0]) << k;
                EXPECT_EQ(v[k].v, uv[k][1]) << k;
            }
        }
        r.g().destroy(g);
        r.t.step();
    }
}

TEST(Grass, TheSwingSettlesAndThenStandsStill) {
    Ride r;
    // The speed falls while it is 0.001 or more under the tolerant comparison (values closer than
    // 0.001 are equal), so its last step takes it to just below 0 at most, and there it stays:
    // the sway all but stops.
    Grass* slow = r.tuft();
    slow->flower_swing_speed = 0.0035;
    r.t.step(10);
    EXPECT_NEAR(slow->flower_swing_speed, -0.0005, 1e-12);
    EXPECT_NEAR(slow->flower_duration, 150 - (0.0035 + 0.0025 + 0.0015 + 0.0005) + 6 * 0.0005, 1e-9);
    // Once the phase has reached 0 nothing changes any more.
    Grass* done = r.tuft();
    done->flower_duration = 0.3;
    done->flower_swing_speed = 0.2;
    r.t.step(2);
    EXPECT_NEAR(done->flower_duration, 0.3 - 0.2 - 0.199, 1e-12);
    const double d = done->flower_duration, s = done->flower_swing_speed;
    ASSERT_LE(d, 0);
    r.t.step(20);
    EXPECT_EQ(done->flower_duration, d);
    EXPECT_EQ(done->flower_swing_speed, s);
    // A tuft born at a standing or a running train sways for 100 to 250 frames before its speed
    // has run out.
    for (double velocity : {0.0, 15.0}) {
        r.set(TrainCell::train_velocity, velocity);
        Grass* born = r.tuft();
        int frames = 0;
        while (born->flower_swing_speed > 0.001 && frames < 1000) {
            r.t.step();
            ++frames;
        }
        EXPECT_GE(frames, 99) << velocity;
        EXPECT_LE(frames, 250) << velocity;
        r.t.step(5);
        EXPECT_GT(born->flower_swing_speed, -0.001);
        EXPECT_LE(born->flower_swing_speed, 0);
    }
}

TEST(Grass, AHeldFingerInTheZoneStrokesASlowTuft) {
    struct Case {
        const char* what;
        double dx, dy;  // from the tuft's top-left corner
        bool stroked;
    };
    // The zone: strictly within 100 px of x + 100 and 50 px of y + 50.
    const Case cases[] = {
        {"middle of the quad", 75, 40, true},
        {"50 px right of the quad", 199, 50, true},
        {"25 px below the quad", 100, 99, true},
        {"the right bound", 200, 50, false},
        {"the bottom bound", 100, 100, false},
        {"the left bound", 0, 50, false},
        {"the top bound", 100, 0, false},
        {"just inside the top left", 0.5, 0.5, true},
        {"above", 100, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ride r;
        Grass* g = r.tuft(600, 580);
        g->flower_swing_speed = 0.1;
        r.t.press(600 + c.dx, 580 + c.dy);
        r.t.step();
        if (c.stroked) {
            EXPECT_NEAR(g->flower_duration, 150 - 0.1 + 100, 1e-9);
            EXPECT_GE(g->flower_swing_speed, 0.099 + 0.1 - 1e-9);
            EXPECT_LE(g->flower_swing_speed, 0.099 + 0.28 + 1e-9);
            EXPECT_GE(g->flower_shuffle, 4);
            EXPECT_LE(g->flower_shuffle, 8);
        } else {
            EXPECT_NEAR(g->flower_duration, 150 - 0.1, 1e-9);
            EXPECT_NEAR(g->flower_swing_speed, 0.099, 1e-9);
        }
    }
}

TEST(Grass, AHeldFingerStrokesAgainEachTimeTheSwingHasSlowedToPointTwo) {
    Ride r;
    Grass* g = r.tuft(600, 580);
    Grass* other = r.tuft(650, 590);  // under the same finger: both answer
    g->flower_swing_speed = other->flower_swing_speed = 0.05;
    r.t.press(700, 620);
    std::vector<long> strokes;
    std::vector<double> speed_after;  // the swing's speed right after each stroke
    double before = g->flower_duration;
    for (int f = 0; f < 1200; ++f) {
        r.t.step();
        if (g->flower_duration > before) {
            strokes.push_back(f);
            speed_after.push_back(g->flower_swing_speed);
        }
        before = g->flower_duration;
    }
    ASSERT_GE(strokes.size(), 5u);
    EXPECT_EQ(strokes[0], 0) << "in the frame of the press";
    EXPECT_GT(other->flower_duration, 150) << "the other tuft under the finger is stroked too";
    // Strokes come in consecutive frames while the speed stays at 0.2 or below; above it the
    // next stroke waits for the speed to run down to 0.2 at 0.001 a frame, so the gap is the
    // speed the stroke left over 0.2, in thousandths (never more than 0.48 over: 280 frames).
    for (std::size_t k = 1; k < strokes.size(); ++k) {
        const long gap = strokes[k] - strokes[k - 1];
        EXPECT_LE(gap, 281) << k;
        if (speed_after[k - 1] <= 0.2) {
            EXPECT_EQ(gap, 1) << k;
        } else {
            EXPECT_NEAR(gap, (speed_after[k - 1] - 0.2) / 0.001, 1.5) << k;
        }
    }
    // Let go: no more strokes.
    r.t.release();
    r.t.step();
    const double d = g->flower_duration;
    r.t.step();
    EXPECT_LT(g->flower_duration, d);
}

TEST(Grass, TuftsMoveWithTheGroundAndGoPastTheLeftEdge) {
    Ride r;
    r.set(TrainCell::scroll_speed, 10);
    Grass* g = r.tuft(-130, 580);
    r.t.step();
    EXPECT_DOUBLE_EQ(g->x, -135);
    r.t.step(2);
    EXPECT_DOUBLE_EQ(g->x, -145);
    EXPECT_TRUE(g->alive());
    r.t.step();  // x -150: gone
    EXPECT_EQ(r.g().count<Grass>(), 0);
}

TEST(Grass, TuftsBornNearAPlatformStayHiddenForTheirWholeLife) {
    struct Case {
        const char* what;
        double depot_platform_x;  // none when NaN
        double big_platform_x;
        bool hidden;
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"no platform", none, none, false},
        {"the depot's platform just right of -800", -799.9, none, true},
        {"the depot's platform at -800", -800, none, false},
        {"the depot's platform far right", 2000, none, true},
        {"a big station's platform just inside -1800", none, -1799.9, true},
        {"a big station's platform at -1800", none, -1800, false},
        {"a big station's platform just inside 1400", none, 1399.9, true},
        {"a big station's platform at 1400", none, 1400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ride r;
        r.set(TrainCell::scroll_speed, 4);
        engine::Instance* platform = nullptr;
        if (!std::isnan(c.depot_platform_x))
            platform = r.g().create<obj_03_platform>(c.depot_platform_x, obj_03_platform::kY);
        if (!std::isnan(c.big_platform_x))
            platform = r.g().create<obj_03_bigstation1_gr>(c.big_platform_x, 720);
        Grass* g = r.tuft(1280, 580);
        EXPECT_EQ(g->visible, !c.hidden);
        r.t.step();
        EXPECT_EQ(r.strips().size(), c.hidden ? 0u : 1u);
        // Even once the platform has gone it stays hidden; it still swings and scrolls.
        if (platform) r.g().destroy(platform);
        g->flower_swing_speed = 0.1;
        r.t.press(1300, 620);
        r.t.step(2);
        EXPECT_EQ(g->visible, !c.hidden);
        EXPECT_GT(g->flower_duration, 200) << "stroked";
        EXPECT_DOUBLE_EQ(g->x, 1274);
        EXPECT_EQ(r.strips().size(), c.hidden ? 0u : 1u);
    }
}

}  // namespace
}  // namespace pibbleton

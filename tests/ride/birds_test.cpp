// Birds in the sky: how each size class is made (side, speed, height band, depth, share of the
// scroll, blur), the wing beat with its glides, the drift with its tilt and easing, and the
// bounds past which a bird goes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "ride/obj_03_bird_in_sky.hpp"
#include "ride/countryside_ride.hpp"

namespace pibbleton {
namespace {
using engine::feq;

struct SizeClass {
    double size;
    double divisor;
    int y_min, y_max;
    double depth;
    int copies;  // sprites drawn a frame: four faint ones and the bird, or the bird alone
};
constexpr SizeClass kClasses[] = {
    {0.1, 12, 5, 220, 1200, 5},   {0.15, 12, 5, 220, 1200, 5}, {0.2, 12, 5, 220, 1200, 5},
    {0.25, 12, 5, 220, 1200, 5},  {0.3, 8, 10, 300, 950, 5},   {0.35, 8, 10, 300, 950, 5},
    {0.4, 3, 10, 300, 850, 1},    {0.5, 3, 10, 300, 850, 1},
};

const SizeClass* class_of(double size) {
    for (const auto& c : kClasses)
        if (feq(c.size, size)) return &c;
    return nullptr;
}

// Two hundred birds made at once, each checked against its class in its creation, in the first
// frame's motion and in its drawing; every size and both sides come up.
TEST(Birds, EachSizeFliesAtItsDistance) {
    testing::CountrysideRide r;
    r.scroll(24);
    std::vector<obj_03_bird_in_sky*> birds;
    std::map<double, std::set<bool>> seen;  // size -> the sides it came from
    for (int i = 0; i < 200; ++i) birds.push_back(r.make<obj_03_bird_in_sky>(-50, 0));
    std::vector<engine::InstanceId> ids;
    for (auto* b : birds) ids.push_back(b->id());
    std::vector<double> x0;
    for (auto* b : birds) {
        const SizeClass* c = class_of(b->size());
        ASSERT_NE(c, nullptr) << b->size();
        SCOPED_TRACE(b->size());
        const bool right = feq(b->x, -50);
        ASSERT_TRUE(right || feq(b->x, 1350)) << b->x;
        seen[c->size].insert(right);
        EXPECT_EQ(b->flies_right(), right);
        EXPECT_DOUBLE_EQ(std::fabs(b->image_xscale), c->size);
        EXPECT_DOUBLE_EQ(b->image_yscale, c->size);
        EXPECT_DOUBLE_EQ(b->hspeed(), (right ? 10 : -10) * c->size);
        EXPECT_GE(b->y, c->y_min);
        EXPECT_LE(b->y, c->y_max);
        EXPECT_EQ(b->depth, c->depth);
        x0.push_back(b->x);
    }
    EXPECT_EQ(seen.size(), 8u);
    for (const auto& [size, sides] : seen) EXPECT_EQ(sides.size(), 2u) << size;

    r.step();
    for (std::size_t i = 0; i < birds.size(); ++i) {
        // A small one flying right is carried out of the view at once.
        if (!testing::lives(r.g(), ids[i])) continue;
        auto* b = birds[i];
        const SizeClass* c = class_of(b->size());
        EXPECT_NEAR(b->x, x0[i] - 24 / c->divisor + b->hspeed(), 1e-9) << b->size();
    }
    // Drawing: a lone bird of each class in a frame of its own.
    for (const auto& c : kClasses) {
        for (std::size_t i = 0; i < birds.size(); ++i)
            if (testing::lives(r.g(), ids[i])) r.g().destroy(birds[i]);
        r.step();
        obj_03_bird_in_sky* b = nullptr;
        for (int tries = 0; tries < 400 && !b; ++tries) {
            auto* n = r.make<obj_03_bird_in_sky>(-50, 0);
            if (feq(n->size(), c.size) && !n->flies_right()) {
                b = n;
            } else {
                r.g().destroy(n);
            }
        }
        ASSERT_NE(b, nullptr) << c.size;
        birds.assign(1, b);
        ids.assign(1, b->id());
        r.scroll(0);
        r.step();
        const auto calls = r.drawn("spr_03_bird_in_sky");
        ASSERT_EQ(static_cast<int>(calls.size()), c.copies) << c.size;
        const double blur = (1 - c.size) * 1.5;
        for (std::size_t k = 0; k + 1 < calls.size(); ++k) {
            const double dx = calls[k].x - b->x, dy = calls[k].y - b->y;
            EXPECT_NEAR(std::fabs(dx) + std::fabs(dy) * 1.25, blur, 1e-9) << c.size;
            EXPECT_DOUBLE_EQ(calls[k].alpha, 0.25);
        }
        EXPECT_DOUBLE_EQ(calls.back().x, b->x);
        EXPECT_DOUBLE_EQ(calls.back().alpha, 1);
        EXPECT_EQ(calls.back().frame, static_cast<int>(std::floor(b->animindex)));
    }
}

// The rules of the beat, as a bird must follow them from one update to the next.
struct Beat {
    double animindex, anim_vector, wing_stop;
};
Beat next_beat(Beat b) {
    if (feq(b.anim_vector, 1)) {
        if (b.animindex < 4 - 1e-9) {
            if (b.wing_stop <= 0) b.animindex += 0.5;
            else b.wing_stop -= 1;
        } else {
            b.anim_vector = -1;
            b.animindex = 3;
        }
    } else if (b.animindex > 1e-9) {
        b.animindex -= 0.5;
    } else {
        b.anim_vector = 1;
        b.animindex = 0;
    }
    return b;
}

// Over a long flight every update follows the beat, a glide starts only at wing frame 2 with a
// length of 20, 40, 60 or 80, and a beat without a glide takes 16 frames. Glides started by hand
// on the forward and on the backward run hold the wings at frame 2 and at frame 0.
TEST(Birds, WingBeatAndGlides) {
    testing::CountrysideRide r;
    r.scroll(0);
    auto* b = r.make<obj_03_bird_in_sky>(-50, 0);
    b->x = 640;
    b->set_hspeed(0);
    int glides = 0, beats_of_16 = 0;
    long last_start = -1;
    for (long f = 0; f < 6000; ++f) {
        const Beat before{b->animindex, b->anim_vector, b->wing_stop};
        b->y = 150;  // kept in the sky, whatever its drift
        r.step();
        ASSERT_TRUE(testing::lives(r.g(), b->id()));
        const Beat want = next_beat(before);
        ASSERT_DOUBLE_EQ(b->animindex, want.animindex) << f;
        ASSERT_DOUBLE_EQ(b->anim_vector, want.anim_vector) << f;
        if (!feq(b->wing_stop, want.wing_stop)) {
            ASSERT_DOUBLE_EQ(b->animindex, 2) << f;
            ASSERT_TRUE(feq(b->wing_stop, 20) || feq(b->wing_stop, 40) || feq(b->wing_stop, 60) ||
                        feq(b->wing_stop, 80))
                << b->wing_stop;
            ++glides;
        }
        // A beat starts where the wings turn forward at frame 0.
        if (feq(b->animindex, 0) && feq(b->anim_vector, 1) && !feq(before.anim_vector, 1)) {
            if (last_start >= 0 && f - last_start == 16) ++beats_of_16;
            last_start = f;
        }
    }
    EXPECT_GT(glides, 5);
    EXPECT_GT(beats_of_16, 50);

    struct Case {
        double animindex, anim_vector;
        double held_at;
    };
    for (const Case c : {Case{2, 1, 2}, Case{2, -1, 0}}) {
        SCOPED_TRACE(c.anim_vector);
        b->animindex = c.animindex;
        b->anim_vector = c.anim_vector;
        b->wing_stop = 20;
        int held = 0;
        for (int f = 0; f < 60 && b->wing_stop > 0; ++f) {
            b->y = 150;
            r.step();
            if (feq(b->animindex, c.held_at) && feq(b->anim_vector, 1)) ++held;
        }
        EXPECT_GE(held, 20);  // a glide may be drawn again while the wings rest at frame 2
        EXPECT_DOUBLE_EQ(b->wing_stop, 0);
    }
}

// Each frame: the vertical speed is either kept or a new pick of -1 .. 1, the tilt is 3 degrees
// per px of it with the nose up while climbing (counterclockwise for a bird flying right), and
// it then eases toward level by 0.02 a frame (flying right) or 0.01 (flying left).
TEST(Birds, DriftTiltAndEasing) {
    testing::CountrysideRide r;
    r.scroll(0);
    const std::set<double> picks = {-1, -0.75, -0.5, 0, 0.5, 0.75, 1};
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        obj_03_bird_in_sky* b = nullptr;
        while (!b) {
            auto* n = r.make<obj_03_bird_in_sky>(-50, 0);
            if (n->flies_right() == right) b = n;
            else r.g().destroy(n);
        }
        b->set_hspeed(0);
        b->x = 640;
        const double ease = right ? 0.02 : 0.01;
        int picked = 0;
        for (int f = 0; f < 3000; ++f) {
            b->y = 150;
            const double v0 = b->vspeed();
            r.step();
            // The tilt tells the speed the frame started from, before it eased.
            const double v = (right ? -1 : 1) * b->image_angle / 3;
            if (!feq(v, v0)) {
                ASSERT_TRUE(picks.count(v)) << v;
                ++picked;
            }
            const double eased = std::fabs(v) <= ease + 1e-9 ? 0 : v - (v > 0 ? ease : -ease);
            ASSERT_NEAR(b->vspeed(), eased, 1e-9) << f;
        }
        EXPECT_GT(picked, 40);
    }
}

// A bird goes in the update that finds it at or past one of its bounds, and not before.
TEST(Birds, LeavesAtTheBounds) {
    struct Case {
        double x, y;
        bool gone;
    };
    const Case cases[] = {
        {-60, 150, true},  {-59.9, 150, false}, {1500, 150, true}, {1499.9, 150, false},
        {640, -50, true},  {640, -49.9, false}, {640, 800, true},  {640, 799.9, false},
    };
    testing::CountrysideRide r;
    r.scroll(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.x) + ", " + ::testing::PrintToString(c.y));
        auto* b = r.make<obj_03_bird_in_sky>(-50, 0);
        b->x = c.x;
        b->y = c.y;
        const engine::InstanceId id = b->id();
        r.step();
        EXPECT_EQ(!testing::lives(r.g(), id), c.gone);
        if (testing::lives(r.g(), id)) r.g().destroy(b);
    }
    // A small bird flying right against a fast scroll is carried back out at the left.
    obj_03_bird_in_sky* small = nullptr;
    while (!small) {
        auto* n = r.make<obj_03_bird_in_sky>(-50, 0);
        if (n->flies_right() && feq(n->size(), 0.1)) small = n;
        else r.g().destroy(n);
    }
    const engine::InstanceId small_id = small->id();
    r.scroll(36);  // 3 px a frame at its distance, against its own 1 px
    r.step(5);
    EXPECT_FALSE(testing::lives(r.g(), small_id));
}

}  // namespace
}  // namespace pibbleton

// The monkey and its soap bubbles through their real code: the scratch and the blowing as
// counter sequences (the values the sound director waits for, each held on exactly one frame,
// the frames bubbles are blown on, the frame it stands again); where its bubbles start and how
// they fly off; a bubble's life (its burst frame, its removal with the burst's sound or
// silently), the pop of a finger held on it and the one in four that escapes; and a bubble that
// goes while its offer is pending does not keep the arbiter from the animal behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/sdl_renderer.hpp"
#include "../sound/director_animals_fixture.hpp"
#include "passenger_rig.hpp"
#include "png_shot.hpp"
#include "passengers/obj_03_monkey.hpp"
#include "passengers/obj_03_soapbubble.hpp"

namespace pibbleton {
namespace {
using M = obj_03_monkey;
using B = obj_03_soapbubble;
constexpr double kSx = testing::Stop::kStationX;

double bubble_sound(testing::Stop& s) { return s.snd()(SoundRow::snd_soapbubble, OneShotCell::snd_request); }

// Frame 0 is the frame of the idle roll (scratching) or the one in which the trick tap is taken
// up (blowing); both already end at 0.125. 88 frames in the pose, up to 11.0; standing at 0
// with the roll on in frame 88.
TEST(MonkeyBubbles, ScratchingAndBlowingAsCounterSequences) {
    struct Wait {
        double value;
        long frame;
    };
    struct Case {
        const char* name;
        bool by_roll;       // scratching, started by the idle roll; else a trick tap taken up
        double from_pose;   // the pose the tap finds it in
        double scroll;      // the world's scroll meanwhile
        double pose;
        std::vector<Wait> waits;
        long blow_from, blow_to;  // the frames bubbles are blown on (0, -1: none)
    };
    const Case cases[] = {
        {"scratching", true, pose_stay, 0, pose_idle_extra, {{4, 31}, {6, 47}, {8, 63}}, 0, -1},
        {"blowing, from standing", false, pose_stay, 0, pose_trick, {{5, 39}}, 39, 62},
        {"blowing, from walking, the ground moving", false, pose_walk, 3, pose_trick, {{5, 39}}, 39, 62},
        {"blowing, taken out of a scratch", false, pose_idle_extra, 0, pose_trick, {{5, 39}}, 39, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        auto* m = s.animal<M>(kSx + 300);
        if (c.by_roll) {
            m->random_true = 1;
            for (int i = 0; i < 40000 && m->pose != pose_idle_extra; ++i) {
                ASSERT_TRUE(s.t.step());
                m->x = kSx + 300;  // walking about, but always well inside the platform
            }
            ASSERT_EQ(m->pose, pose_idle_extra) << "no roll of 250 came";
            EXPECT_EQ(m->y, M::kGround);
            EXPECT_EQ(m->vspeed(), 0);
        } else {
            m->pose = c.from_pose;
            if (c.from_pose == pose_idle_extra) m->animindex = 3.5;
            s.ev().set(EventRow::train, TrainCell::scroll_speed, c.scroll);
            s.offer(*m, touch_trick);
            ASSERT_TRUE(s.t.step());
        }
        std::vector<double> counter{m->animindex}, pose{m->pose}, x{m->x};
        std::vector<int> blown{s.game().count<B>()};
        std::set<engine::InstanceId> seen;
        s.game().each<B>([&](const B& b) { seen.insert(b.id()); });
        EXPECT_EQ(m->random_true, 0);
        while (pose.size() < 100) {
            ASSERT_TRUE(s.t.step());
            counter.push_back(m->animindex);
            pose.push_back(m->pose);
            x.push_back(m->x);
            int fresh = 0;
            s.game().each<B>([&](const B& b) { fresh += seen.insert(b.id()).second; });
            blown.push_back(fresh);
        }
        for (long f = 0; f < 88; ++f) {
            ASSERT_EQ(pose[f], c.pose) << f;
            EXPECT_EQ(counter[f], 0.125 * static_cast<double>(f + 1)) << f;  // exact in eighths
            if (f > 0) {
                EXPECT_DOUBLE_EQ(x[f] - x[f - 1], -c.scroll / 2) << f;  // in place, with the ground
            }
        }
        EXPECT_EQ(pose[88], pose_stay);
        EXPECT_EQ(counter[88], 0);
        EXPECT_EQ(counter[89], 0.07);  // the standing animation again
        EXPECT_EQ(m->random_true, 1);
        // The director's values: each on its one frame of the pose.
        for (const Wait& w : c.waits) {
            std::vector<long> held;
            for (long f = 0; f < 100; ++f)
                if (pose[f] == c.pose && engine::feq(counter[f], w.value)) held.push_back(f);
            EXPECT_EQ(held, std::vector<long>{w.frame}) << w.value;
        }
        // One to five bubbles on each blowing frame, none on any other.
        int all = 0;
        for (long f = 0; f < 100; ++f) {
            const bool blows = f >= c.blow_from && f <= c.blow_to;
            if (blows) {
                EXPECT_TRUE(blown[f] >= 1 && blown[f] <= 5) << f << ": " << blown[f];
            } else {
                EXPECT_EQ(blown[f], 0) << f;
            }
            all += blown[f];
        }
        if (c.blow_to >= 0) {
            EXPECT_TRUE(all >= 24 && all <= 120) << all;
        }
    }
}

// Facing left the bubbles leave the mouth at (x - 70, y - 107) at 150 .. 200 degrees, facing
// right at (x + 70, y - 107) at -20 .. 30; whole degrees, 1.25 .. 5.25 px a frame; each starts
// as a small floating bubble of its own size, depth, growth limit and life.
TEST(MonkeyBubbles, BlownFromTheMouthTheWayItFaces) {
    std::set<double> depths;
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing > 0 ? "facing left" : "facing right");
        testing::Stop s;
        auto* m = s.animal<M>(kSx + 300);
        m->xscale = facing;
        s.offer(*m, touch_trick);
        std::set<engine::InstanceId> seen;
        int checked = 0;
        for (int f = 0; f < 88; ++f) {
            ASSERT_TRUE(s.t.step());
            s.game().each<B>([&](const B& b) {
                if (!seen.insert(b.id()).second) return;
                ++checked;
                EXPECT_EQ(b.x, m->x - facing * M::kMouthX);
                EXPECT_EQ(b.y, m->y + M::kMouthY);
                double dir = b.direction();
                if (facing < 0 && dir > 180) dir -= 360;
                EXPECT_EQ(dir, std::round(dir));
                EXPECT_GE(dir, facing > 0 ? M::kLeftFrom : M::kRightFrom);
                EXPECT_LE(dir, facing > 0 ? M::kLeftTo : M::kRightTo);
                EXPECT_GE(b.speed(), M::kSpeedFrom - 1e-9);
                EXPECT_LT(b.speed(), M::kSpeedTo);
                EXPECT_NEAR(b.hspeed(), b.speed() * std::cos(dir * M_PI / 180), 1e-9);
                EXPECT_NEAR(b.vspeed(), -b.speed() * std::sin(dir * M_PI / 180), 1e-9);
                // The start state.
                EXPECT_EQ(b.image_xscale, b.image_yscale);
                EXPECT_TRUE(b.image_xscale >= 0.09 && b.image_xscale < 0.15) << b.image_xscale;
                EXPECT_TRUE(b.depth == 150 || b.depth == 400) << b.depth;
                depths.insert(b.depth);
                EXPECT_TRUE(b.soapbubble_maxscale >= 0.08 && b.soapbubble_maxscale < 0.8);
                EXPECT_EQ(b.soapbubble_time, std::round(b.soapbubble_time));
                EXPECT_TRUE(b.soapbubble_time >= 120 && b.soapbubble_time <= 1200);
                EXPECT_EQ(b.soapbubble_dead, B::kFloating);
                EXPECT_EQ(b.soapbubble_ampl, 250);
                EXPECT_EQ(b.image_index, 0);
                EXPECT_EQ(b.image_angle, 0);
            });
        }
        EXPECT_GE(checked, 24);
    }
    EXPECT_EQ(depths.size(), 2u);  // in front of the scene and on the platform's layer
}

// A bubble left to itself: the frame its burst shows (0: none), the frame it goes, and whether
// with the burst's sound. Its size is held (its growth limit lies below it, the wobble run out),
// so that where the platform begins for it is fixed: 550 - 80 x 0.1 = 542, from station_x - 28
// to station_x + 748.
TEST(MonkeyBubbles, ABubblesLifeLeftToItself) {
    struct Case {
        const char* name;
        double x, y, hspeed, vspeed, time;
        long burst_at, gone_at;
        bool sound;
    };
    const Case cases[] = {
        {"a life of 120 in the air", 600, 200, 0, 0, 120, 121, 122, true},
        {"down on the platform", 600, 545, 0, 0, 600, 1, 2, true},
        {"on the platform as its life runs out: no burst frame", 600, 545, 0, 0, 0, 0, 1, true},
        {"coming down onto the platform's left end", kSx - 26, 530.5, 0, 1, 600, 13, 14, true},
        {"beyond the platform's right end, below its level", kSx + 753, 702.5, 0, 5, 600, 0, 21, false},
        {"beyond the platform's left end, below its level", kSx - 33, 702.5, 0, 5, 600, 0, 21, false},
        {"off the left edge", -77.5, 300, -1, 0, 600, 0, 4, false},
        {"off the top", 600, -75, 0, -2, 600, 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        auto* b = s.game().create<B>(c.x, c.y);
        b->image_xscale = b->image_yscale = 0.1;
        b->soapbubble_maxscale = 0.05;
        b->soapbubble_ampl = 0;
        b->soapbubble_time = c.time;
        b->set_hspeed(c.hspeed);
        b->set_vspeed(c.vspeed);
        const engine::InstanceId id = b->id();
        long burst_at = 0, gone_at = 0;
        for (long n = 1; n <= 200 && !gone_at; ++n) {
            ASSERT_TRUE(s.t.step());
            if (!testing::lives(s.game(), id)) {
                gone_at = n;
                EXPECT_EQ(bubble_sound(s), c.sound ? 1 : 0);
                break;
            }
            EXPECT_EQ(bubble_sound(s), 0) << n;
            if (b->image_index == 1 && !burst_at) {
                burst_at = n;
                EXPECT_EQ(b->soapbubble_dead, 2);
                EXPECT_DOUBLE_EQ(b->image_xscale, 0.6);  // grown by half at the burst
                EXPECT_EQ(b->image_angle, std::round(b->image_angle));
                EXPECT_TRUE(b->image_angle >= 0 && b->image_angle <= 359);
            } else if (!burst_at) {
                EXPECT_EQ(b->image_xscale, 0.1) << n;  // never grows past its limit
            }
        }
        EXPECT_EQ(burst_at, c.burst_at);
        EXPECT_EQ(gone_at, c.gone_at);
    }
}

// Growth to its limit, 0.002 a frame; the wobble pulses the two scales out of step and runs its
// phase down by 0.2 a frame; the burst stops it.
TEST(MonkeyBubbles, GrowthAndWobble) {
    testing::Stop s;
    auto* b = s.game().create<B>(600, 200);
    b->image_xscale = b->image_yscale = 0.1;
    b->soapbubble_maxscale = 0.2;
    b->soapbubble_ampl = 0;
    b->set_speed(0);
    for (int n = 0; n < 80; ++n) s.t.step();
    EXPECT_NEAR(b->image_xscale, 0.2, 1e-9);  // 50 frames of growth, then none
    EXPECT_NEAR(b->image_yscale, 0.2, 1e-9);
    auto* w = s.game().create<B>(600, 200);
    w->image_xscale = w->image_yscale = 0.3;
    w->soapbubble_maxscale = 0.1;
    w->set_speed(0);
    double ampl = 250, xs = 0.3, ys = 0.3, apart = 0;
    for (int n = 0; n < 40; ++n) {
        s.t.step();
        xs += xs * std::sin(ampl) / 100;
        ys += ys * std::cos(ampl) / 100;
        ampl -= 0.2;
        ASSERT_NEAR(w->image_xscale, xs, 1e-9) << n;
        ASSERT_NEAR(w->image_yscale, ys, 1e-9) << n;
        ASSERT_NEAR(w->soapbubble_ampl, ampl, 1e-9) << n;
        apart = std::max(apart, std::fabs(xs - ys));
    }
    EXPECT_GT(apart, 0.01);  // out of step
}

// A finger held on a floating bubble offers its pop with the bubble's depth in every frame of the
// hold; in the next frame three pops in four burst it (the burst shows in that frame, it goes
// with its sound in the next), one in four sends it back off at twice its speed, halved above 4,
// unpoppable until it settles, 1 in 11 a frame.
TEST(MonkeyBubbles, AFingerHeldOnABubblePopsItOrItEscapes) {
    testing::Stop s;
    int escapes = 0, bursts = 0;
    const int kPops = 400;
    struct Speeds {
        double h, v, h_after, v_after;
    };
    const Speeds speeds[] = {{1.5, -2.5, -3, 2.5}, {3, 1, -3, -2}};
    for (int i = 0; i < kPops; ++i) {
        const Speeds& sp = speeds[i % 2];
        auto* b = s.game().create<B>(600, 300);
        b->image_xscale = b->image_yscale = 0.15;
        b->soapbubble_maxscale = 0.1;
        b->soapbubble_time = 1000;
        b->set_hspeed(sp.h);
        b->set_vspeed(sp.v);
        const engine::InstanceId id = b->id();
        s.t.press(600, 300);
        ASSERT_TRUE(s.t.step());  // the offer
        ASSERT_EQ(s.arbiter().touch_id, id);
        ASSERT_EQ(s.arbiter().touch_event, B::touch_pop);
        ASSERT_EQ(s.arbiter().touch_depth, b->depth);
        b->x = 600;
        b->y = 300;  // the finger stays on it
        s.snd().set(SoundRow::snd_soapbubble, OneShotCell::snd_request, 0);
        ASSERT_TRUE(s.t.step());  // taken up
        if (b->soapbubble_dead != 2) {
            ++escapes;
            EXPECT_NEAR(b->hspeed(), sp.h_after, 0.05);
            EXPECT_NEAR(b->vspeed(), sp.v_after, 0.05);
            // Escaping, out of the finger's reach; or settled at once (1 in 11), under the
            // finger still, and offering again.
            if (b->soapbubble_dead == B::kEscaping) {
                EXPECT_FALSE(s.arbiter().held());
            } else {
                EXPECT_EQ(b->soapbubble_dead, B::kFloating);
                EXPECT_EQ(s.arbiter().touch_id, id);
                s.arbiter().free();
            }
            s.game().destroy(b);
        } else {
            EXPECT_FALSE(s.arbiter().held());
            ++bursts;
            EXPECT_EQ(b->soapbubble_dead, 2);
            EXPECT_EQ(b->image_index, 1);
            ASSERT_TRUE(s.t.step());
            EXPECT_FALSE(testing::lives(s.game(), id));
            EXPECT_EQ(bubble_sound(s), 1);
        }
        s.t.release();
        ASSERT_TRUE(s.t.step());
    }
    EXPECT_EQ(escapes + bursts, kPops);
    EXPECT_NEAR(escapes / static_cast<double>(kPops), 0.25, 0.05);

    // An escaping bubble under a held finger makes no offer until it settles; it offers in the
    // very frame it does.
    long frames = 0;
    const int kEscapes = 300;
    s.t.press(600, 300);
    for (int i = 0; i < kEscapes; ++i) {
        auto* b = s.game().create<B>(600, 300);
        b->soapbubble_maxscale = 0.05;
        b->soapbubble_time = 1000;
        b->soapbubble_dead = B::kEscaping;
        b->set_speed(0);
        for (int n = 1; n < 500; ++n) {
            b->x = 600;
            b->y = 300;
            ASSERT_TRUE(s.t.step());
            if (b->soapbubble_dead == B::kEscaping) {
                ASSERT_FALSE(s.arbiter().held());
                continue;
            }
            ASSERT_EQ(b->soapbubble_dead, B::kFloating);
            EXPECT_EQ(s.arbiter().touch_id, b->id());
            frames += n;
            break;
        }
        s.game().destroy(b);
        s.arbiter().free();
    }
    EXPECT_NEAR(frames / static_cast<double>(kEscapes), 11, 1.5);  // 1 in 11 a frame
    s.t.release();
    ASSERT_TRUE(s.t.step());

    // A finger that came down elsewhere and slid onto it offers too; one lifted does not; of two
    // bubbles under the finger the one in front takes the pop.
    auto* back = s.game().create<B>(600, 300);
    auto* front = s.game().create<B>(600, 300);
    for (B* b : {back, front}) {
        b->image_xscale = b->image_yscale = 0.15;
        b->soapbubble_maxscale = 0.1;
        b->soapbubble_time = 1000;
        b->set_speed(0);
    }
    back->depth = 400;
    front->depth = 150;
    s.t.press(100, 100);
    ASSERT_TRUE(s.t.step());
    EXPECT_FALSE(s.arbiter().held());
    s.t.move(605, 295);
    ASSERT_TRUE(s.t.step());
    EXPECT_EQ(s.arbiter().touch_id, front->id());
    s.arbiter().free();
    s.t.release();
    ASSERT_TRUE(s.t.step());
    EXPECT_FALSE(s.arbiter().held());
}

// A bubble that offers its pop and is removed by the top edge in that same update never takes
// it up; the next press on the monkey below goes to the monkey, though the bubble's depth lay in
// front of it.
TEST(MonkeyBubbles, ABubbleGoneBeforeItsPopDoesNotHoldTheArbiter) {
    testing::Stop s;
    auto* m = s.animal<M>(kSx + 300);
    auto* b = s.game().create<B>(kSx + 300, -80);
    b->image_xscale = b->image_yscale = 1;  // big enough to reach the finger at the top
    b->soapbubble_maxscale = 0.5;
    b->soapbubble_ampl = 0;
    b->depth = 150;
    b->set_speed(0);
    const engine::InstanceId id = b->id();
    s.t.press(kSx + 300, 0);
    ASSERT_TRUE(s.t.step());
    EXPECT_FALSE(testing::lives(s.game(), id));
    ASSERT_EQ(s.arbiter().touch_id, id);  // its offer stands, with nobody to take it up
    s.t.release();
    ASSERT_TRUE(s.t.step());
    s.tap(m->x, m->y - 60);
    EXPECT_EQ(s.arbiter().touch_id, m->id());
    EXPECT_EQ(bubble_sound(s), 0);  // gone at the edge: silently
}

// With the sound director in the room: a whole scratch makes three scratching sounds, a whole
// trick one blowing sound on the monkey's emitter, and the bubbles' bursts their sound without
// a place in space; a bubble that leaves the screen makes none.
TEST(MonkeyBubbles, TheDirectorHearsThreeScratchesOneBlowAndTheBursts) {
    testing::Stop s;
    auto* m = s.animal<M>(kSx + 300);
    m->pose = pose_idle_extra;  // as the roll of 250 leaves it
    int scratches = 0, blows = 0, bursts = 0;
    for (int f = 0; f < 100; ++f) {
        ASSERT_TRUE(s.t.step());
        scratches += static_cast<int>(testing::heard(s.game(), 64).size());
    }
    EXPECT_EQ(scratches, 3);
    m->xscale = -1;
    s.offer(*m, touch_trick);
    std::set<engine::InstanceId> seen;
    int popped = 0;  // bubbles that went with their burst frame shown
    std::set<engine::InstanceId> burst_shown;
    for (int f = 0; f < 1400; ++f) {
        ASSERT_TRUE(s.t.step());
        blows += static_cast<int>(testing::heard(s.game(), 63).size());
        for (const testing::Heard& h : testing::heard(s.game(), 62)) {
            EXPECT_FALSE(h.placed);
            ++bursts;
        }
        for (auto it = burst_shown.begin(); it != burst_shown.end();)
            it = testing::lives(s.game(), *it) ? std::next(it) : (++popped, burst_shown.erase(it));
        s.game().each<B>([&](const B& b) {
            seen.insert(b.id());
            if (b.image_index == 1) burst_shown.insert(b.id());
        });
    }
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(s.game().count<B>(), 0);  // every bubble has gone, at the latest by its life's end
    EXPECT_GE(seen.size(), 24u);
    EXPECT_GT(popped, 0);
    EXPECT_GE(bursts, 1);
}

// A picture of the station with the monkey blowing bubbles, through SDL's software renderer and
// the written file (set PIBBLETON_SHOTS_DIR to keep it). The bubbles are told by what they
// change: the next frame, the same but for the bubbles hidden (the monkey draws the same frame
// of its strip in both, and the bubbles are held still).
TEST(MonkeyBubbles, AScreenshotOfTheStationWithTheMonkeysBubbles) {
    testing::Stop s;
    auto* m = s.animal<M>(kSx + 250);
    m->xscale = -1;  // blowing towards the wagons
    s.offer(*m, touch_trick);
    s.t.step(65);  // the last bubbles came in frame 62; the counter is at 8.125
    ASSERT_EQ(m->animindex, 8.125);
    std::vector<B*> bubbles;
    s.game().each<B>([&](B& b) {
        b.set_speed(0);
        bubbles.push_back(&b);
    });
    ASSERT_GE(bubbles.size(), 24u);
    testing::TempDir d;
    auto shoot = [&](const std::string& name) {
        std::string error;
        std::unique_ptr<engine::SdlRenderer> r = engine::SdlRenderer::offscreen(1280, 720, s.game().assets(), error);
        EXPECT_TRUE(r) << error;
        if (!r) return std::unique_ptr<testing::PngShot>();
        s.game().set_renderer(r.get());
        s.t.step();
        s.game().set_renderer(s.game().default_renderer());
        EXPECT_TRUE(r->write_png(d.file(name + ".png")));
        if (const char* keep = std::getenv("PIBBLETON_SHOTS_DIR")) {
            EXPECT_TRUE(r->write_png((std::filesystem::path(keep) / (name + ".png")).string()));
        }
        return std::make_unique<testing::PngShot>(d.file(name + ".png"));
    };
    auto with = shoot("monkey_bubbles");
    for (B* b : bubbles) b->visible = false;
    auto without = shoot("monkey_bubbles_hidden");
    ASSERT_TRUE(with && with->loaded() && without && without->loaded());
    ASSERT_EQ(with->w(), 1280);
    ASSERT_EQ(with->h(), 720);
    auto inside = [&](int x, int y) {
        for (B* b : bubbles) {
            const double r = B::kRadius * std::max(b->image_xscale, b->image_yscale) + 2;
            if (std::hypot(x - b->x, y - b->y) <= r) return true;
        }
        return false;
    };
    long changed = 0, changed_outside = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const testing::Rgb a = with->at(x, y), b = without->at(x, y);
            const bool differs = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
            (inside(x, y) ? changed : changed_outside) += differs;
        }
    EXPECT_GT(changed, 50 * static_cast<long>(bubbles.size()));
    EXPECT_EQ(changed_outside, 0);
}

}  // namespace
}  // namespace pibbleton

// The skeletal passengers' tricks through the real code: the hippo's take-off with its frog,
// the frog's life on its own, the kangaroo's robot trick.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_frog.hpp"
#include "passengers/obj_03_hippo.hpp"
#include "passengers/obj_03_kangaroo.hpp"
#include "passengers/obj_03_robot.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "sound/obj_03_sounds.hpp"

namespace pibbleton {
namespace {

using P = SkeletalPassenger;
using Frog = obj_03_frog;

// The stop with the train room's sounds loaded, so that cues play and loops hold.
struct Loaded : testing::Stop {
    Loaded() {
        for (int i = 0; i < 600 && !game().audio().group_loaded(kTrainAudioGroup); ++i) t.step();
    }
};

template <class T>
T* make(testing::Stop& s, double x, double facing) {
    T* p = s.game().create<T>(x, 555);
    p->random_true = 0;
    p->image_xscale = facing;
    return p;
}
void offer(testing::Stop& s, const engine::Instance& p, double code) { whrite_touch(s.game(), p.depth, code, p.id()); }

// The take-off, frame by frame from the frame in which the tap is taken up: its sound at frame
// 8, the frog put on its head at frame 24 and carried to frame 56, where it leaps, and the end at
// frame 112. The frog sits toward the side the hippo faces.
TEST(HippoTakeOff, TheFrogRidesTheTakeOffAndLeapsAtFrame56) {
    for (const double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        Loaded s;
        auto* hippo = make<obj_03_hippo>(s, 500, facing);
        offer(s, *hippo, touch_trick);
        const double side = facing > 0 ? -1 : 1;  // the frog's x from the hippo's, by its side
        long trick_sound = -1, frog_made = -1, leap = -1, reset = -1;
        std::vector<double> frames;
        engine::InstanceId frog_id = 0;
        for (long n = 0; n < 200 && reset < 0; ++n) {
            ASSERT_TRUE(s.t.step());
            frames.push_back(hippo->image_index);
            if (s.t.plays(111) + s.t.plays(112) > 0) {
                EXPECT_EQ(trick_sound, -1) << "one take-off sound";
                trick_sound = n;
            }
            if (const Frog* f = s.game().first<Frog>(); f && frog_made < 0) {
                frog_made = n;
                frog_id = f->id();
                EXPECT_EQ(f->x, 500 + side * 27);
                EXPECT_EQ(f->y, 555 - 201);
                EXPECT_EQ(f->image_xscale, facing);
                EXPECT_EQ(f->frog_pose, Frog::frog_on_hippo);
                EXPECT_EQ(f->depth, 440);
                EXPECT_EQ(hippo->hippo_frog_create, 0);
            }
            if (s.t.plays(105) > 0) {
                leap = n;
                const Frog* f = s.game().first<Frog>();
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->frog_pose, Frog::frog_hop);
                // It leapt in this frame's update from its last place on the head (x offset 9,
                // 206 above); its first hop step has already begun to pull it down, and the
                // engine has moved it once.
                EXPECT_EQ(f->x, 500 + side * 9);
                EXPECT_EQ(f->vspeed(), -7.75);
                EXPECT_EQ(f->y, 555 - 206 - 7.75);
                EXPECT_EQ(f->image_yscale, 1);
            }
            if (hippo->pose == P::pose_reset) reset = n;
        }
        ASSERT_GE(trick_sound, 0);
        ASSERT_GE(frog_made, 0);
        ASSERT_GE(leap, 0);
        ASSERT_GE(reset, 0);
        EXPECT_EQ(engine::round_even(frames[trick_sound]), 8);
        EXPECT_EQ(engine::round_even(frames[frog_made]), 24);
        EXPECT_EQ(engine::round_even(frames[leap - 1]), 56);  // the frog reads the hippo's last frame
        EXPECT_EQ(engine::round_even(frames[reset]), 112);
        EXPECT_EQ(hippo->hippo_frog_create, 1);
        EXPECT_EQ(s.game().count<Frog>(), 1);  // one frog a take-off
        ASSERT_TRUE(s.t.step());
        EXPECT_EQ(hippo->pose, pose_stay);
        EXPECT_TRUE(testing::lives(s.game(), frog_id));
    }
}

TEST(HippoTakeOff, NoFrogWhileTwentyLiveButTheTrickRunsToItsEnd) {
    Loaded s;
    for (int i = 0; i < 20; ++i) {
        Frog* f = s.game().create<Frog>(300 + i * 20, 553);
        f->frog_pose = Frog::frog_sit;
    }
    auto* hippo = make<obj_03_hippo>(s, 500, 1);
    offer(s, *hippo, touch_trick);
    int n = 0;
    while (hippo->pose != P::pose_reset && n++ < 200) ASSERT_TRUE(s.t.step());
    EXPECT_LT(n, 200);
    EXPECT_EQ(s.game().count<Frog>(), 20);
    EXPECT_EQ(hippo->hippo_frog_create, 1);
}

// A frog's hop on the platform: the counter runs 0, 0.25 ... 8.75 (slower in the air from 4.5 on),
// the frog moves 3 px a frame while the counter is 1 .. 8, lands with its platform sound when the
// counter passes 8.5, and the counter starts again from 0.
TEST(Frog, HopsAcrossThePlatformInHopsOf87Pixels) {
    Loaded s;
    // A hop may end in a sit at its start (a chance of 1 in 4 in each of its first frames):
    // frogs are set down until one hops through.
    Frog* f = nullptr;
    std::vector<double> counters;
    std::vector<double> xs;
    long landings = 0;
    for (int trial = 0; trial < 20 && counters.size() < 36; ++trial) {
        if (f) s.game().destroy(f);
        f = s.game().create<Frog>(600, 553);
        f->frog_pose = Frog::frog_hop;
        f->image_xscale = 1;
        f->image_yscale = 1;
        counters.clear();
        xs.clear();
        landings = 0;
        for (int n = 0; n < 36; ++n) {
            ASSERT_TRUE(s.t.step());
            if (f->frog_pose != Frog::frog_hop) break;
            counters.push_back(f->frog_animindex);
            xs.push_back(f->x);
            landings += static_cast<long>(s.t.plays(108) + s.t.plays(109));
        }
    }
    ASSERT_EQ(counters.size(), 36u);
    EXPECT_EQ(counters.front(), 0.25);
    EXPECT_EQ(counters[34], 8.75);
    EXPECT_EQ(counters[35], 0);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(xs[35], 600 - 87);
    EXPECT_EQ(f->y, 553);
}

// A hop that ends near an end of the platform turns the frog round in each frame in which its
// counter rounds to 0 (0, 0.25 and 0.5, a half going to the even 0): three turns if it hops on,
// one if it sits at the first of those frames, two at the second, three at the third.
TEST(Frog, AHopEndingNearThePlatformsEndTurnsItRound) {
    Loaded s;
    int sat_at[3] = {0, 0, 0}, hopped = 0;
    for (int trial = 0; trial < 60; ++trial) {
        Frog* f = s.game().create<Frog>(210, 553);  // station_x + 10
        f->frog_pose = Frog::frog_hop;
        f->frog_animindex = 8.75;
        f->image_yscale = 1;
        for (int n = 0; n < 3 && f->frog_pose == Frog::frog_hop; ++n) ASSERT_TRUE(s.t.step());
        const bool turned = f->image_xscale == -1;
        if (f->frog_pose == Frog::frog_hop) {
            ++hopped;
            EXPECT_TRUE(turned);
        } else {
            const int at = static_cast<int>(f->frog_animindex * 4);  // 0, 1 or 2
            ASSERT_GE(at, 0);
            ASSERT_LE(at, 2);
            ++sat_at[at];
            EXPECT_EQ(turned, at != 1) << f->frog_animindex;
        }
        s.game().destroy(f);
        s.t.step();
    }
    EXPECT_GT(hopped, 0);
    for (int k : sat_at) EXPECT_GT(k, 0);
}

// Sitting, tapping and blinking.
TEST(Frog, ASittingFrogHopsOnAtATapAndCroaks) {
    const struct {
        double yscale, after;  // its height before the tap and after it
    } cases[] = {{1, 0.5}, {0.8, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yscale);
        Loaded s;
        Frog* f = s.game().create<Frog>(600, 553);
        f->frog_pose = Frog::frog_sit;
        f->frog_animindex = 3;
        f->image_yscale = c.yscale;
        s.tap(600, 540);
        ASSERT_EQ(s.arbiter().touch_id, f->id());
        ASSERT_EQ(s.arbiter().touch_event, Frog::touch_hop);
        const double before = f->image_yscale;
        ASSERT_TRUE(s.t.step());
        EXPECT_EQ(f->frog_pose, Frog::frog_hop);
        EXPECT_EQ(s.t.plays(106) + s.t.plays(107), 1u);
        EXPECT_EQ(f->vspeed(), 0);          // it hops on from where it sits, sideways only
        EXPECT_EQ(f->frog_animindex, 3);    // its counter kept
        if (c.after == 0.5) {
            EXPECT_EQ(f->image_yscale, 0.5);  // squashed
        } else {
            EXPECT_NEAR(f->image_yscale, before + 0.025, 1e-9);  // still growing back
        }
    }
}

// The blink counts down only while it sits; a frog sitting for the first time waits 100 frames.
TEST(Frog, BlinksOnlyWhileItSits) {
    Loaded s;
    Frog* f = s.game().create<Frog>(600, 553);
    f->frog_pose = Frog::frog_hop;
    s.t.step(10);
    EXPECT_EQ(f->frog_eye_time, 100);
    f->frog_pose = Frog::frog_sit;
    s.t.step(10);
    if (f->frog_pose == Frog::frog_sit) {
        EXPECT_EQ(f->frog_eye_time, 90);
    }
}

// Where a hop ends decides what the frog does next.
TEST(Frog, TheGroundInFrontOfAPlatformAndABigStationEndAFrog) {
    const struct {
        const char* what;
        double pose;
        double x, y;
        bool big_station;
        bool goes;
    } cases[] = {
        {"on the ground in front of the platform", Frog::frog_hop, 400, 680, false, true},
        {"on the ground left of the platform", Frog::frog_hop, 120, 680, false, false},
        {"past a big station", Frog::frog_hop, 900, 553, true, true},
        {"sitting below the screen", Frog::frog_sit, 100, 745, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded s;
        if (c.big_station) s.game().create<obj_03_bigstation1_bg>(700, 630);
        Frog* f = s.game().create<Frog>(c.x, c.y);
        f->frog_pose = c.pose;
        f->image_yscale = 1;
        f->depth = 275;
        const engine::InstanceId id = f->id();
        s.t.step(2);
        EXPECT_EQ(testing::lives(s.game(), id), !c.goes);
    }
}

// A roadside frog without a station hops along the ground line and sits only in the frame its
// counter starts again.
TEST(Frog, ARoadsideFrogHopsAlongTheGroundAndSitsOnlyAsAHopBegins) {
    testing::Stop s(false);
    int sits = 0;
    for (int run = 0; run < 30; ++run) {
        Frog* f = s.game().create<Frog>(1350, 680);
        f->frog_pose = Frog::frog_hop;
        f->image_xscale = 1;
        f->image_yscale = 1;
        f->depth = 275;
        const engine::InstanceId id = f->id();
        for (int n = 0; n < 200 && f->frog_pose == Frog::frog_hop; ++n) {
            ASSERT_TRUE(s.t.step());
            ASSERT_TRUE(testing::lives(s.game(), id));
            EXPECT_EQ(f->y, 680);
        }
        if (f->frog_pose == Frog::frog_sit) {
            ++sits;
            EXPECT_EQ(f->frog_animindex, 0);
        }
        s.game().destroy(f);
        s.t.step();
    }
    EXPECT_GT(sits, 10);
}

// The kangaroo's trick: the two sounds at frame 80, and 30 frames later a robot 148 px to the
// side it faces, facing its way; one robot a trick.
TEST(KangarooTrick, MakesOneRobotBesideItFacingItsWay) {
    const struct {
        double x, facing, robot_x;
    } cases[] = {{900, -1, 1048}, {700, 1, 552}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        Loaded s;
        auto* k = make<obj_03_kangaroo>(s, c.x, c.facing);
        offer(s, *k, touch_trick);
        long sounds = -1, made = -1;
        for (long n = 0; n < 200 && made < 0; ++n) {
            ASSERT_TRUE(s.t.step());
            if (n == 0) {
                EXPECT_EQ(k->skeleton_animation_get(0), "anim_robot");
            }
            if (s.t.plays(141) > 0 && s.t.plays(144) > 0) sounds = n;
            if (s.game().count<obj_03_robot>() > 0) made = n;
        }
        ASSERT_GE(sounds, 0);
        ASSERT_GE(made, 0);
        EXPECT_EQ(made - sounds, 30);
        const obj_03_robot* r = s.game().first<obj_03_robot>();
        EXPECT_EQ(r->x, c.robot_x);
        EXPECT_EQ(r->y, 555);
        EXPECT_EQ(r->image_xscale, c.facing);
        EXPECT_EQ(k->pose, P::pose_reset);
        s.t.step(20);
        EXPECT_EQ(s.game().count<obj_03_robot>(), 1);
        EXPECT_EQ(k->pose, pose_stay);
    }
}

}  // namespace
}  // namespace pibbleton

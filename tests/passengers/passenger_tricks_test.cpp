// The tricks of the hedgehog, the elephant, the fox, the dog, the cat and the bear as counter
// sequences: the step, the top, the frame the trick ends, and the values the sound director waits for,
// each held on exactly one frame. Frame 0 is the frame in which the trick tap is taken up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/obj_03_monkey.hpp"
#include "passengers/twin_passenger.hpp"

namespace pibbleton {
namespace {

struct Wait {
    double value;
    long frame;  // the one frame of the trick on which the counter holds it
};

struct TrickCase {
    const char* name;
    SpeciesId species;
    double start_pose;  // the pose it is in when the tap is taken up
    double step, top;
    long ends;          // the first frame out of the trick (for the hedgehog: plus its ball time)
    double ends_in;     // the pose it goes on in
    std::vector<Wait> waits;
};

const TrickCase kTricks[] = {
    // Curling 47 frames to 5.875; lying its ball time; uncurling 47 frames; standing. The curl
    // sound waits for 3 while the ball has time left.
    {"hedgehog ball", hedgehog, pose_stay, 0.125, 5.875, 94, pose_stay, {{3, 23}}},
    // The trumpet strip 0.1 .. 7.0 for 70 frames; its sound at 1, the confetti at 3.
    {"elephant trumpet", elephant, pose_walk, 0.1, 7.0, 70, pose_stay, {{1, 9}, {3, 29}}},
    // Five passes to 7.95 of 54 frames each; the tune starts at 1.05, once a pass.
    {"fox dance", fox, pose_stay, 0.15, 7.95, 269, pose_stay, {{1.05, 6}, {1.05, 60}, {1.05, 114}, {1.05, 168}, {1.05, 222}}},
    // The bone to 29 over 232 frames, its sound at 8; then the second idle loop.
    {"dog bone", dog, pose_idle_extra, 0.125, 29, 232, pose_idle_extra, {{8, 63}}},
    // The washing to 50 over 400 frames, its sounds at 1.
    {"cat washing", cat, pose_stay, 0.125, 50, 400, pose_idle_extra, {{1, 7}}},
    // The flap to 39 over 312 frames, its sound at 0.25 (the bees' signal has its own test).
    {"bear flap", bear, pose_walk, 0.125, 39, 312, pose_stay, {{0.25, 1}}},
};

SpritePassenger* make(testing::Stop& s, SpeciesId id) {
    switch (id) {
        case elephant: return s.animal<obj_03_elephant>(600);
        case fox: return s.animal<obj_03_fox>(600);
        case dog: return s.animal<obj_03_dog>(600);
        case cat: return s.animal<obj_03_cat>(600);
        case bear: return s.animal<obj_03_bear>(600);
        case monkey: return s.animal<obj_03_monkey>(600);
        default: return s.animal<obj_03_hedgehog>(600);
    }
}

TEST(PassengerTricks, CounterSequences) {
    for (const TrickCase& c : kTricks) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        SpritePassenger* p = make(s, c.species);
        p->pose = c.start_pose;
        s.offer(*p, touch_trick);
        std::vector<double> counter, pose;
        double ball_time = 0;
        for (long f = 0; f < 1200; ++f) {
            ASSERT_TRUE(s.t.step());
            counter.push_back(p->animindex);
            pose.push_back(p->pose);
            if (f == 0 && c.species == hedgehog) ball_time = static_cast<obj_03_hedgehog*>(p)->hedgehog_ball_time;
            if (p->pose != p->species().life.trick_pose) break;
        }
        const long ends = c.ends + static_cast<long>(ball_time);
        ASSERT_EQ(static_cast<long>(counter.size()) - 1, ends);
        EXPECT_EQ(pose.back(), c.ends_in);
        EXPECT_EQ(counter.back(), 0);
        EXPECT_EQ(p->random_true, 1);  // the idle roll is on again
        // Advanced already in the frame the tap was taken up; each frame one step on, held at the
        // top, back to 0 (between the fox's passes), or, uncurling, one step back.
        EXPECT_EQ(counter[0], c.step);
        double top = 0;
        for (long f = 1; f < ends; ++f) {
            const double d = counter[f] - counter[f - 1];
            EXPECT_TRUE(std::fabs(d - c.step) < 1e-9 || counter[f] == 0 || d == 0 || std::fabs(d + c.step) < 1e-9)
                << "frame " << f << ": " << counter[f - 1] << " -> " << counter[f];
            top = std::max(top, counter[f]);
        }
        EXPECT_NEAR(top, c.top, 1e-9);
        // The values waited for, each on its frames only (while the ball has time left).
        const long watched = c.species == hedgehog ? 47 + static_cast<long>(ball_time) : ends;
        for (const Wait& w : c.waits) {
            std::vector<long> held;
            for (long f = 0; f < watched; ++f)
                if (engine::feq(counter[f], w.value)) held.push_back(f);
            long expected_count = 0;
            for (const Wait& o : c.waits) expected_count += o.value == w.value;
            EXPECT_EQ(static_cast<long>(held.size()), expected_count) << w.value;
            EXPECT_NE(std::find(held.begin(), held.end(), w.frame), held.end()) << w.value << " at " << w.frame;
        }
    }
}

// A press on the waiting animal offers the trick one time in four (hedgehog), three or two
// (monkey, also while it scratches), and boarding otherwise; during a trick a press offers
// boarding only.
TEST(PassengerTricks, ThePressOffersTheTrickByChanceAndBoardingDuringIt) {
    struct Case {
        SpeciesId species;
        double pose;
        double chance;  // the share of trick offers
    };
    const Case cases[] = {{hedgehog, pose_stay, 0.25}, {elephant, pose_walk, 1.0 / 3}, {fox, pose_stay, 1.0 / 3},
                          {dog, pose_idle_extra, 1.0 / 3}, {elephant, obj_03_elephant::pose_trick, 0},
                          {fox, pose_trick, 0}, {cat, pose_trick, 0},
                          {bear, pose_walk, 1.0 / 3}, {bear, pose_trick, 0},
                          {monkey, pose_stay, 0.5}, {monkey, pose_idle_extra, 0.5}, {monkey, pose_trick, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.species << " in pose " << c.pose);
        testing::Stop s;
        SpritePassenger* p = make(s, c.species);
        int tricks = 0, boards = 0;
        for (int i = 0; i < 600; ++i) {
            p->x = 600;
            p->pose = c.pose;
            p->animindex = 0;
            p->y = 555;
            // The bear's swarm comes over from the left edge, and a bee would take the press.
            s.game().each<obj_03_bee>([&](obj_03_bee& b) { s.game().destroy(&b); });
            s.tap(600, 540);  // on every species' body
            if (s.arbiter().touch_id == p->id()) {
                tricks += s.arbiter().touch_event == touch_trick;
                boards += s.arbiter().touch_event == touch_board;
            }
            s.arbiter().free();
            s.t.step();
        }
        EXPECT_EQ(tricks + boards, 600);
        EXPECT_NEAR(tricks / 600.0, c.chance, 0.06);
    }
}

// The ball: kicked at rest it leaves the ground 3 .. 5 px a frame sideways and 6 .. 8 up, bounces
// twice at a sixth of its landing speed, the bounce sound waiting for y 515 with one bounce
// left; a kick adds 100 frames below 300; a wall sends it back at 80 % from 5 px inside.
TEST(PassengerTricks, TheKickedBallFliesBouncesTwiceAndKeepsToThePlatform) {
    testing::Stop s;
    auto* h = s.animal<obj_03_hedgehog>(600);
    h->pose = obj_03_hedgehog::pose_trick;
    h->animindex = 5.875;
    h->y = 515;
    h->hedgehog_ball_time = 251;
    s.tap(600, 515);  // lying upright, it uses up one more frame of its time
    EXPECT_EQ(s.arbiter().touch_event, obj_03_hedgehog::touch_ball_kick);
    EXPECT_EQ(h->hedgehog_ball_time, 250);
    s.t.step();
    EXPECT_EQ(h->hedgehog_ball_time, 350);
    EXPECT_EQ(h->hedgehog_ball_spring, 2);
    const double h0 = std::fabs(h->hspeed());
    EXPECT_TRUE(h0 > 2.9 && h0 < 5.1) << h0;
    const double v0 = h->vspeed();
    EXPECT_TRUE(v0 >= -8 + 0.35 - 1e-9 && v0 <= -6 + 0.35 + 1e-9) << v0;  // gravity added at once
    EXPECT_EQ(h->y, 510);
    std::vector<double> bounces;
    int at_515_with_one = 0;
    for (int f = 0; f < 200; ++f) {
        const double before = h->vspeed();
        s.t.step();
        if (h->y == 515 && h->vspeed() < 0) bounces.push_back(-h->vspeed() / before);
        if (h->y == 515 && h->hedgehog_ball_spring == 1) ++at_515_with_one;
    }
    ASSERT_EQ(bounces.size(), 2u);
    for (double b : bounces) EXPECT_NEAR(b, 1.0 / 6, 1e-9);
    EXPECT_EQ(h->hedgehog_ball_spring, 0);
    EXPECT_GE(at_515_with_one, 1);
    // A kick at 300 or more leaves the time as it is.
    h->hedgehog_ball_time = 300;
    s.tap(h->x, h->y);
    s.t.step();
    EXPECT_EQ(h->hedgehog_ball_time, 300);
    // The left wall: at station_x + 50 or less it comes back from station_x + 55 at 80 %.
    h->x = testing::Stop::kStationX + 52;
    h->y = 515;
    h->set_vspeed(0);
    h->set_hspeed(-4);
    s.t.step();
    EXPECT_EQ(h->x, testing::Stop::kStationX + 55);
    EXPECT_NEAR(h->hspeed(), (4 - 0.012) * 0.8, 1e-9);
}

TEST(PassengerTricks, ABallAtRestTiltedRollsBackUprightThenUncurls) {
    testing::Stop s;
    auto* h = s.animal<obj_03_hedgehog>(600);
    h->pose = obj_03_hedgehog::pose_trick;
    h->animindex = 5.875;
    h->y = 515;
    h->hedgehog_ball_time = 200;
    h->hedgehog_ball_angle = 90;
    int rolled = 0;
    while (h->hedgehog_ball_angle >= 10) {
        const double x = h->x;
        s.t.step();
        ASSERT_NEAR(h->x - x, 2.5, 1e-9);
        ASSERT_EQ(h->hedgehog_ball_time, 1);
        ++rolled;
    }
    EXPECT_EQ(rolled, 17);
    s.t.step();  // upright: its last frame of time
    EXPECT_EQ(h->hedgehog_ball_angle, 0);
    EXPECT_EQ(h->hedgehog_ball_time, 0);
    s.t.step(48);
    EXPECT_EQ(h->pose, pose_stay);
    EXPECT_EQ(h->y, 555);
}

// The burst: 80 .. 100 pieces at the tip of the trunk, 10 .. 20 once 500 exist; none if the
// trumpet is cut short by boarding before its counter reaches 3.
TEST(PassengerTricks, TheTrumpetThrowsItsConfettiFromTheTrunk) {
    for (bool many : {false, true}) {
        SCOPED_TRACE(many ? "500 pieces about" : "no pieces about");
        testing::Stop s;
        auto* e = s.animal<obj_03_elephant>(600);
        e->xscale = -1;  // faces right
        std::vector<const obj_03_elephant_confetti*> old;
        if (many)
            for (int i = 0; i < 500; ++i) old.push_back(s.game().create<obj_03_elephant_confetti>(640, 100));
        s.offer(*e, touch_trick);
        int before = s.game().count<obj_03_elephant_confetti>();
        s.t.step(29);
        EXPECT_EQ(s.game().count<obj_03_elephant_confetti>(), before);
        s.t.step();  // frame 29 of the trick: the burst
        int made = 0;
        s.game().each<obj_03_elephant_confetti>([&](const obj_03_elephant_confetti& c) {
            if (std::find(old.begin(), old.end(), &c) != old.end()) return;  // made beforehand
            ++made;
            EXPECT_GE(c.xprevious - e->x, 128);
            EXPECT_LE(c.xprevious - e->x, 132);
            EXPECT_GE(e->y - c.yprevious, 80);
            EXPECT_LE(e->y - c.yprevious, 85);
        });
        if (many) {
            EXPECT_TRUE(made >= 10 && made <= 20) << made;
        } else {
            EXPECT_TRUE(made >= 80 && made <= 100) << made;
        }
    }
    testing::Stop s;
    auto* e = s.animal<obj_03_elephant>(600);
    s.offer(*e, touch_trick);
    s.t.step(10);
    s.offer(*e, touch_board);
    s.t.step();
    EXPECT_EQ(e->pose, pose_board);
    s.t.step(40);
    EXPECT_EQ(s.game().count<obj_03_elephant_confetti>(), 0);
}

// A piece over the platform's layer bounces back at half its speed less its spring (5 / 2 - 4),
// weaker each time; a finger over a lying piece flicks it up with a rustle; unflicked pieces
// fade from 300 frames on and are gone 500 frames later.
TEST(PassengerTricks, ConfettiBouncesOnThePlatformIsFlickedAndFades) {
    testing::Stop s;
    auto* c = s.game().create<obj_03_elephant_confetti>(600, 549);
    c->depth = obj_03_elephant_confetti::kPlatform;
    c->set_hspeed(0);
    c->set_vspeed(5);
    s.t.step();  // falls onto the platform's level
    ASSERT_GE(c->y, 550);
    s.t.step();  // the bounce
    EXPECT_NEAR(c->vspeed(), 5.0 / 2 - 4, 1e-9);
    EXPECT_EQ(c->confetti_spring, 3);
    for (int i = 0; i < 200; ++i) s.t.step();
    EXPECT_EQ(c->confetti_spring, 0);
    EXPECT_GE(c->y, 550);
    EXPECT_LT(c->y, 560);
    // A finger resting on it (no press needed).
    s.t.move(c->x + 5, c->y - 10);
    const double y = c->y;
    s.t.step();
    EXPECT_EQ(s.snd()(SoundRow::snd_confetti, OneShotCell::snd_request), 1);
    EXPECT_LT(c->y, y);
    // A piece in front falls through the platform and goes below 740.
    auto* front = s.game().create<obj_03_elephant_confetti>(600, 500);
    front->depth = obj_03_elephant_confetti::kFront;
    front->set_speed(0);
    const engine::InstanceId front_id = front->id();
    s.t.step(200);
    EXPECT_FALSE(testing::lives(s.game(), front_id));
    // Ageing: 300 frames full, then 500 frames of fading.
    testing::Stop s2;
    auto* d = s2.game().create<obj_03_elephant_confetti>(600, 100);
    d->set_speed(0);
    d->gravity = 0;
    d->y = 100;
    int frames = 0;
    const engine::InstanceId ageing = d->id();
    while (testing::lives(s2.game(), ageing) && frames < 2000) {
        d->set_vspeed(-0.12);  // hovering, so that only its age removes it
        s2.t.step();
        ++frames;
        if (frames == 300) {
            EXPECT_EQ(d->image_alpha, 1);
        }
    }
    EXPECT_EQ(frames, 800);
}

}  // namespace
}  // namespace pibbleton

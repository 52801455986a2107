// The pig's apple through the real code: the toss, the mouth opening while the apple rises,
// the catch at mouth height, the chewing and the frame the pig stands again; the apple's own
// flight, bounce and removal; the pig's face box; an apple that goes before the catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_owl.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_pig_apple.hpp"

namespace pibbleton {
namespace {
using P = obj_03_pig;
using A = obj_03_pig_apple;
constexpr double kSx = testing::Stop::kStationX;

// Frame 0 takes up the tap and tosses the apple from y - 72 at 13.5 px a frame upwards. It
// rises past the mouth (y - 135) in frame 5; the counter runs 0.125 .. 6.125 over frames 5 to
// 53 and holds; the apple is highest in frames 53 and 54, 357.75 px above its start; it falls back to
// the mouth and is caught in frame 103 (6.25, held one frame: the chewing sound waits for it);
// chewing reaches 21.875 in frame 228, and in frame 229 the pig stands, the roll on again.
TEST(PigApple, TossCatchAndChewing) {
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        testing::Stop s;
        auto* p = s.animal<P>(kSx + 300);
        p->xscale = facing;
        s.offer(*p, touch_trick);
        std::vector<double> counter;
        double top = 1000, x0 = 0, x_caught = 0;
        long apex = -1, caught = -1;
        engine::InstanceId apple = 0;
        for (long f = 0; f < 400; ++f) {
            ASSERT_TRUE(s.t.step());
            counter.push_back(p->animindex);
            if (const A* a = s.game().first<A>()) {
                if (f == 0) {
                    apple = a->id();
                    x0 = a->x;
                    EXPECT_EQ(a->y, 555 - 72);
                    EXPECT_EQ(a->hspeed(), 0.5 * facing);
                }
                if (a->y < top) top = a->y, apex = f;
                x_caught = a->x;
            } else if (caught < 0 && f > 0) {
                caught = f;
            }
            if (p->pose != pose_trick) break;
        }
        ASSERT_NE(apple, 0u);
        EXPECT_FALSE(testing::lives(s.game(), apple));
        EXPECT_EQ(apex, 53);  // level with frame 54, in which it stands still in the air
        EXPECT_DOUBLE_EQ(555 - 72 - top, 357.75);
        EXPECT_EQ(caught, 103);
        // Its drift, 0.49 + 0.48 + ... + 0.01 px, which never makes the pig miss it.
        EXPECT_NEAR((x_caught - x0) * facing, 12.25, 1e-6);
        ASSERT_EQ(counter.size(), 230u);
        EXPECT_EQ(p->pose, pose_stay);
        EXPECT_EQ(counter.back(), 0);
        EXPECT_EQ(p->random_true, 1);
        for (long f = 0; f < 229; ++f) {
            double want = 0;
            if (f >= 5 && f <= 53) want = 0.125 * (f - 4);
            else if (f > 53 && f < 103) want = 6.125;
            else if (f >= 103) want = 6.25 + 0.125 * (f - 103);
            EXPECT_DOUBLE_EQ(counter[f], want) << "frame " << f;
        }
        EXPECT_EQ(std::count_if(counter.begin(), counter.end(), [](double c) { return engine::feq(c, 6.25); }), 1);
        EXPECT_DOUBLE_EQ(counter[228], 21.875);
    }
}

// An apple gone before the mouth is open leaves nothing to wait for: the pig stands again with
// the roll on (it used to stay in its trick for ever). Gone later, the pig chews as if caught.
TEST(PigApple, AnAppleGoneBeforeTheCatchEndsTheTrick) {
    {
        SCOPED_TRACE("off the screen to the left while the train drives on");
        testing::Stop s;
        auto* p = s.animal<P>(-20);
        s.ev().set(EventRow::train, TrainCell::scroll_speed, 10);
        s.offer(*p, touch_trick);
        s.t.step();
        ASSERT_EQ(p->pose, pose_trick);
        const engine::InstanceId apple = s.game().first<A>()->id();
        int frames = 1;
        while (p->pose == pose_trick && frames < 50) {
            s.t.step();
            ++frames;
        }
        EXPECT_FALSE(testing::lives(s.game(), apple));
        EXPECT_LT(frames, 10);
        EXPECT_EQ(p->pose, pose_stay);
        EXPECT_EQ(p->animindex, 0);
        EXPECT_EQ(p->random_true, 1);
    }
    for (int removed_at : {3, 20, 51}) {
        SCOPED_TRACE(removed_at);
        testing::Stop s;
        auto* p = s.animal<P>(kSx + 300);
        s.offer(*p, touch_trick);
        s.t.step(removed_at + 1);
        ASSERT_EQ(p->pose, pose_trick);
        s.game().destroy(s.game().first<A>());
        s.t.step();
        EXPECT_EQ(p->pose, pose_stay);
        EXPECT_EQ(p->animindex, 0);
        EXPECT_EQ(p->random_true, 1);
    }
    testing::Stop s;
    auto* p = s.animal<P>(kSx + 300);
    s.offer(*p, touch_trick);
    s.t.step(60);  // the mouth open and waiting
    s.game().destroy(s.game().first<A>());
    s.t.step();
    EXPECT_EQ(p->pose, pose_trick);
    EXPECT_DOUBLE_EQ(p->animindex, 6.25);
}

// The box: within 50 px of x, y - 170 .. y + 10. The face (y - 110 .. y - 10) of a standing or
// walking pig with no apple about offers the toss and asks for its sound at once; anything else
// in the box offers a seat; nothing while the train is away.
TEST(PigApple, APressOnTheFaceOffersTheToss) {
    const struct {
        double pose, dy;
        bool apple_about, train_here;
        double offer;  // 0: none
        bool toss_sound;
    } cases[] = {
        {pose_stay, -60, false, true, touch_trick, true},   {pose_walk, -110, false, true, touch_trick, true},
        {pose_stay, -10, false, true, touch_trick, true},   {pose_stay, -111, false, true, touch_board, false},
        {pose_stay, -9, false, true, touch_board, false},   {pose_stay, -170, false, true, touch_board, false},
        {pose_stay, -171, false, true, 0, false},           {pose_trick, -60, true, true, touch_board, false},
        {pose_stay, -60, true, true, touch_board, false},   {pose_stay, -60, false, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pose " << c.pose << " at " << c.dy << (c.apple_about ? " apple" : ""));
        testing::Stop s;
        s.t.without_sound_director();  // the toss's request stays for the test to read
        if (!c.train_here) s.ev().set(EventRow::train, TrainCell::scroll_speed, 4);
        if (c.apple_about) s.game().create<A>(kSx + 100, 100);
        auto* p = s.animal<P>(kSx + 300);
        p->pose = c.pose;
        s.tap(kSx + 300 - 30, 555 + c.dy);
        if (c.offer == 0) {
            EXPECT_NE(s.arbiter().touch_id, p->id());
        } else {
            EXPECT_EQ(s.arbiter().touch_id, p->id());
            EXPECT_EQ(s.arbiter().touch_event, c.offer);
        }
        EXPECT_EQ(s.snd()(SoundRow::snd_pig_toss, OneShotCell::snd_request), c.toss_sound ? 1 : 0);
    }
    // An offer that loses the tap to the owl standing in front still tosses the sound, but no
    // apple comes.
    testing::Stop s;
    s.t.without_sound_director();
    auto* p = s.animal<P>(kSx + 300);
    auto* owl = s.animal<obj_03_owl>(kSx + 300);
    ASSERT_LT(owl->depth, p->depth);
    s.tap(kSx + 300, 555 - 60);
    EXPECT_EQ(s.snd()(SoundRow::snd_pig_toss, OneShotCell::snd_request), 1);
    EXPECT_EQ(s.arbiter().touch_id, owl->id());
    s.t.step(5);
    EXPECT_EQ(p->pose, pose_stay);
    EXPECT_FALSE(s.game().exists<A>());
}

// Boarding cuts the trick short: the apple is left to itself, falls onto the platform, bounces
// once with its knock (ground 770, in front of the platform) and drops out of view.
TEST(PigApple, BoardingLeavesTheAppleToBounceAndDrop) {
    testing::Stop s;
    s.t.without_sound_director();  // the knock's request stays for the test to read
    auto* p = s.animal<P>(kSx + 300);
    s.offer(*p, touch_trick);
    s.t.step(30);
    const engine::InstanceId apple = s.game().first<A>()->id();
    s.offer(*p, touch_board);
    s.t.step();
    EXPECT_EQ(p->pose, pose_board);
    int bounces = 0, frames = 0;
    double after_bounce_vs = 0, after_bounce_hs = 0;
    while (testing::lives(s.game(), apple) && frames < 400) {
        s.snd().set(SoundRow::snd_pig_apple_bounce, OneShotCell::snd_request, 0);
        const A* a = s.game().first<A>();
        const double pruj = a->apple_pruj;
        s.t.step();
        ++frames;
        if (!testing::lives(s.game(), apple)) break;
        if (s.snd()(SoundRow::snd_pig_apple_bounce, OneShotCell::snd_request) == 1) {
            ++bounces;
            EXPECT_EQ(pruj, 1);
            EXPECT_EQ(a->ground, A::kBelow);
            EXPECT_EQ(a->depth, A::kDepthAfterBounce);
            after_bounce_vs = a->vspeed();
            after_bounce_hs = a->hspeed();
        }
    }
    EXPECT_FALSE(testing::lives(s.game(), apple));
    EXPECT_EQ(bounces, 1);
    const double ups[] = {-5, -4, -3, -2.5, -2};
    EXPECT_NE(std::find(std::begin(ups), std::end(ups), after_bounce_vs), std::end(ups)) << after_bounce_vs;
    EXPECT_GE(std::fabs(after_bounce_hs), 1 - 0.01 - 1e-9);
    EXPECT_LE(std::fabs(after_bounce_hs), 3);
}

// The apple's spin and drift slow down by fixed steps and stop inside them; it goes at x -50.
TEST(PigApple, TheApplesSpinDriftAndLeftEdge) {
    const struct {
        double spin, drift, spin_after, drift_after;
    } cases[] = {{8, 0.5, 7.975, 0.49}, {-8, -0.5, -7.975, -0.49}, {0.02, 0.005, 0.02, 0}, {-0.02, -0.01, -0.02, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spin);
        testing::Stop s;
        auto* a = s.game().create<A>(kSx + 300, 100);
        a->image_angle_speed = c.spin;
        a->set_hspeed(c.drift);
        const double angle = a->image_angle, x = a->x;
        s.t.step();
        EXPECT_DOUBLE_EQ(a->image_angle, angle + c.spin);
        EXPECT_NEAR(a->image_angle_speed, c.spin_after, 1e-9);
        EXPECT_NEAR(a->hspeed(), c.drift_after, 1e-9);
        EXPECT_NEAR(a->x, x + c.drift_after, 1e-9);
        EXPECT_DOUBLE_EQ(a->vspeed(), A::kToss + A::kGravity);
    }
    testing::Stop s;
    auto* a = s.game().create<A>(-49, 100);
    const engine::InstanceId id = a->id();
    s.ev().set(EventRow::train, TrainCell::scroll_speed, 2);
    s.t.step();
    EXPECT_FALSE(testing::lives(s.game(), id));
}

}  // namespace
}  // namespace pibbleton

// The rabbit through its real code: the hop in place, the meal's counter (each tenth held on
// exactly one frame for the sound director), the two press zones, the share of meals and of
// big throws; its carrots' flight, landing, settling (the right way up after any spin), kick,
// fading and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/obj_03_rabbit_carrot.hpp"

namespace pibbleton {
namespace {
using R = obj_03_rabbit;
using C = obj_03_rabbit_carrot;
constexpr double kSx = testing::Stop::kStationX;

// The meal: 0.1, 0.2 ... 33.0 on frames 0 .. 329, each tenth on one frame only; standing
// again with the roll on in frame 330.
TEST(RabbitCarrots, TheMealsCounter) {
    testing::Stop s;
    auto* r = s.animal<R>(kSx + 300);
    std::vector<double> counter;
    // The trick's draw decides between the meal and a throw: take up tricks until a meal comes.
    for (int tries = 0; tries < 100 && r->pose != pose_trick; ++tries) {
        s.offer(*r, touch_trick);
        s.t.step();
    }
    ASSERT_EQ(r->pose, pose_trick);
    ASSERT_DOUBLE_EQ(r->animindex, 0.1);
    EXPECT_EQ(r->random_true, 0);
    counter.push_back(r->animindex);
    while (r->pose == pose_trick && counter.size() < 400) {
        s.t.step();
        counter.push_back(r->animindex);
    }
    ASSERT_EQ(counter.size(), 331u);
    EXPECT_EQ(r->pose, pose_stay);
    EXPECT_EQ(counter.back(), 0);
    EXPECT_EQ(r->random_true, 1);
    for (int tenth = 1; tenth <= 330; ++tenth) {
        int held = 0, at = -1;
        for (int f = 0; f < 330; ++f)
            if (engine::feq(counter[f], tenth / 10.0)) ++held, at = f;
        EXPECT_EQ(held, 1) << tenth / 10.0;
        EXPECT_EQ(at, tenth - 1) << tenth / 10.0;
    }
}

// Roll 250: from 550 at 9 px a frame up, 0.4 of gravity, down to 555 with the landing sound,
// standing with the roll on; no sideways motion.
TEST(RabbitCarrots, TheHopInPlace) {
    testing::Stop s;
    s.t.without_sound_director();  // the landing's step request stays for the test to read
    auto* r = s.animal<R>(kSx + 300);
    r->random_true = 1;
    int hops = 0;
    for (int i = 0; i < 20000 && hops == 0; ++i) {
        s.t.step();
        hops += r->pose == pose_idle_extra;
    }
    ASSERT_EQ(hops, 1);
    EXPECT_EQ(r->y, R::kHopFrom);
    EXPECT_DOUBLE_EQ(r->vspeed(), R::kHopSpeed + R::kHopGravity);
    const double x = r->x;
    int frames = 0;
    s.snd().set(SoundRow::snd_footstep, OneShotCell::snd_request, 0);
    while (r->pose == pose_idle_extra && frames < 100) {
        EXPECT_EQ(r->random_true, 0);
        EXPECT_EQ(r->animindex, 0);
        EXPECT_EQ(s.snd()(SoundRow::snd_footstep, OneShotCell::snd_request), 0);
        s.t.step();
        ++frames;
    }
    EXPECT_EQ(r->pose, pose_stay);
    EXPECT_EQ(r->y, 555);
    EXPECT_EQ(r->x, x);
    EXPECT_EQ(r->random_true, 1);
    EXPECT_EQ(s.snd()(SoundRow::snd_footstep, OneShotCell::snd_request), 1);
    EXPECT_GT(frames, 40);  // up 9 px a frame and back at 0.4 a frame: about 45 frames
    EXPECT_LT(frames, 50);
}

// The upper body (y - 180 .. y - 60) boards while the train stands there; the lower body
// (y - 59 .. y) is the trick, also while the train drives, in the hop only near the ground.
TEST(RabbitCarrots, TheTwoPressZones) {
    const struct {
        double pose, dy, y;
        bool train_here;
        double offer;  // 0: none
    } cases[] = {
        {pose_stay, -120, 555, true, touch_board},       {pose_stay, -60, 555, true, touch_board},
        {pose_stay, -180, 555, true, touch_board},       {pose_stay, -59, 555, true, touch_trick},
        {pose_walk, -10, 555, true, touch_trick},        {pose_stay, 0, 555, true, touch_trick},
        {pose_stay, 1, 555, true, 0},                    {pose_stay, -181, 555, true, 0},
        {pose_stay, -30, 555, false, touch_trick},       {pose_stay, -120, 555, false, 0},
        {pose_idle_extra, -30, 550, true, touch_trick},  {pose_idle_extra, -30, 530, true, 0},
        {pose_idle_extra, -120, 550, true, 0},           {pose_trick, -30, 555, true, 0},
        {pose_trick, -120, 555, true, touch_board},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pose " << c.pose << " at " << c.dy << (c.train_here ? "" : " driving"));
        testing::Stop s;
        if (!c.train_here) s.ev().set(EventRow::train, TrainCell::scroll_speed, 4);
        auto* r = s.animal<R>(kSx + 300, c.y);
        r->pose = c.pose;
        if (c.pose == pose_trick) r->animindex = 5;
        // The hop stays in the air for this frame: no gravity pulls it before the press is seen.
        if (c.pose == pose_idle_extra) r->set_vspeed(-R::kHopGravity);
        const double dx = c.train_here ? 0 : -2;  // the platform moves 2 px in that frame
        s.tap(kSx + 300 + 30 + dx, c.y + c.dy);
        if (c.offer == 0) {
            EXPECT_NE(s.arbiter().touch_id, r->id());
        } else {
            EXPECT_EQ(s.arbiter().touch_id, r->id());
            EXPECT_EQ(s.arbiter().touch_event, c.offer);
        }
    }
}

// One trick in eight is a meal; of the others one in eight throws 25 carrots, the rest 2, 3 or
// 4. A throw keeps what the rabbit was doing and asks for the throw sound once.
TEST(RabbitCarrots, TricksAreMealsOrThrowsOfCarrots) {
    testing::Stop s;
    s.t.without_sound_director();  // the throw's request stays for the test to read
    auto* r = s.animal<R>(kSx + 300);
    int meals = 0, big = 0, small = 0;
    const int tricks = 1600;
    for (int i = 0; i < tricks; ++i) {
        r->pose = pose_walk;
        r->xscale = 1;
        r->x = kSx + 300;
        r->animindex = 1.5;
        r->random_true = 0;  // the roll must not move it
        s.game().each<C>([&](C& c) { s.game().destroy(&c); });
        s.t.step();
        s.snd().set(SoundRow::snd_rabbit_carrot, SndRabbitCarrotCell::snd_request, 0);
        s.offer(*r, touch_trick);
        const double walked = r->animindex;
        s.t.step();
        const int n = s.game().count<C>();
        if (r->pose == pose_trick) {
            ++meals;
            EXPECT_EQ(n, 0);
            continue;
        }
        EXPECT_EQ(r->pose, pose_walk);
        EXPECT_NEAR(r->animindex, walked + 0.1, 1e-9);  // its walk went on
        EXPECT_EQ(r->random_true, 0);
        EXPECT_EQ(s.snd()(SoundRow::snd_rabbit_carrot, SndRabbitCarrotCell::snd_request), 1);
        if (n == 25) ++big;
        else if (n >= 2 && n <= 4) ++small;
        else ADD_FAILURE() << n << " carrots";
    }
    EXPECT_NEAR(meals / double(tricks), 1 / 8.0, 0.025);
    EXPECT_NEAR(big / double(tricks), 7 / 64.0, 0.025);
    EXPECT_EQ(meals + big + small, tricks);
}

// A thrown carrot leaves at y - 50 upwards (40 .. 140 degrees) at 10 .. 20 px a frame, pointing
// the way it flies, in front (150) or in the platform's layer (420).
TEST(RabbitCarrots, AThrownCarrotsFlight) {
    testing::Stop s;
    for (int i = 0; i < 300; ++i) {
        auto* c = s.game().create<C>(kSx + 300, 505);
        EXPECT_GE(c->image_angle, 40);
        EXPECT_LE(c->image_angle, 140);
        EXPECT_TRUE(engine::is_whole(c->image_angle));
        EXPECT_NEAR(c->direction(), c->image_angle, 1e-9);
        EXPECT_GE(c->speed(), 10);
        EXPECT_LE(c->speed(), 20);
        EXPECT_TRUE(c->depth == C::kFront || c->depth == C::kPlatform);
        EXPECT_GE(c->image_xscale, 0.5);
        EXPECT_LE(c->image_xscale, 1.4);
        s.game().destroy(c);
    }
}

// Landing on the platform: halved and pushed back by the spring (2, then 1), then settling on
// the next contact, pointing up for an angle in 45 .. 270 taken round to a turn, else down.
TEST(RabbitCarrots, LandingAndSettlingAfterAnySpin) {
    const struct {
        double angle, settles;
    } cases[] = {{90, 90},   {45, 90},   {270, 90},  {271, -90}, {44, -90},   {0, -90},
                 {450, 90},  {-270, 90}, {-90, 90},  {-100, 90}, {-300, 90}, {-350, -90}, {725, -90}};
    for (const auto& c : cases) EXPECT_EQ(C::settled_angle(c.angle), c.settles) << c.angle;
    testing::Stop s;
    auto* c = s.game().create<C>(kSx + 300, 546);
    c->depth = C::kPlatform;
    c->carrot_rotat = C::kSpins;
    c->image_angle = 809;  // spun twice round, nearly upright
    c->set_hspeed(4);
    c->set_vspeed(8);
    s.t.step();
    EXPECT_DOUBLE_EQ(c->vspeed(), 8.0 / 2 - 2);
    EXPECT_DOUBLE_EQ(c->hspeed(), 2);
    EXPECT_EQ(c->carrot_spring, 1);
    c->y = 546;
    s.t.step();
    EXPECT_DOUBLE_EQ(c->vspeed(), 2.0 / 2 - 1);
    EXPECT_EQ(c->carrot_spring, 0);
    c->y = 546;
    s.t.step();  // the spring used up: it settles on this contact
    EXPECT_EQ(c->carrot_rotat, C::kLies);
    EXPECT_EQ(c->image_angle, 90);  // 813 is 93 degrees round the turn: lying pointing up
    // Beyond the platform, or in front, it falls through at up to 10 px a frame.
    for (double depth : {C::kPlatform, C::kFront}) {
        auto* f = s.game().create<C>(depth == C::kFront ? kSx + 300 : kSx + 760, 546);
        f->depth = depth;
        f->set_speed(0);
        f->set_vspeed(9.8);
        const engine::InstanceId id = f->id();
        s.t.step();
        EXPECT_NEAR(f->vspeed(), 10.2, 1e-9);
        s.t.step();
        EXPECT_NEAR(f->vspeed(), 10.2, 1e-9);
        s.t.step(30);
        EXPECT_FALSE(testing::lives(s.game(), id));
    }
}

// A finger resting over a lying carrot kicks it up 5 .. 10 px, 10 .. 170 degrees at 3 .. 4 px a
// frame; a carrot kicked to the front never lands again. Unkicked it fades after 300 updates
// and is gone after 800.
TEST(RabbitCarrots, KickAndFade) {
    testing::Stop s;
    auto* c = s.game().create<C>(kSx + 300, 550);
    c->depth = C::kPlatform;
    c->set_speed(0);
    c->carrot_spring = 0;
    s.t.move(kSx + 305, 560);
    s.t.step();
    // Lifted 5 .. 10 px in its update, then moved 3 .. 4 px a frame upwards by its motion.
    EXPECT_LE(c->y, 550 - 5 - 3 * std::sin(10 * M_PI / 180) + 1e-9);
    EXPECT_GE(c->y, 550 - 10 - 4 - 1e-9);
    EXPECT_GE(c->speed(), 3 - 1e-9);
    EXPECT_LE(c->speed(), 4 + 1e-9);
    EXPECT_GE(c->direction(), 10 - 1e-9);
    EXPECT_LE(c->direction(), 170 + 1e-9);
    s.t.move(0, 0);
    testing::Stop s2;
    auto* d = s2.game().create<C>(kSx + 300, 100);
    d->depth = C::kFront;
    const engine::InstanceId ageing = d->id();
    int frames = 0;
    while (testing::lives(s2.game(), ageing) && frames < 2000) {
        d->set_speed(0);  // hovering, so that only its age removes it
        d->y = 100;
        s2.t.step();
        ++frames;
        if (frames == 300) {
            EXPECT_EQ(d->image_alpha, 1);
        }
        if (frames == 301) {
            EXPECT_NEAR(d->image_alpha, 1 - C::kFade, 1e-9);
        }
    }
    EXPECT_EQ(frames, 800);
}

// Carrots live on by themselves once their rabbit has gone.
TEST(RabbitCarrots, CarrotsOutliveTheirRabbit) {
    testing::Stop s;
    auto* r = s.animal<R>(kSx + 300);
    for (int tries = 0; tries < 50 && s.game().count<C>() == 0; ++tries) {
        s.offer(*r, touch_trick);
        s.t.step();
    }
    const int n = s.game().count<C>();
    ASSERT_GT(n, 0);
    s.game().destroy(r);
    s.t.step();
    EXPECT_EQ(s.game().count<C>(), n);
}

}  // namespace
}  // namespace pibbleton

// The owl's stretch through its real code: the counter's sequence, the values the sound
// director waits for (each held on exactly one frame), the slow walk and its turns, the end of
// the stretch and the frame it stands again; the head box that starts it.
#include <gtest/gtest.h>

#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_owl.hpp"

namespace pibbleton {
namespace {
using O = obj_03_owl;
constexpr double kSx = testing::Stop::kStationX;

struct Frame {
    double pose, counter, x;
};

// Frames 0 .. 26 stretch, 0.25 .. 6.75; frame 27 the slow walk at 0; then its cycle, the
// steps at 2 and 0 on frames 35 and 44; the stretch sounds' 1 and 6 each on one frame only.
TEST(OwlStretch, TheStretchRunsIntoTheSlowWalk) {
    testing::Stop s;
    auto* o = s.animal<O>(450);  // facing left: 100 px of walking before the left-hand turn
    s.offer(*o, touch_trick);
    std::vector<Frame> f;
    for (int i = 0; i < 60 && o->pose != O::pose_stretch_end; ++i) {
        ASSERT_TRUE(s.t.step());
        f.push_back({o->pose, o->animindex, o->x});
    }
    ASSERT_EQ(f.size(), 60u) << "the walk's roll came too soon for this seed";
    for (int i = 0; i <= 26; ++i) {
        EXPECT_EQ(f[i].pose, pose_trick) << i;
        EXPECT_DOUBLE_EQ(f[i].counter, 0.25 * (i + 1)) << i;
        EXPECT_EQ(f[i].x, 450) << i;  // stretching in place
    }
    EXPECT_EQ(o->random_true, 0);  // the roll stays off through the whole stretch
    EXPECT_EQ(f[27].pose, O::pose_walk_2);
    EXPECT_EQ(f[27].counter, 0);
    struct Held {
        double pose, value;
        std::vector<int> frames;
    };
    const Held held[] = {{pose_trick, 1, {3}}, {pose_trick, 6, {23}}, {O::pose_walk_2, 2, {35, 52}},
                         {O::pose_walk_2, 0, {27, 44}}};
    for (const Held& h : held) {
        std::vector<int> got;
        for (int i = 0; i < static_cast<int>(f.size()); ++i)
            if (f[i].pose == h.pose && engine::feq(f[i].counter, h.value)) got.push_back(i);
        EXPECT_EQ(got, h.frames) << "pose " << h.pose << " counter " << h.value;
    }
    // The slow walk: 1.5 px a frame to the left, a cycle of 17 frames up to 4.0 and back to 0.
    for (int i = 28; i < 60; ++i) {
        EXPECT_DOUBLE_EQ(f[i].x, f[i - 1].x - 1.5) << i;
        EXPECT_DOUBLE_EQ(f[i].counter, f[i - 1].counter >= 4 ? 0 : f[i - 1].counter + 0.25) << i;
    }
}

// The end of the stretch starts from the walk's counter and lasts (14.75 - c) / 0.25 + 1
// frames; it ends standing at 0 with the roll on.
TEST(OwlStretch, TheEndOfTheStretchLastsByTheWalksCounter) {
    const struct {
        double from;
        int frames;
    } cases[] = {{0, 60}, {4.0, 44}, {2.25, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        testing::Stop s;
        auto* o = s.animal<O>(450);
        o->pose = O::pose_stretch_end;
        o->animindex = c.from;
        int frames = 0;
        double top = 0;
        while (o->pose == O::pose_stretch_end && frames < 100) {
            ASSERT_TRUE(s.t.step());
            ++frames;
            if (o->pose == O::pose_stretch_end) {
                EXPECT_DOUBLE_EQ(o->animindex, c.from + 0.25 * frames);
                top = o->animindex;
            }
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(top, 14.75);
        EXPECT_EQ(o->pose, pose_stay);
        EXPECT_EQ(o->animindex, 0);
        EXPECT_EQ(o->random_true, 1);
    }
}

// The slow walk turns at station_x + 650 (both steps in that frame: no net move, the counter
// twice on) and at station_x + 100 (one step); the roll ends it about once in 321 frames.
TEST(OwlStretch, TheSlowWalkTurnsAtBothEndsAndARollEndsIt) {
    testing::Stop s;
    auto* o = s.animal<O>(kSx + 649);
    o->pose = O::pose_walk_2;
    o->xscale = -1;
    o->animindex = 1;
    s.t.step();
    EXPECT_EQ(o->x, kSx + 649);
    EXPECT_EQ(o->xscale, 1);
    EXPECT_EQ(o->animindex, 1.5);
    o->x = kSx + 101;
    o->animindex = 4;
    s.t.step();
    EXPECT_EQ(o->x, kSx + 99.5);
    EXPECT_EQ(o->xscale, -1);
    EXPECT_EQ(o->animindex, 0);
    // The roll: restarted in the middle of the platform each time it ends the walk.
    int ends = 0;
    const int frames = 32100;
    for (int i = 0; i < frames; ++i) {
        if (o->pose != O::pose_walk_2) {
            ++ends;
            o->pose = O::pose_walk_2;
            o->x = kSx + 400;
        }
        s.t.step();
    }
    EXPECT_NEAR(ends, frames / 321, 30);
}

// Poses 6 and 9 keep their place on the moving platform; pose 2 walks along it.
TEST(OwlStretch, EveryStretchPoseMovesWithThePlatform) {
    for (double pose : {pose_trick, O::pose_walk_2, O::pose_stretch_end}) {
        SCOPED_TRACE(pose);
        testing::Stop s;
        s.ev().set(EventRow::train, TrainCell::scroll_speed, 4);
        auto* o = s.animal<O>(kSx + 400);
        o->pose = pose;
        o->animindex = 1;
        s.t.step();
        EXPECT_DOUBLE_EQ(o->x, kSx + 400 - 2 + (pose == O::pose_walk_2 ? -1.5 : 0));
    }
}

// The head (pointer y from y - 146 to y - 70) of a standing or walking owl offers the stretch;
// the rest of its box offers a seat, as does any press during the stretch and the slow walk;
// the end of the stretch offers nothing, nor does an owl while the train is away.
TEST(OwlStretch, APressOnTheHeadStartsTheStretch) {
    const struct {
        double pose, dy;
        bool train_here;
        double offer;  // 0: none
    } cases[] = {
        {pose_stay, -108, true, touch_trick},  {pose_walk, -146, true, touch_trick},
        {pose_stay, -70, true, touch_trick},   {pose_stay, -69, true, touch_board},
        {pose_stay, -147, true, touch_board},  {pose_stay, -150, true, touch_board},
        {pose_stay, 5, true, touch_board},     {pose_stay, -151, true, 0},
        {pose_trick, -108, true, touch_board}, {O::pose_walk_2, -108, true, touch_board},
        {O::pose_stretch_end, -108, true, 0},  {pose_stay, -108, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pose " << c.pose << " at " << c.dy);
        testing::Stop s;
        if (!c.train_here) s.ev().set(EventRow::train, TrainCell::scroll_speed, 4);  // driving past
        auto* o = s.animal<O>(kSx + 400);
        o->pose = c.pose;
        s.tap(kSx + 400 + 20, 555 + c.dy);
        if (c.offer == 0) {
            EXPECT_NE(s.arbiter().touch_id, o->id());
        } else {
            EXPECT_EQ(s.arbiter().touch_id, o->id());
            EXPECT_EQ(s.arbiter().touch_event, c.offer);
        }
    }
    // Taken up, a head press starts the stretch with the roll off.
    testing::Stop s;
    auto* o = s.animal<O>(kSx + 400);
    o->random_true = 1;
    s.tap(kSx + 400, 555 - 108);
    s.t.step();
    EXPECT_EQ(o->pose, pose_trick);
    EXPECT_EQ(o->random_true, 0);
    EXPECT_EQ(o->animindex, 0.25);
}

}  // namespace
}  // namespace pibbleton

// The sprite passengers' drawing: the strip, frame and scale of every pose, the blinking, and
// nothing drawn or counted while a passenger is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/twin_passenger.hpp"

namespace pibbleton {
namespace {

// Any species without its own case becomes a hedgehog, so a table row for a new species needs a
// case here as well, or its strip name will not match.
SpritePassenger* make(testing::Stop& s, SpeciesId id) {
    switch (id) {
        case elephant: return s.animal<obj_03_elephant>(600);
        case fox: return s.animal<obj_03_fox>(600);
        case dog: return s.animal<obj_03_dog>(600);
        case cat: return s.animal<obj_03_cat>(600);
        default: return s.animal<obj_03_hedgehog>(600);
    }
}

// The calls of one run of the passenger's draw handler.
std::vector<engine::DrawCall> draw(testing::Stop& s, SpritePassenger& p) {
    // Starting a frame first leaves only this run's calls in the list; blinks() draws many times
    // in a row and would otherwise find the closed eyes of an earlier draw. The handler is run
    // directly, with no game step, so the pose, counter and place set by the test are the ones
    // drawn.
    s.t.renderer().begin_frame(1280, 720);
    p.draw();
    return s.t.renderer().calls();
}

std::string name(testing::Stop& s, const engine::DrawCall& c) { return s.game().assets().sprite_info(c.sprite).name; }

TEST(PassengerDrawing, EachPoseDrawsItsStripFrameAndScale) {
    struct Case {
        SpeciesId species;
        double pose, counter, xscale;
        const char* sprite;
        int frame;
        double k;
    };
    // The frame is the counter's whole part (5.875 draws 5, 7.95 draws 7), except that a counter a
    // rounding error short of 1 counts as 1. The seated hedgehog shows frame 2 of its jump strip
    // though its counter is 0. The scale k is 0.95 in the seat, 0.9 in both leaving poses and 1 in
    // the others.
    const Case cases[] = {
        {hedgehog, pose_stay, 3.5, 1, "spr_03_hedgehog_stay", 3, 1},
        {hedgehog, pose_stay, 0.9999999999999999, 1, "spr_03_hedgehog_stay", 1, 1},  // the tolerant whole part
        {hedgehog, pose_walk, 2.2, -1, "spr_03_hedgehog_move", 2, 1},
        {hedgehog, pose_board, 1, -1, "spr_03_hedgehog_jump", 1, 1},
        {hedgehog, pose_get_off, 0, 1, "spr_03_hedgehog_jump", 0, 1},
        {hedgehog, pose_ride, 0, -1, "spr_03_hedgehog_jump", 2, 0.95},
        {hedgehog, pose_leave_jump, 1, 1, "spr_03_hedgehog_jump", 1, 0.9},
        {hedgehog, pose_leave_walk, 3.9, 1, "spr_03_hedgehog_move", 3, 0.9},
        {hedgehog, obj_03_hedgehog::pose_trick, 5.875, 1, "spr_03_hedgehog_ball", 5, 1},
        {elephant, pose_stay, 6, 1, "spr_03_elephant_stay", 6, 1},
        {elephant, pose_ride, 0, -1, "spr_03_elephant_sit", 0, 0.95},
        {elephant, obj_03_elephant::pose_trick, 7, -1, "spr_03_elephant_horn", 7, 1},
        {fox, pose_ride, 2, 1, "spr_03_fox_jump", 2, 0.95},
        {fox, pose_trick, 7.95, -1, "spr_03_fox_dance", 7, 1},
        {dog, pose_stay, 8.05, 1, "spr_03_dog_stay_1", 8, 1},
        {dog, pose_idle_extra, 8.05, 1, "spr_03_dog_stay_2", 8, 1},
        {dog, pose_trick, 29, 1, "spr_03_dog_bone", 29, 1},
        {cat, pose_idle_extra, 6.96, -1, "spr_03_cat_stay_2", 6, 1},
        {cat, pose_trick, 50, 1, "spr_03_cat_washes", 50, 1},
        {cat, pose_leave_walk, 1, 1, "spr_03_cat_move", 1, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sprite << " pose " << c.pose);
        testing::Stop s;
        SpritePassenger* p = make(s, c.species);
        p->pose = c.pose;
        p->animindex = c.counter;
        p->xscale = c.xscale;
        p->eye_time = 100;  // eyes open
        const auto calls = draw(s, *p);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(name(s, calls[0]), c.sprite);
        EXPECT_EQ(calls[0].frame, c.frame);
        EXPECT_EQ(calls[0].x, p->x);
        EXPECT_EQ(calls[0].y, p->y);
        // The facing flips the x scale only: the seated hedgehog facing -1 at 0.95 is drawn at
        // -0.95 by 0.95.
        EXPECT_DOUBLE_EQ(calls[0].xscale, c.xscale * c.k);
        EXPECT_DOUBLE_EQ(calls[0].yscale, c.k);
        EXPECT_EQ(calls[0].alpha, 1);
    }
}

// Whether each of n drawn frames showed the closed eyes, and the timer after each.
struct Blinks {
    // Both lists share an index: entry i of each belongs to the same draw.
    std::vector<bool> shut;
    std::vector<double> timer;
};
Blinks blinks(testing::Stop& s, SpritePassenger& p, int n, const std::string& eyes) {
    Blinks b;
    for (int i = 0; i < n; ++i) {
        const auto calls = draw(s, p);
        bool shut = false;
        for (const auto& c : calls) shut = shut || name(s, c) == eyes;
        b.shut.push_back(shut);
        // Read after the draw, so this is the timer already counted, one below the value that
        // frame was drawn with.
        b.timer.push_back(p.eye_time);
    }
    return b;
}

// Runs of equal values: {value, length} ...
std::vector<std::pair<bool, int>> runs(const std::vector<bool>& v) {
    std::vector<std::pair<bool, int>> r;
    for (bool x : v) {
        // A new run starts at length 0 because the line below counts its first element; false,
        // false, true gives {false, 2}, {true, 1}.
        if (r.empty() || r.back().first != x) r.push_back({x, 0});
        ++r.back().second;
    }
    return r;
}

TEST(PassengerDrawing, AStandingHedgehogBlinksAfterFiftyFramesThenAfterItsPause) {
    testing::Stop s;
    SpritePassenger* p = make(s, hedgehog);
    // Drawing alone runs the timer, as no step is made here. The longest case needs 50 + 10 + 250
    // + 10 = 320 frames, so 700 hold the second blink whole.
    const Blinks b = blinks(s, *p, 700, "spr_03_hedgehog_stay_eye");
    const auto r = runs(b.shut);
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[0], std::make_pair(false, 50));
    EXPECT_EQ(r[1], std::make_pair(true, 10));
    EXPECT_FALSE(r[2].first);
    EXPECT_TRUE(r[2].second == 100 || r[2].second == 150 || r[2].second == 200 || r[2].second == 250) << r[2].second;
    EXPECT_EQ(r[3], std::make_pair(true, 10));
}

TEST(PassengerDrawing, ABlinkCarriedIntoTheSeatEndsByTheRidingBlink) {
    testing::Stop s;
    SpritePassenger* p = make(s, hedgehog);
    p->eye_time = -5;  // eyes closed as it boards
    p->pose = pose_board;
    EXPECT_FALSE(blinks(s, *p, 30, "spr_03_hedgehog_jump_eye").shut[29]);  // the jump never blinks
    EXPECT_EQ(p->eye_time, -5);  // nor counts
    p->pose = pose_ride;
    // 40 draws cover the 15 shut ones and only the start of the pause, which is at least 200 long.
    // Its length is therefore worked out from the timer and not from the run.
    const Blinks b = blinks(s, *p, 40, "spr_03_hedgehog_jump_eye");
    const auto r = runs(b.shut);
    EXPECT_EQ(r[0], std::make_pair(true, 15));  // -5 .. -19
    ASSERT_GE(r.size(), 2u);
    EXPECT_FALSE(r[1].first);
    // A timer re-armed to 200 reads 199 after that same draw, hence the 1 added back.
    const double rearmed = b.timer[15] + 1;  // re-armed at -20, then counted once
    EXPECT_TRUE(rearmed == 200 || rearmed == 250 || rearmed == 300 || rearmed == 350) << rearmed;
}

TEST(PassengerDrawing, AWalkingElephantNeverBlinksAndItsTimerStandsStill) {
    testing::Stop s;
    SpritePassenger* p = make(s, elephant);
    p->pose = pose_walk;
    // At 0 a standing elephant has its eyes shut, as the end of the test shows, so it is the
    // walking pose alone that keeps them open here.
    p->eye_time = 0;
    const Blinks b = blinks(s, *p, 300, "spr_03_elephant_move_eye");
    for (std::size_t i = 0; i < b.shut.size(); ++i) {
        EXPECT_FALSE(b.shut[i]) << i;
        EXPECT_EQ(b.timer[i], 0) << i;
    }
    p->pose = pose_stay;  // standing it blinks at once
    EXPECT_TRUE(blinks(s, *p, 1, "spr_03_elephant_stay_eye").shut[0]);
}

TEST(PassengerDrawing, AHiddenPassengerDrawsNothingAndItsTimerDoesNotRun) {
    testing::Stop s;
    s.station->x = -600;  // a platform scrolled far left, still there
    // The station's place is kept both in the instance and in this cell, and the two are set
    // alike.
    s.ev().set(EventRow::station, StationCell::station_x, -600);
    SpritePassenger* p = make(s, hedgehog);
    p->x = -300;  // left of the hedgehog's hidden bound -250
    const double timer = p->eye_time;
    for (int i = 0; i < 20; ++i) {
        // Whole steps are needed here: draw() above calls the handler itself, so it could not show
        // that a hidden passenger is passed over.
        ASSERT_TRUE(s.t.step());
        EXPECT_FALSE(p->visible);
        for (const auto& c : s.t.renderer().calls()) {
            if (c.kind == engine::DrawCall::Kind::sprite) {
                // rfind from position 0 matches only at the start of the name, so this rules out
                // every hedgehog strip, the eyes included.
                EXPECT_EQ(name(s, c).rfind("spr_03_hedgehog", 0), std::string::npos);
            }
        }
    }
    EXPECT_EQ(p->eye_time, timer);
    // The right bound itself already hides: 1549 is drawn, 1550 is not.
    p->x = 1549;  // just inside the right bound, then on it
    ASSERT_TRUE(s.t.step());
    EXPECT_TRUE(p->visible);
    p->x = 1550;
    ASSERT_TRUE(s.t.step());
    EXPECT_FALSE(p->visible);
}

}  // namespace
}  // namespace pibbleton

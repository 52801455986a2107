// The toy robot through the real code: its clock and walk with their foot cues, the first stop,
// the taps on its legs, body and head with their loops, the platform's ends by the train's speed,
// the jump down to the ground, the chase, and its emitter freed on every way out.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_robot.hpp"
#include "sound/obj_03_sounds.hpp"

namespace pibbleton {
namespace {

using R = obj_03_robot;

struct Rig : testing::Stop {
    Rig() {
        for (int i = 0; i < 600 && !game().audio().group_loaded(kTrainAudioGroup); ++i) t.step();
    }
    R* robot(double x, double facing) {
        R* r = game().create<R>(x, 555);
        r->image_xscale = facing;
        return r;
    }
    void velocity(double v) { ev().set(EventRow::train, TrainCell::train_velocity, v); }
    // The robot holds the arbiter with this code, taken up in its next end_update.
    void offer(const R& r, double code) { whrite_touch(game(), r.depth, code, r.id()); }
};

// A new robot facing left walks 1.5 px a frame, its counter 4 frames on every 6, with its steps
// at frames 8 and 20 and its light steps at 0 and 12, and stands at the next frame 0 of its walk
// once its first 10 to 120 frames of walking are spent.
TEST(Robot, ANewRobotWalksAwayThenStands) {
    Rig s;
    R* r = s.robot(700, 1);
    const double first = r->robot_first_step_time;
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 120);
    EXPECT_GE(r->robot_speed_run, 2);
    EXPECT_LT(r->robot_speed_run, 8);
    EXPECT_EQ(r->part(0), "anim_move");
    EXPECT_EQ(r->part(4), "anim_shadow_off");
    std::map<int, std::vector<double>> feet;  // asset -> the frames it sounded on
    // The walk's frame the counter stood at in the frame's end_update (the legs may have changed
    // since, and the engine wraps the counter into what they play now).
    auto walk_frame = [&] { return std::fmod(r->past_image_index, 24); };
    long stood = -1;
    double x = r->x;
    for (long n = 1; n <= 200 && stood < 0; ++n) {
        ASSERT_TRUE(s.t.step());
        for (int asset : {141, 142})
            if (s.t.plays(asset) > 0) feet[asset].push_back(walk_frame());
        if (r->part(0) == "anim_stay") stood = n;
        else {
            EXPECT_DOUBLE_EQ(r->x, x - 1.5) << n;
        }
        x = r->x;
    }
    ASSERT_GT(stood, 0);
    EXPECT_GT(stood, first);
    EXPECT_EQ(walk_frame(), 0);
    EXPECT_EQ(r->robot_first_step_time, 1000);
    for (double f : feet[141]) EXPECT_TRUE(f == 8 || f == 20) << f;
    for (double f : feet[142]) EXPECT_TRUE(f == 0 || f == 12) << f;
    EXPECT_FALSE(feet[141].empty());
    EXPECT_FALSE(feet[142].empty());
    // Standing, it stays where it is.
    s.t.step(5);
    EXPECT_EQ(r->x, x);
}

// A tap on the legs of a standing robot: a run two times in six, each of walking, jumping,
// squatting and dancing one time in six, the run and the dance with their loops; a tap on legs
// doing anything else makes them stand and stops the loop.
TEST(Robot, ATapOnTheLegsChangesWhatTheyDo) {
    Rig s;
    R* r = s.robot(600, 1);
    r->robot_first_step_time = 1000;
    std::map<std::string, int> seen;
    for (int i = 0; i < 240; ++i) {
        r->x = 600;
        r->skeleton_animation_set(0, "anim_stay");
        s.offer(*r, R::touch_robot_legs);
        ASSERT_TRUE(s.t.step());
        const std::string legs(r->part(0));
        ++seen[legs];
        const bool loops = legs == "anim_run" || legs == "anim_dance";
        EXPECT_EQ(s.game().audio().is_playing(r->sound_id), loops) << legs;
        EXPECT_EQ(r->part(4), "") << "no shadow on the platform";
        // A second tap makes them stand and stops the loop.
        s.offer(*r, R::touch_robot_legs);
        ASSERT_TRUE(s.t.step());
        EXPECT_EQ(r->part(0), "anim_stay");
        EXPECT_FALSE(s.game().audio().is_playing(r->sound_id));
    }
    EXPECT_EQ(seen.size(), 5u);
    for (const char* one : {"anim_move", "anim_jump", "anim_squat", "anim_dance"}) {
        EXPECT_GT(seen[one], 20) << one;
        EXPECT_LT(seen[one], 65) << one;
    }
    EXPECT_GT(seen["anim_run"], 55);
    EXPECT_LT(seen["anim_run"], 110);
}

// A tap on the body with the arms hanging raises or bends them with a servo loop (a third of
// those also sway the body) or turns the robot round; a second one lowers the arms, straightens
// the body and stops the loop. The head goes up with its own loop and down again.
TEST(Robot, TheBodyAndTheHeadAnswerTheirTaps) {
    Rig s;
    R* r = s.robot(600, 1);
    r->robot_first_step_time = 1000;
    int up = 0, bended = 0, turned = 0, swayed = 0;
    for (int i = 0; i < 120; ++i) {
        r->x = 600;
        const double facing = r->image_xscale;
        s.offer(*r, R::touch_robot_body);
        ASSERT_TRUE(s.t.step());
        const std::string arms(r->part(1));
        if (arms == "anim_arms_hang") {
            ++turned;
            EXPECT_EQ(r->image_xscale, -facing);
            continue;
        }
        arms == "anim_arms_up" ? ++up : ++bended;
        EXPECT_TRUE(arms == "anim_arms_up" || arms == "anim_arms_bended") << arms;
        EXPECT_TRUE(s.game().audio().is_playing(r->sound_id));
        if (r->part(3) == "anim_body_sway") ++swayed;
        const engine::SoundId servo = r->sound_id;
        s.offer(*r, R::touch_robot_body);
        ASSERT_TRUE(s.t.step());
        EXPECT_EQ(r->part(1), "anim_arms_hang");
        EXPECT_EQ(r->part(3), "anim_body_norm");
        EXPECT_FALSE(s.game().audio().is_playing(servo));
    }
    EXPECT_GT(up, 20);
    EXPECT_GT(bended, 20);
    EXPECT_GT(turned, 20);
    EXPECT_GT(swayed, 10);
    EXPECT_LT(swayed, (up + bended) * 2 / 3);

    s.offer(*r, R::touch_robot_head);
    ASSERT_TRUE(s.t.step());
    EXPECT_EQ(r->part(2), "anim_head_up");
    const engine::SoundId head = r->sound_id2;
    EXPECT_TRUE(s.game().audio().is_playing(head));
    s.offer(*r, R::touch_robot_head);
    ASSERT_TRUE(s.t.step());
    EXPECT_EQ(r->part(2), "anim_head_norm");
    EXPECT_FALSE(s.game().audio().is_playing(head));
}

// At the platform's right end (station_x + 730) a robot turns back 17 times in 18 while the
// train is slower than 4, and always jumps down once it is 4 or faster.
TEST(Robot, ThePlatformsEndTurnsItBackOrItJumpsDownByTheTrainsSpeed) {
    const struct {
        double velocity;
        int min_jumps, max_jumps;  // of 180 robots
    } cases[] = {{0, 3, 25}, {4, 180, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocity);
        Rig s;
        s.velocity(c.velocity);
        int jumps = 0;
        for (int i = 0; i < 180; ++i) {
            R* r = s.robot(929, -1);  // one more step of 1.5 takes it past 930
            r->robot_first_step_time = 1000;
            ASSERT_TRUE(s.t.step());
            if (r->robot_pose == R::robot_jump_down) {
                ++jumps;
                EXPECT_EQ(r->part(0), "anim_jump");
            } else {
                EXPECT_EQ(r->robot_pose, R::robot_on_platform);
                EXPECT_EQ(r->x, 200 + 728);
                EXPECT_EQ(r->image_xscale, 1);
            }
            s.game().destroy(r);
            s.t.step();
        }
        EXPECT_GE(jumps, c.min_jumps);
        EXPECT_LE(jumps, c.max_jumps);
    }
}

// Off the edge: the jump holds frame 32 and falls 7.5 px a frame from y 555; after 18 such
// frames (y 690) it lands in the next at y 685, in front of the platform, with its shadow and its
// ground step.
TEST(Robot, JumpsDownHoldingItsAirbornePoseAndLandsOnTheGround) {
    Rig s;
    R* r = s.robot(600, -1);
    r->robot_first_step_time = 1000;
    r->robot_pose = R::robot_jump_down;
    r->skeleton_animation_set(0, "anim_jump");
    r->image_index = 32;
    r->anim_step = 5;
    std::vector<double> ys;
    long landed = -1;
    for (long n = 0; n < 40 && landed < 0; ++n) {
        ASSERT_TRUE(s.t.step());
        if (r->robot_pose == R::robot_on_ground) {
            landed = n;
            EXPECT_EQ(s.t.plays(143), 1u);  // the ground step
        } else {
            ys.push_back(r->y);
            EXPECT_EQ(r->skeleton_frame(), 32);
        }
    }
    ASSERT_EQ(ys.size(), 18u);
    EXPECT_EQ(ys.front(), 562.5);
    EXPECT_EQ(ys.back(), 690);
    EXPECT_EQ(r->y, 685);
    EXPECT_EQ(r->depth, 274);
    EXPECT_EQ(r->part(4), "anim_shadow_on");
    const std::string legs(r->part(0));
    EXPECT_TRUE(legs == "anim_stay" || legs == "anim_move" || legs == "anim_run") << legs;
}

// On the ground a robot running after the train goes its own speed plus a fifth of the train's.
TEST(Robot, ChasesTheTrainOnTheGround) {
    Rig s;
    s.velocity(10);
    R* r = s.robot(300, -1);
    r->robot_first_step_time = 1000;
    r->robot_pose = R::robot_on_ground;
    r->y = 685;
    r->robot_speed_run = 5;
    r->skeleton_animation_set(0, "anim_run");
    s.ev().set(EventRow::train, TrainCell::scroll_speed, 4);
    for (int n = 0; n < 20; ++n) {
        const double x0 = r->x;
        ASSERT_TRUE(s.t.step());
        if (r->part(0) != "anim_run") break;  // it stood still by chance
        EXPECT_NEAR(r->x, x0 + 7 - 2, 1e-9) << n;
    }
}

// Its emitter goes with it: when it runs past x 2200, and for every robot when the room is left.
TEST(Robot, FreesItsEmitterOnEveryWayOut) {
    Rig s;
    R* far = s.robot(2199, -1);
    far->robot_first_step_time = 1000;
    far->robot_pose = R::robot_on_ground;
    far->y = 685;
    far->skeleton_animation_set(0, "anim_run");
    const engine::EmitterId gone = far->sound_emitter;
    ASSERT_TRUE(s.game().audio().emitter_exists(gone));
    const engine::InstanceId id = far->id();
    s.t.step(2);
    EXPECT_FALSE(testing::lives(s.game(), id));
    EXPECT_FALSE(s.game().audio().emitter_exists(gone));

    std::vector<engine::EmitterId> emitters;
    for (int i = 0; i < 7; ++i) emitters.push_back(s.robot(300 + 50 * i, 1)->sound_emitter);
    s.t.step();
    for (auto e : emitters) ASSERT_TRUE(s.game().audio().emitter_exists(e));
    s.game().room_goto("room_train");
    s.t.step();
    for (auto e : emitters) EXPECT_FALSE(s.game().audio().emitter_exists(e));
}

// While the train moves off, a robot on the platform facing away turns toward it now and then;
// while the train stands it stays as it is.
TEST(Robot, TurnsTowardTheTrainAsItMovesOff) {
    for (const double v : {0.0, 8.0}) {
        SCOPED_TRACE(v);
        Rig s;
        s.velocity(v);
        R* r = s.robot(600, 1);
        r->robot_first_step_time = 1000;
        r->skeleton_animation_set(0, "anim_stay");
        int n = 0;
        while (r->image_xscale == 1 && n++ < 2000) ASSERT_TRUE(s.t.step());
        EXPECT_EQ(n < 2000, v > 0) << n;
        EXPECT_EQ(r->robot_pose, R::robot_on_platform);
    }
}

}  // namespace
}  // namespace pibbleton

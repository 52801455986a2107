// The train's voice by speed: the two running loops' starts, targets and pitches, their fades
// to a stop and their settling on the target; the rail clicks' groups; the one-shots on request
// with their haptic effects; the wagons' spring creaks and the clack with the wheel beat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

#include "director_fixture.hpp"
#include "ride/obj_03_depot_1.hpp"

namespace pibbleton {
namespace {
using testing::DirectorRide;

constexpr int kRun = 34, kRun2 = 33, kClick = 36;

// --- The running loops by speed -------------------------------------------------------------

struct SpeedCase {
    const char* name;
    double velocity;  // train_velocity; the sounds hear it rounded, without its sign
    bool run_starts;
    double run_target, run_pitch;
    bool run2_starts;
    double run2_target, run2_pitch;
};

class RunningLoops : public ::testing::TestWithParam<SpeedCase> {};

// A loop that is already playing takes the row's target and pitch at every speed; one that is
// not starts only from its own start speed.
TEST_P(RunningLoops, StartFromTheirSpeedAndFollowItsTargetAndPitch) {
    const SpeedCase& c = GetParam();
    {
        DirectorRide r;
        r.train(TrainCell::train_velocity, c.velocity);
        r.step();
        EXPECT_EQ(r.audio().is_asset_playing(kRun), c.run_starts);
        EXPECT_EQ(r.audio().is_asset_playing(kRun2), c.run2_starts);
        if (c.run_starts) {
            // Started at 0.005 and stepped once, with the start pitch on the sound.
            EXPECT_DOUBLE_EQ(r.cell(SoundRow::snd_train_run, SndTrainRunCell::snd_gain), 0.01);
            EXPECT_DOUBLE_EQ(r.audio().asset_pitch(kRun), c.run_pitch);
        }
    }
    DirectorRide r;
    r.train(TrainCell::train_velocity, 20);
    r.step();
    r.train(TrainCell::train_velocity, c.velocity);
    r.step(2);  // the pitch of a frame is put on the sound in the next one
    EXPECT_NEAR(r.cell(SoundRow::snd_train_run, SndTrainRunCell::snd_target), c.run_target, 1e-9);
    EXPECT_NEAR(r.cell(SoundRow::snd_train_run_2, SndTrainRunCell::snd_target), c.run2_target,
                1e-9);
    EXPECT_NEAR(r.audio().asset_pitch(kRun), c.run_pitch, 1e-9);
    EXPECT_NEAR(r.audio().asset_pitch(kRun2), c.run2_pitch, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    SoundDirector, RunningLoops,
    ::testing::Values(
        SpeedCase{"k0", 0, false, 0, 0.4, false, 0, 0.8},
        SpeedCase{"k1", 1, false, 0.07125, 0.4425, false, 0.0585, 0.817},
        SpeedCase{"k2_half_rounds_to_even", 2.5, false, 0.0925, 0.485, true, 0.067, 0.834},
        SpeedCase{"k3", 3, false, 0.11375, 0.5275, true, 0.0755, 0.851},
        SpeedCase{"k4_not_yet", 4, false, 0.135, 0.57, true, 0.084, 0.868},
        SpeedCase{"k5_starts", 5, true, 0.15625, 0.6125, true, 0.0925, 0.885},
        SpeedCase{"k6_backwards", -6.4, true, 0.1775, 0.655, true, 0.101, 0.902},
        SpeedCase{"k8", 8, true, 0.22, 0.74, true, 0.118, 0.936},
        SpeedCase{"k12", 12, true, 0.305, 0.91, true, 0.152, 1.004},
        SpeedCase{"k14", 14.5, true, 0.3475, 0.995, true, 0.169, 1.038},
        SpeedCase{"capped", 15.5, true, 0.3625, 1.025, true, 0.175, 1.05}),
    [](const auto& info) { return std::string(info.param.name); });

// The loops fade out while the train stands: by 0.002 and 0.001 a frame.
TEST(SoundDirector, TheRunningLoopsFadeToAStopWhileTheTrainStands) {
    DirectorRide r;
    r.train(TrainCell::train_velocity, 5);
    r.step();
    r.set(SoundRow::snd_train_run, SndTrainRunCell::snd_gain, 0.15625);
    r.set(SoundRow::snd_train_run_2, SndTrainRunCell::snd_gain, 0.0925);
    r.train(TrainCell::train_velocity, 0);
    int run_stopped = 0, run2_stopped = 0;
    for (int n = 1; n <= 120; ++n) {
        r.step();
        if (!run_stopped && !r.audio().is_asset_playing(kRun)) run_stopped = n;
        if (!run2_stopped && !r.audio().is_asset_playing(kRun2)) run2_stopped = n;
    }
    EXPECT_EQ(run_stopped, 78);
    EXPECT_EQ(run2_stopped, 92);
    EXPECT_EQ(r.cell(SoundRow::snd_train_run, SndTrainRunCell::snd_gain), 0);
    // Standing, nothing starts them again.
    EXPECT_FALSE(r.audio().is_asset_playing(kRun) || r.audio().is_asset_playing(kRun2));
}

// The main loop rises by 0.005 and falls by 0.01: a step that would pass the target lands on it,
// so the loop settles instead of rippling around its target for good.
TEST(SoundDirector, TheMainRunningLoopSettlesOnItsTargetAtEverySpeed) {
    for (double k : {5, 6, 7, 9, 11, 13, 15}) {
        DirectorRide r;
        r.train(TrainCell::train_velocity, k);
        r.step(100);
        const double target = r.cell(SoundRow::snd_train_run, SndTrainRunCell::snd_target);
        for (int n = 0; n < 5; ++n) {
            r.step();
            EXPECT_DOUBLE_EQ(r.cell(SoundRow::snd_train_run, SndTrainRunCell::snd_gain), target)
                << "k " << k << ", frame " << n;
        }
        // And from above: the train slows down by one step of speed.
        r.train(TrainCell::train_velocity, k - 1);
        r.step(100);
        EXPECT_DOUBLE_EQ(r.cell(SoundRow::snd_train_run, SndTrainRunCell::snd_gain),
                         r.cell(SoundRow::snd_train_run, SndTrainRunCell::snd_target))
            << "k " << k - 1;
    }
}

// --- The rail clicks ------------------------------------------------------------------------

struct ClickCase {
    const char* name;
    double velocity;
    int first_click;           // the frame of the first click; 0: none comes
    std::vector<int> gaps;     // frames between the clicks that follow
};

class RailClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(RailClicks, ComeInGroupsOfFourWithGapsByTheSpeed) {
    const ClickCase& c = GetParam();
    DirectorRide r;
    r.train(TrainCell::train_velocity, c.velocity);
    std::vector<int> at;
    for (int n = 1; n <= 700; ++n) {
        r.step();
        if (r.t.plays(kClick) > 0) at.push_back(n);
    }
    if (c.first_click == 0) {
        EXPECT_TRUE(at.empty());
        return;
    }
    ASSERT_GT(at.size(), c.gaps.size());
    EXPECT_EQ(at[0], c.first_click);
    for (std::size_t i = 0; i < c.gaps.size(); ++i)
        EXPECT_EQ(at[i + 1] - at[i], c.gaps[i]) << "gap " << i;
}

// The set-up countdown of 100 units comes first; then 24, 36, 24 and 200 units between clicks,
// one unit a frame from k 3 to 8, two from k 9 on. Below k 3 the countdown stands; at k 3 it
// runs silently.
INSTANTIATE_TEST_SUITE_P(
    SoundDirector, RailClicks,
    ::testing::Values(ClickCase{"k2_stands", 2, 0, {}},
                      ClickCase{"k3_silent", 3, 0, {}},
                      ClickCase{"k4", 4, 101, {24, 36, 24, 201, 24, 36, 24}},
                      ClickCase{"k8", 8, 101, {24, 36, 24, 201, 24}},
                      ClickCase{"k9", 9, 51, {12, 18, 12, 101, 12, 18, 12, 101}},
                      ClickCase{"k14_backwards", -14, 51, {12, 18, 12, 101}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- One-shots on request -------------------------------------------------------------------

struct OneShotCase {
    const char* name;
    SoundRow row;
    int asset;
    std::vector<double> gains;    // the row's gain: one of these
    std::vector<double> pitches;  // on the sound; empty: not set (stays 1)
    int haptic;                   // 0: none
};

class OneShots : public ::testing::TestWithParam<OneShotCase> {};

TEST_P(OneShots, PlayOnceWithTheirGainAndPitchAndTheirHapticOnlyWithVibrationOn) {
    const OneShotCase& c = GetParam();
    for (double vibration : {1.0, 0.0}) {
        DirectorRide r;
        r.g().create<obj_03_depot_1>(0, obj_03_depot_1::kY);  // the coupling needs it
        r.g().glb.GLB_gsoundvolume = 0.5;
        r.g().glb.GLB_gvibration = vibration;
        r.audio().set_asset_pitch(c.asset, 1.5);  // what a play leaves alone unless it sets one
        r.set(c.row, OneShotCell::snd_request, 1);
        r.step();
        EXPECT_EQ(r.t.plays(c.asset), 1u);
        EXPECT_EQ(r.cell(c.row, OneShotCell::snd_request), 0);
        const double gain = r.cell(c.row, OneShotCell::snd_gain);
        EXPECT_TRUE(std::find(c.gains.begin(), c.gains.end(), gain) != c.gains.end()) << gain;
        EXPECT_DOUBLE_EQ(r.audio().asset_gain(c.asset), gain * 0.5);
        const double pitch = r.audio().asset_pitch(c.asset);
        if (c.pitches.empty()) {
            EXPECT_EQ(pitch, 1.5);
        } else {
            EXPECT_TRUE(std::find(c.pitches.begin(), c.pitches.end(), pitch) != c.pitches.end())
                << pitch;
        }
        if (c.haptic != 0) {
            EXPECT_EQ(r.haptics(c.haptic), vibration == 1 ? 1u : 0u);
        }
        EXPECT_EQ(r.calls_with({"\"service\":\"haptic\""}), c.haptic != 0 && vibration == 1 ? 1u : 0u);
        r.step();
        EXPECT_EQ(r.t.plays(c.asset), 0u);  // once per request
    }
}

INSTANTIATE_TEST_SUITE_P(
    SoundDirector, OneShots,
    ::testing::Values(
        OneShotCase{"coupling", SoundRow::snd_coupling, 10, {0.25}, {}, 2},
        OneShotCase{"steam", SoundRow::snd_steam, 11, {0.6}, {}, 32},
        OneShotCase{"bell", SoundRow::snd_bell, 12, {0.3}, {0.99, 1, 1.01}, 0},  // its set-up gain
        OneShotCase{"wheel_steam", SoundRow::snd_wheel_steam, 13, {0.2, 0.25, 0.3}, {}, 29},
        OneShotCase{"chimney", SoundRow::snd_chimney, 16, {0.6, 0.62, 0.64, 0.68, 0.7}, {1}, 32},
        OneShotCase{"front_door_closes", SoundRow::snd_door1_close, 14, {0.2}, {1}, 0},
        OneShotCase{"front_door_opens", SoundRow::snd_door1_open, 15, {0.2}, {1}, 0},
        OneShotCase{"rear_door_closes", SoundRow::snd_door2_close, 14, {0.2}, {0.98}, 0},
        OneShotCase{"rear_door_opens", SoundRow::snd_door2_open, 15, {0.2}, {0.98}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundDirector, TheBellKeepsItsPitchInItsRowAndACouplingWaitsForTheDepot) {
    DirectorRide r;
    r.set(SoundRow::snd_bell, SndBellCell::snd_gain, 0.2);
    r.set(SoundRow::snd_bell, SndBellCell::snd_request, 1);
    r.set(SoundRow::snd_coupling, OneShotCell::snd_request, 1);
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_bell, SndBellCell::snd_pitch), r.audio().asset_pitch(12));
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(12), 0.2);  // the ringer's own gain
    EXPECT_EQ(r.t.plays(10), 0u);
    EXPECT_EQ(r.cell(SoundRow::snd_coupling, OneShotCell::snd_request), 1);
    r.g().create<obj_03_depot_1>(0, obj_03_depot_1::kY);
    r.step();
    EXPECT_EQ(r.t.plays(10), 1u);
}

// --- The wagons -----------------------------------------------------------------------------

TEST(SoundDirector, AWagonCreaksOncePerDipOfItsBodyAndAgainOnlyAfterItHasComeToRest) {
    DirectorRide r;
    auto spring = [&](double s) { r.ev().set(EventRow::wagon_1, WagonCell::wagon_spring, s); };
    const std::array<double, 4> leave{0.3, 0.35, 0.4, 0.45};
    const std::array<double, 5> land{0.35, 0.4, 0.45, 0.5, 0.55};
    spring(-2);  // a passenger jumps off
    r.step();
    EXPECT_EQ(r.t.plays(37), 1u);
    const double g = r.cell(SoundRow::snd_wagon1_spring, SndWagonSpringCell::snd_gain);
    EXPECT_TRUE(std::find(leave.begin(), leave.end(), g) != leave.end()) << g;
    spring(1.5);  // still bobbing, the other way: no second creak
    r.step(3);
    EXPECT_EQ(r.t.plays(37) + r.t.plays(38), 0u);
    spring(0.0005);  // at rest, within the tolerance
    r.step();
    spring(3);  // a passenger lands
    r.step();
    EXPECT_EQ(r.t.plays(38), 1u);
    const double h = r.cell(SoundRow::snd_wagon1_spring, SndWagonSpringCell::snd_gain);
    EXPECT_TRUE(std::find(land.begin(), land.end(), h) != land.end()) << h;
    EXPECT_EQ(r.cell(SoundRow::snd_wagon2_spring, SndWagonSpringCell::snd_state), 0);
}

struct ClackCase {
    const char* name;
    double velocity;
    double body_y;
    bool clacks;
};

class WagonClack : public ::testing::TestWithParam<ClackCase> {};

TEST_P(WagonClack, GoesWithTheWheelBeatAtModerateSpeeds) {
    const ClackCase& c = GetParam();
    DirectorRide r;
    // The wagons set their bodies' height themselves: here the test does.
    for (const char* name : {"03_mngr_wagon", "03_wagon_bwall"})
        while (engine::Instance* i = r.g().first_named(name)) r.g().destroy(i);
    r.train(TrainCell::train_velocity, c.velocity);
    r.ev().set(EventRow::wagon_2, WagonCell::wagon_body_y, c.body_y);
    int clacks = 0, asset = 0;
    for (int n = 0; n < 300; ++n) {
        r.step();
        for (int a : {39, 40, 41})
            if (r.t.plays(a) > 0) {
                ++clacks;
                asset = a;
            }
    }
    if (!c.clacks) {
        EXPECT_EQ(clacks, 0);
        return;
    }
    EXPECT_GT(clacks, 3);
    const double speed = 1.7 * std::abs(std::round(c.velocity));
    EXPECT_DOUBLE_EQ(r.audio().asset_pitch(asset), 0.68 + 0.0125 * speed);
    const double gain = r.cell(SoundRow::snd_wagon_clack, SndWagonClackCell::snd_gain);
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(asset), gain * r.director().train_vol_sound);
}

INSTANTIATE_TEST_SUITE_P(
    SoundDirector, WagonClack,
    ::testing::Values(ClackCase{"at_the_beat", 4, 554.75, true},
                      ClackCase{"band_edge_within_tolerance", 7, 554.8009, true},
                      ClackCase{"off_the_beat", 4, 554.81, false},
                      ClackCase{"too_slow", 0.4, 554.75, false},
                      ClackCase{"too_fast", 8, 554.75, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pibbleton

// The world beside the track as the director plays it: the far fields' one-shots and series,
// which wait while the start depot stands, the tractor's loop, the light, the clock's strikes,
// the big station's one-shot, the apples' throws and bounces, the mushrooms, the balloons' pops
// and squeaks and the toy plane's engine. A loop whose sound was refused or lost its voice is
// idle again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "director_fixture.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_toy_plane.hpp"

namespace pibbleton {
namespace {
using testing::DirectorRide;

// The comparison is exact, without a tolerance, so a drawn gain or pitch passes only if it is the
// very double written in the case's list. Asset numbers go through it too, as the row's cells are
// read as doubles.
bool among(const std::vector<double>& list, double v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Every voice taken by a long loop of the highest priority, so that the room's sounds are
// refused, or lose their voices.
std::vector<engine::SoundId> take_every_voice(DirectorRide& r) {
    std::vector<engine::SoundId> ids;
    // The sounds are loops, so they hold their voices until give_back stops them by the ids
    // returned here. A test that calls this before its request sees a refusal; one that calls it
    // while its loop plays sees that loop lose its voice.
    for (int i = 0; i < engine::kAudioVoices; ++i) ids.push_back(r.audio().play(172, 21, true));
    return ids;
}
void give_back(DirectorRide& r, const std::vector<engine::SoundId>& ids) {
    for (engine::SoundId id : ids) r.audio().stop(id);
}

// --- One-shots at a place -------------------------------------------------------------------

struct PlacedCase {
    const char* name;
    SoundRow row;
    // The director may pick any of these, so the test accepts each listed value and reads the
    // actual pick back from the row.
    std::vector<double> assets, gains;
    // The place of the emitter on these two axes is fixed for the row; x is missing because it
    // comes from the request.
    double y, z;
    bool far_field;  // waits for the depot to go; its gain on the emitter, damped
};

class PlacedOneShots : public ::testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedOneShots, PlayOnTheirEmitterAtTheRequestersXAndWaitWhileTheirSoundPlays) {
    const PlacedCase& c = GetParam();
    // With the depot standing, a far-field case ends at the check that its request is still
    // pending. All the later checks therefore run once for the far fields and twice for the other
    // rows, which must play with or without the depot.
    for (bool depot : {true, false}) {
        DirectorRide r;
        if (depot) r.g().create<obj_03_depot_1>(0, obj_03_depot_1::kY);
        // A volume other than 1 makes a missing or doubled volume factor visible: a row gain of
        // 0.8 has to come out as 0.4.
        r.g().glb.GLB_gsoundvolume = 0.5;
        r.set(c.row, PlacedCell::snd_request, 1);
        r.set(c.row, PlacedCell::snd_x, 333);
        r.step();
        if (depot && c.far_field) {
            EXPECT_EQ(r.cell(c.row, PlacedCell::snd_request), 1) << "it waits for the depot";
            continue;
        }
        EXPECT_EQ(r.cell(c.row, PlacedCell::snd_request), 0);
        // The row keeps the asset it has picked, so the play is counted for that one: p1 may have
        // taken 21 or 22.
        const double asset = r.cell(c.row, PlacedCell::snd_asset);
        EXPECT_TRUE(among(c.assets, asset)) << asset;
        EXPECT_EQ(r.t.plays(static_cast<int>(asset)), 1u);
        const double gain = r.cell(c.row, PlacedCell::snd_gain);
        EXPECT_TRUE(among(c.gains, gain)) << gain;
        const engine::EmitterId e = r.cell(c.row, PlacedCell::snd_emitter);
        const engine::Vec3 at = r.audio().emitter_position(e);
        EXPECT_EQ(at.x, 333);
        EXPECT_EQ(at.y, c.y);
        EXPECT_EQ(at.z, c.z);
        // The volume lands in different places. The far fields carry gain times volume on the
        // emitter, and the other rows but the traffic light carry it on the asset: p9 with a gain
        // of 0.1 has an asset gain of 0.05.
        if (c.far_field) {
            EXPECT_DOUBLE_EQ(r.audio().emitter_gain(e), gain * 0.5);  // big_station_snd 1
        } else if (c.row == SoundRow::snd_traffic_light) {
            // The traffic light's row gain is 1, so its emitter shows the bare volume.
            EXPECT_DOUBLE_EQ(r.audio().emitter_gain(e), 0.5);
        } else {
            EXPECT_DOUBLE_EQ(r.audio().asset_gain(static_cast<int>(asset)), gain * 0.5)
                << "not damped by the depot";
        }
        // A new request waits while the sound plays, and takes the x written last.
        r.set(c.row, PlacedCell::snd_request, 1);
        // The x is changed after the request but before it is taken. The emitter has to end at
        // 444, which shows that the row is read when the sound starts and not when the request is
        // made.
        r.set(c.row, PlacedCell::snd_x, 444);
        // The lower bound proves that the request did not cut into the sound still playing, and
        // the upper one that it is taken soon after the sound's end.
        const int waited = r.frames_until([&] { return r.cell(c.row, PlacedCell::snd_request) == 0; });
        EXPECT_GT(waited, 20);
        EXPECT_LT(waited, 200);
        EXPECT_EQ(r.audio().emitter_position(e).x, 444);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SoundDirector, PlacedOneShots,
    ::testing::Values(
        PlacedCase{"p1", SoundRow::snd_scenery_p1, {21, 22}, {1, 0.7, 0.75, 0.8, 0.85}, 650, 400, true},
        PlacedCase{"p6", SoundRow::snd_scenery_p6, {24}, {0.45, 0.5, 0.55, 0.6, 0.65}, 650, 400, true},
        PlacedCase{"p3", SoundRow::snd_scenery_p3, {26, 27, 28, 29}, {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5}, 650, 400, true},
        PlacedCase{"p9", SoundRow::snd_scenery_p9, {73}, {0.02, 0.05, 0.06, 0.08, 0.1, 0.12, 0.14, 0.16}, 600, 900, false},
        PlacedCase{"p12", SoundRow::snd_scenery_p12, {74, 75, 76, 77}, {0.05, 0.08, 0.1, 0.6, 0.2, 0.24, 0.26, 0.28, 0.3, 0.32, 0.34}, 600, 700, false},
        PlacedCase{"traffic_light", SoundRow::snd_traffic_light, {30}, {1}, 700, 50, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Series ---------------------------------------------------------------------------------

// A series of 3 under way takes a new request only after its last play: the plays follow one
// another on the first frame after the previous one has ended, each at a new gain and pitch.
TEST(SoundDirector, AFarFieldSeriesPlaysBackToBackAndARequestWaitsForItsEnd) {
    DirectorRide r;
    constexpr SoundRow row = SoundRow::snd_scenery_p8;
    // Writing the count alone is enough to start the series; no request is needed for the first
    // three plays.
    r.set(row, SndSceneryP8Cell::snd_count, 3);
    int plays = 0, request_taken_at_play = 0;
    // It starts out true because the count is already 3 and nothing is playing, so the first frame
    // has to bring a play.
    bool due = true;  // a play is due in the next frame
    for (int n = 1; n <= 600; ++n) {
        r.step();
        const bool played = r.t.plays(23) == 1;
        EXPECT_EQ(played, due) << "frame " << n;
        if (played) {
            ++plays;
            EXPECT_TRUE(among({0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9},
                              r.cell(row, SndSceneryP8Cell::snd_gain)));
        }
        // The request is made in the frame of the first play, while two plays of the running
        // series are still to come.
        if (plays == 1 && played) r.set(row, SndSceneryP8Cell::snd_request, 1);
        // The cell also reads 0 before the request has been made; asking for more than one play
        // keeps that early zero from being taken for an accepted request.
        if (!request_taken_at_play && r.cell(row, SndSceneryP8Cell::snd_request) == 0 && plays > 1)
            request_taken_at_play = plays;
        // This is the forecast for the next frame, made from the state after this one: the sound
        // has ended, and either plays are left or a request is pending. A gap of even one silent
        // frame between two plays would break it.
        due = !r.audio().is_asset_playing(23) &&
              (r.cell(row, SndSceneryP8Cell::snd_count) > 0 ||
               r.cell(row, SndSceneryP8Cell::snd_request) == 1);
    }
    // Plays 1 to 3 use up the old count, and the fourth is the first of the requested series. That
    // series adds 1 to 7 plays, so the total lies between 4 and 10.
    EXPECT_EQ(request_taken_at_play, 4);
    EXPECT_GE(plays, 3 + 1);
    EXPECT_LE(plays, 3 + 7);
}

// A series of 8 to 21 plays, each after 30 silent frames, at one gain; then idle. It does not
// wait for the depot.
TEST(SoundDirector, TheLongSeriesPlaysAfterThirtySilentFramesEachTimeThenGoesIdle) {
    DirectorRide r;
    r.g().create<obj_03_depot_1>(0, obj_03_depot_1::kY);
    constexpr SoundRow row = SoundRow::snd_scenery_p10;
    // Here the state cell is the request. The frame that follows draws the count and the gain,
    // which is why both are read only after it.
    r.set(row, SndSceneryP10Cell::snd_state, 1);
    r.step();
    const double count = r.cell(row, SndSceneryP10Cell::snd_count);
    const double gain = r.cell(row, SndSceneryP10Cell::snd_gain);
    EXPECT_GE(count, 8);
    EXPECT_LE(count, 21);
    std::vector<int> at;
    // Frame 1 has already been stepped, so the numbering goes on from 2. The longest series has
    // its 21st play at frame 31 + 20 * 60 = 1231, well inside the limit of 2000.
    for (int n = 2; n <= 2000 && r.cell(row, SndSceneryP10Cell::snd_state) != 0; ++n) {
        r.step();
        if (r.t.plays(72)) at.push_back(n);
        EXPECT_EQ(r.cell(row, SndSceneryP10Cell::snd_gain), gain);
    }
    // A wrong number of plays ends the test here, before the first entry is read from a list that
    // might be empty.
    ASSERT_EQ(at.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(at[0], 31);  // the countdown starts in the request's frame: 30 silent frames
    // Each play lasts 30 frames (500 ms), then 30 frames of countdown.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 30 + 30) << i;
    EXPECT_EQ(r.cell(row, SndSceneryP10Cell::snd_state), 0);
}

// --- The tractor ----------------------------------------------------------------------------

TEST(SoundDirector, TheTractorFadesInAndOutAndStopsInTheFrameAfter) {
    DirectorRide r;
    constexpr SoundRow row = SoundRow::snd_tractor;
    const engine::EmitterId e = r.cell(row, SndTractorCell::snd_emitter);
    r.set(row, SndTractorCell::snd_state, 1);
    r.set(row, SndTractorCell::snd_x, 800);
    r.step();
    EXPECT_EQ(r.t.plays(25), 1u);
    EXPECT_DOUBLE_EQ(r.audio().emitter_gain(e), 0.01);
    // The gain is reached by repeated small additions, which do not hit 0.3 or 0 exactly in
    // floating point, hence the tolerance.
    auto at = [&](double g) { return std::fabs(r.audio().emitter_gain(e) - g) < 1e-9; };
    // The first frame leaves the gain at 0.01, and 58 further steps of 0.005 bring it to 0.3. The
    // way down takes 0.3 / 0.005 = 60 frames.
    EXPECT_EQ(r.frames_until([&] { return at(0.3); }), 58);
    r.set(row, SndTractorCell::snd_x, 500);  // the layer keeps it at the pattern
    r.set(row, SndTractorCell::snd_target, 0);
    EXPECT_EQ(r.frames_until([&] { return at(0); }), 60);
    EXPECT_EQ(r.audio().emitter_position(e).x, 500);
    // At gain 0 the loop is still held for one frame; the stop and the return to the idle state
    // come together in the next.
    EXPECT_TRUE(r.audio().is_asset_playing(25));
    r.step();
    EXPECT_FALSE(r.audio().is_asset_playing(25));
    EXPECT_EQ(r.cell(row, SndTractorCell::snd_state), 0);
}

// The tractor's and the toy plane's loops say "playing" in their state: a sound that was
// refused, or lost its voice to a louder one, leaves them idle, so they start again.
TEST(SoundDirector, ALoopRefusedOrStolenIsIdleAgainAndStartsAnew) {
    for (bool stolen : {false, true}) {
        SCOPED_TRACE(stolen ? "stolen" : "refused");
        DirectorRide r;
        std::vector<engine::SoundId> voices;
        // For a refusal the voices must be gone before the request is made; for a theft they are
        // taken only after the loop has been heard playing.
        if (!stolen) voices = take_every_voice(r);
        r.set(SoundRow::snd_tractor, SndTractorCell::snd_state, 1);
        r.step();
        if (stolen) {
            ASSERT_TRUE(r.audio().is_asset_playing(25));
            voices = take_every_voice(r);
        }
        EXPECT_FALSE(r.audio().is_asset_playing(25));
        // One more frame lets the row notice that its sound is not there and set its state back to
        // 0. Without that the state would go on saying "playing" and the new request below could
        // not start anything.
        r.step();
        EXPECT_EQ(r.cell(SoundRow::snd_tractor, SndTractorCell::snd_state), 0);
        give_back(r, voices);
        r.set(SoundRow::snd_tractor, SndTractorCell::snd_state, 1);  // the layer asks again
        r.step();
        EXPECT_TRUE(r.audio().is_asset_playing(25));
    }
    for (bool stolen : {false, true}) {
        SCOPED_TRACE(stolen ? "plane's engine stolen" : "plane's start refused");
        DirectorRide r;
        constexpr SoundRow row = SoundRow::snd_toy_plane;
        std::vector<engine::SoundId> voices;
        if (!stolen) voices = take_every_voice(r);
        // The plane needs no request: its presence in the room is what starts the sound. That is
        // also why, further down, giving back the voices is enough for a new start, whereas the
        // tractor has to be asked again.
        r.g().create<obj_03_toy_plane>(600, 150);
        r.step();
        if (stolen) {
            // State 2 means that the engine loop has taken over from the start sound, so the
            // voices are stolen from the loop and not from the start.
            ASSERT_LT(r.frames_until([&] { return r.cell(row, SndToyPlaneCell::snd_state) == 2; }),
                      60);
            voices = take_every_voice(r);
            r.step();
            EXPECT_EQ(r.t.plays(100), 0u) << "no voice for a new start either";
        }
        give_back(r, voices);
        // The new start goes through the start sound and state 1 again; it does not jump straight
        // back to the engine loop.
        r.step();
        EXPECT_EQ(r.t.plays(100), 1u) << "started anew";
        EXPECT_EQ(r.cell(row, SndToyPlaneCell::snd_state), 1);
        EXPECT_LT(r.frames_until([&] { return r.cell(row, SndToyPlaneCell::snd_state) == 2; }), 45);
        EXPECT_TRUE(r.audio().is_asset_playing(101));
    }
}

// --- The toy plane --------------------------------------------------------------------------

TEST(SoundDirector, TheToyPlanesEngineStartsAfterItsStartSoundFollowsThePlaneAndFadesWhenItIsGone) {
    DirectorRide r;
    r.g().glb.GLB_gsoundvolume = 0.5;
    constexpr SoundRow row = SoundRow::snd_toy_plane;
    const engine::EmitterId e = r.cell(row, SndToyPlaneCell::snd_emitter);
    auto* plane = r.g().create<obj_03_toy_plane>(600, 150);
    r.step();
    EXPECT_EQ(r.t.plays(100), 1u);
    EXPECT_EQ(r.cell(row, SndToyPlaneCell::snd_state), 1);
    EXPECT_DOUBLE_EQ(r.audio().emitter_gain(e), 0.8 * 0.5);
    // 0.65 s of the start sound: 39 frames.
    EXPECT_EQ(r.frames_until([&] { return r.t.plays(101) == 1; }), 39);
    EXPECT_EQ(r.cell(row, SndToyPlaneCell::snd_state), 2);
    EXPECT_TRUE(r.calls_with({"\"op\":\"play\"", "\"asset\":101", "\"loop\":true"}) == 1);
    // Set to 0.01 and gliding to 1 over 200 ms (12 frames), one frame of it gone by now.
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(101), 0.01 + 0.99 / 12);
    r.step(11);
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(101), 1);
    const engine::Vec3 at = r.audio().emitter_position(e);
    EXPECT_EQ(at.x, plane->x);
    EXPECT_EQ(at.y, plane->y);
    EXPECT_EQ(at.z, 100);
    plane->image_angle = 15;  // nose down: higher
    plane->direction_intention = 15;
    r.step();
    EXPECT_NEAR(r.audio().emitter_pitch(e), 1 - plane->image_angle / 300, 1e-9);

    r.g().destroy(plane);
    int stopped = 0;
    for (int n = 1; n <= 100 && !stopped; ++n) {
        r.step();
        if (!r.audio().is_asset_playing(101)) stopped = n;
    }
    // The fade runs on the gain before the volume is applied, so it starts at 0.8 and not at the
    // 0.4 heard on the emitter. 80 frames bring it to 0, and the stop follows in the next one.
    EXPECT_EQ(stopped, 81);  // 0.8 down by 0.01 a frame
    EXPECT_EQ(r.cell(row, SndToyPlaneCell::snd_state), 0);
}

TEST(SoundDirector, AToyPlaneGoneBeforeItsEngineStartsLeavesTheRowIdle) {
    DirectorRide r;
    auto* plane = r.g().create<obj_03_toy_plane>(600, 150);
    // The start sound lasts 39 frames, so the plane goes away about halfway through it. The 60
    // frames stepped later reach well past the moment at which the engine would have started.
    r.step(20);
    r.g().destroy(plane);
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_toy_plane, SndToyPlaneCell::snd_state), 0);
    r.step(60);
    EXPECT_FALSE(r.audio().is_asset_playing(101));
}

// --- The clock and the big station ----------------------------------------------------------

TEST(SoundDirector, TheClockStrikesTwentyTimesWithASwellAndTheNextSeriesGoesOnFromItsLastGain) {
    DirectorRide r;
    constexpr SoundRow row = SoundRow::snd_clock;
    const engine::EmitterId e = r.cell(row, SndClockCell::snd_emitter);
    // Steps the ride until the wanted number of strikes has been heard and notes the emitter's
    // gain in the frame of each strike. The limit of 2000 frames ends the wait if the strikes stop
    // coming, and the list is then shorter.
    auto strikes = [&](std::size_t want) {
        std::vector<double> gains;
        for (int n = 0; n < 2000 && gains.size() < want; ++n) {
            r.step();
            if (r.t.plays(31)) gains.push_back(r.audio().emitter_gain(e));
        }
        return gains;
    };
    r.set(row, SndClockCell::snd_request, 1);
    r.set(row, SndClockCell::snd_x, 900);
    // The gain goes up by 0.1 or down by 0.05 from strike to strike. It climbs to 0.41, sways
    // between 0.36 and 0.46 up to the twelfth strike, and from then on falls steadily to 0.06.
    const std::vector<double> want{0.11, 0.21, 0.31, 0.41, 0.36, 0.46, 0.41, 0.36, 0.46, 0.41,
                                   0.36, 0.46, 0.41, 0.36, 0.31, 0.26, 0.21, 0.16, 0.11, 0.06};
    const std::vector<double> got = strikes(20);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
    EXPECT_EQ(r.cell(row, SndClockCell::snd_request), 0);
    EXPECT_EQ(r.cell(row, SndClockCell::snd_count), 20);
    r.step(100);
    EXPECT_EQ(r.t.plays(31), 0u);  // the series is over
    r.set(row, SndClockCell::snd_request, 1);
    const std::vector<double> next = strikes(6);
    // The gain is not reset between series: the last strike left 0.06, so the first one here is
    // 0.06 + 0.1 = 0.16.
    const std::vector<double> next_want{0.16, 0.26, 0.36, 0.46, 0.41, 0.36};
    for (std::size_t i = 0; i < next_want.size(); ++i) EXPECT_NEAR(next[i], next_want[i], 1e-9);
}

TEST(SoundDirector, TheBigStationSoundsOnce151FramesAfterItsBuildingEntersTheBandAndIsArmedAgain) {
    DirectorRide r;
    auto* bg = r.g().create<obj_03_bigstation1_bg>(-100, 630);
    r.step(5);
    EXPECT_EQ(r.cell(SoundRow::snd_bigstation, SndBigstationCell::snd_state), 0);
    // At -100 the building was outside the band and the row stayed idle. The first frame at -175
    // notices the entry, and 151 more pass before the sound, which makes the 1 + 151 below.
    bg->x = -175;
    // In the band from this frame on: the sound 151 frames later.
    EXPECT_EQ(r.frames_until([&] { return r.t.plays(32) == 1; }), 1 + 151);
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(32), 0.4);
    // The building stays in the band all this time, and state 3 holds the row back from sounding
    // again. Leaving the band, here at -190, is what returns it to 0 and arms it.
    r.step(300);
    EXPECT_EQ(r.cell(SoundRow::snd_bigstation, SndBigstationCell::snd_state), 3);  // once only
    bg->x = -190;
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_bigstation, SndBigstationCell::snd_state), 0);
    bg->x = -171;
    EXPECT_EQ(r.frames_until([&] { return r.t.plays(32) == 1; }), 1 + 151);
}

// --- The apples -----------------------------------------------------------------------------

struct AppleCase {
    const char* name;
    SoundRow row;
    // An empty list of offsets means that the start offset is not checked for that case.
    std::vector<double> assets, gains, pitches, offsets;
};

class Apples : public ::testing::TestWithParam<AppleCase> {};

// A finger held on the heap asks every frame: a sound, then a cooldown of 5, 10, 12 or 15
// frames in which the requests are dropped.
TEST_P(Apples, SoundOnceThenCoolDownWhileRequestsComeEveryFrame) {
    const AppleCase& c = GetParam();
    DirectorRide r;
    std::vector<int> at;
    for (int n = 1; n <= 400; ++n) {
        // The request is written anew before each frame, so a cooldown that merely postponed
        // requests would show up as gaps other than the four allowed ones.
        r.set(c.row, OneShotCell::snd_request, 1);
        r.step();
        const double asset = r.cell(c.row, OneShotCell::snd_asset);
        // The asset cell keeps its value between plays, so the play count of this frame, not the
        // cell, tells whether a sound has started.
        if (!r.t.plays(static_cast<int>(asset))) continue;
        at.push_back(n);
        EXPECT_TRUE(among(c.assets, asset)) << asset;
        EXPECT_TRUE(among(c.gains, r.cell(c.row, OneShotCell::snd_gain)));
        EXPECT_DOUBLE_EQ(r.audio().asset_gain(static_cast<int>(asset)),
                         r.cell(c.row, OneShotCell::snd_gain));
        EXPECT_TRUE(among(c.pitches, r.audio().asset_pitch(static_cast<int>(asset))));
        if (!c.offsets.empty()) {
            EXPECT_TRUE(among(c.offsets, r.audio().asset_offset(static_cast<int>(asset))));
        }
        EXPECT_EQ(r.cell(c.row, OneShotCell::snd_request), 0) << "dropped in the cooldown";
    }
    ASSERT_GT(at.size(), 20u);
    std::vector<int> gaps;
    for (std::size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
    for (int gap : gaps) EXPECT_TRUE(gap == 5 || gap == 10 || gap == 12 || gap == 15) << gap;
    // Membership in the allowed set is not enough: a cooldown that is never drawn fails here. Even
    // with nothing but gaps of 15, 400 frames leave room for some 26 of them.
    for (int k : {5, 10, 12, 15})
        EXPECT_NE(std::find(gaps.begin(), gaps.end(), k), gaps.end()) << "cooldown " << k;
}

INSTANTIATE_TEST_SUITE_P(
    SoundDirector, Apples,
    ::testing::Values(
        AppleCase{"throw", SoundRow::snd_apple_throw, {78, 79, 80, 81}, {0.8, 0.825, 0.85},
                  {0.9, 0.95, 0.96, 0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.04}, {}},
        AppleCase{"bounce", SoundRow::snd_apple_bounce, {82}, {0.3, 0.35, 0.4, 0.45},
                  {0.85, 0.9, 0.95, 0.96, 0.97, 0.98, 0.99, 1, 1.01, 1.02, 1.04},
                  {0, 0.001, 0.0012, 0.0014}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The roadside ---------------------------------------------------------------------------

struct MushroomCase {
    const char* name;
    // The value of the request chooses the sound: 1 draws one of four assets, 2 has a single one.
    double request;
    std::vector<double> assets;
};

class Mushrooms : public ::testing::TestWithParam<MushroomCase> {};

TEST_P(Mushrooms, SoundFromTheMiddleOfAllMushroomsAndWaitWhileThereIsNone) {
    const MushroomCase& c = GetParam();
    DirectorRide r;
    constexpr SoundRow row = SoundRow::snd_mushrooms;
    r.g().glb.GLB_gsoundvolume = 0.5;
    r.set(row, SndMushroomsCell::snd_request, c.request);
    // Without a mushroom there is no middle to play from, so the request must survive these frames
    // unchanged, with its value of 1 or 2 intact.
    r.step(3);
    EXPECT_EQ(r.cell(row, SndMushroomsCell::snd_request), c.request) << "no mushroom: it waits";
    r.g().create<obj_03_mushroom>(100, 690);
    r.g().create<obj_03_mushroom>(300, 690);
    r.step();
    EXPECT_EQ(r.cell(row, SndMushroomsCell::snd_request), 0);
    const double asset = r.cell(row, SndMushroomsCell::snd_asset);
    EXPECT_TRUE(among(c.assets, asset)) << asset;
    EXPECT_EQ(r.t.plays(static_cast<int>(asset)), 1u);
    const engine::EmitterId e = r.cell(row, SndMushroomsCell::snd_emitter);
    const engine::Vec3 at = r.audio().emitter_position(e);
    // The mean of 100 and 300. The height is 680 although both mushrooms are created at 690.
    EXPECT_EQ(at.x, 200);
    EXPECT_EQ(at.y, 680);
    EXPECT_EQ(at.z, 70);
    EXPECT_DOUBLE_EQ(r.audio().emitter_gain(e), 0.75 * 0.5);
}

INSTANTIATE_TEST_SUITE_P(SoundDirector, Mushrooms,
                         ::testing::Values(MushroomCase{"spore", 1, {85, 86, 87, 88}},
                                           MushroomCase{"empty", 2, {89}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundDirector, APopPlaysItsTwoSoundsAtThePoppedBalloon) {
    DirectorRide r;
    constexpr SoundRow row = SoundRow::snd_balloon_pop;
    const engine::EmitterId e = r.cell(row, SndBalloonPopCell::snd_emitter);
    r.set(row, SndBalloonPopCell::snd_request, 1);
    r.set(row, SndBalloonPopCell::snd_x, 420);
    r.step();
    EXPECT_EQ(r.t.plays(92), 1u);
    EXPECT_EQ(r.t.plays(93), 1u);
    EXPECT_EQ(r.audio().emitter_position(e).x, 420);
    EXPECT_DOUBLE_EQ(r.audio().emitter_gain(e), 0.9);
    // Gain and pitch vary from pop to pop, so only their ranges are checked, while the emitter's
    // gain is fixed at 0.9.
    EXPECT_GE(r.audio().asset_gain(93), 0.15);
    EXPECT_LE(r.audio().asset_gain(93), 0.4);
    EXPECT_GE(r.audio().emitter_pitch(e), 0.98);
    EXPECT_LE(r.audio().emitter_pitch(e), 1.1);
}

struct SqueakCase {
    const char* name;
    int balloons;
    double y;
    bool squeaks;
    // Kept apart from the squeaking because a high bunch still has its middle written to the row,
    // yet stays silent.
    bool mean_written;
};

class Squeaks : public ::testing::TestWithParam<SqueakCase> {};

// Balloons right of x 1320 do not rise, so they keep the height the case gives them.
TEST_P(Squeaks, ABunchOfSevenOrMoreSqueaksFromItsMiddleUnlessItFloatsHigh) {
    const SqueakCase& c = GetParam();
    DirectorRide r;
    double sum = 0;
    for (int i = 0; i < c.balloons; ++i) {
        r.g().create<obj_03_balloons>(1330 + 10 * i, 0)->y = c.y;  // it draws its own height
        sum += 1330 + 10 * i;
    }
    // A marker that no balloon's x can equal: if it is still there at the end, no middle was
    // written. Seven balloons stand at 1330 to 1390 and replace it with 1360.
    r.set(SoundRow::snd_balloon_pop, SndBalloonPopCell::snd_x, -1);
    int squeaks = 0;
    for (int n = 0; n < 400; ++n) {
        r.step();
        // Any of the six squeak assets counts, since the test only asks whether the bunch squeaks
        // at all.
        for (int a = 94; a <= 99; ++a) squeaks += static_cast<int>(r.t.plays(a));
    }
    EXPECT_EQ(squeaks > 0, c.squeaks) << squeaks;
    EXPECT_EQ(r.cell(SoundRow::snd_balloon_pop, SndBalloonPopCell::snd_x),
              c.mean_written ? sum / c.balloons : -1);
    if (c.squeaks) {
        const double g = r.cell(SoundRow::snd_balloons, SndBalloonsCell::snd_gain);
        EXPECT_GE(g, 0.05);
        EXPECT_LE(g, 0.15);
        // Squeaks and pops share the emitter and the x cell of the pop's row. A squeak therefore
        // puts its own gain and pitch on that emitter, where a pop puts 0.9.
        const engine::EmitterId e = r.cell(SoundRow::snd_balloon_pop, SndBalloonPopCell::snd_emitter);
        EXPECT_DOUBLE_EQ(r.audio().emitter_gain(e), g);
        EXPECT_GE(r.audio().emitter_pitch(e), 1);
        EXPECT_LE(r.audio().emitter_pitch(e), 1.2);
    }
}

// Six and seven balloons at the same height pin down the size at which squeaking begins. The nine
// at y 110 are enough in number, so their silence comes from the height alone.
INSTANTIATE_TEST_SUITE_P(SoundDirector, Squeaks,
                         ::testing::Values(SqueakCase{"six_are_quiet", 6, 300, false, false},
                                           SqueakCase{"seven_squeak", 7, 300, true, true},
                                           SqueakCase{"high_ones_are_quiet", 9, 110, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pibbleton

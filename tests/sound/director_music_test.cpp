// The sound director's frame and music: it runs after every other end_update, starts the music
// with the track for the passengers aboard, raises it, ducks it before a light, the heap and
// the cart, fades it out and stops it at a station and starts it again; and its two factors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "director_fixture.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "ride/obj_03_heap_apple.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/obj_03_traffic_light.hpp"

namespace pibbleton {
namespace {
using testing::DirectorRide;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Rings the bell from its own end_update, after the director in instance order.
class obj_test_late_bell : public GameObject<obj_test_late_bell> {
public:
    static constexpr std::string_view kName = "test_late_bell";
    void end_update() override {
        game().glb.GLB_sounds.set(SoundRow::snd_bell, SndBellCell::snd_request, 1);
    }
};

TEST(SoundDirector, HearsThisFramesRequestsFromEndUpdatesThatComeAfterItInInstanceOrder) {
    DirectorRide r;
    r.g().register_object<obj_test_late_bell>();
    r.g().create<obj_test_late_bell>(0, 0);
    r.step();
    EXPECT_EQ(r.t.plays(12), 1u);  // in the same frame, not the next
    EXPECT_EQ(r.cell(SoundRow::snd_bell, SndBellCell::snd_request), 0);
}

TEST(SoundDirector, AsksForTheRoomsAudioGroupAndTheRoomsSoundsPlayOnceItHasLoaded) {
    DirectorRide r;
    EXPECT_TRUE(r.audio().group_loaded(kTrainAudioGroup));
    // The country ambience plays from the first frames of the visit, looped.
    EXPECT_TRUE(r.audio().is_asset_playing(4));
}

// --- The start ------------------------------------------------------------------------------

enum class Stop { none, station, big_station };
struct MusicStartCase {
    const char* name;
    double anchor;
    double seats1, seats2;
    double velocity;
    double depot_x;  // kNone: no depot
    Stop stop;
    double track;  // 0: the music does not start
    double gain;   // the row's gain after the start (the test leaves 0.3 in it before)
};

class MusicStart : public ::testing::TestWithParam<MusicStartCase> {};

TEST_P(MusicStart, TheFirstTestThatHoldsPicksTheTrackAndTheStartGain) {
    const MusicStartCase& c = GetParam();
    DirectorRide r;
    r.train(TrainCell::scroll_anchor_target, c.anchor);
    r.train(TrainCell::train_velocity, c.velocity);
    r.ev().set(EventRow::wagon_1, WagonCell::wagon_seats, c.seats1);
    r.ev().set(EventRow::wagon_2, WagonCell::wagon_seats, c.seats2);
    if (!std::isnan(c.depot_x)) r.g().create<obj_03_depot_1>(c.depot_x, obj_03_depot_1::kY);
    if (c.stop == Stop::station) r.g().create<obj_03_station>(2000, 720);
    if (c.stop == Stop::big_station) r.g().create<obj_03_bigstation1_bg>(2000, 630);
    r.set(SoundRow::snd_music, SndMusicCell::snd_gain, 0.3);
    r.step();
    if (c.track == 0) {
        EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_state), 0);
        EXPECT_FALSE(r.audio().is_asset_playing(172) || r.audio().is_asset_playing(173));
        return;
    }
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_state), 1);
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_asset), c.track);
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_target), 0.8);
    EXPECT_DOUBLE_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_gain), c.gain);
    EXPECT_EQ(r.t.plays(c.track), 1u);
    EXPECT_EQ(r.calls_with({"\"op\":\"play\"", "\"asset\":" + std::to_string(int(c.track)),
                            "\"loop\":true"}),
              1u);
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(static_cast<int>(c.track)), c.gain);  // music volume 1
    // Passengers boarding while it plays do not change the track.
    r.ev().set(EventRow::wagon_1, WagonCell::wagon_seats, c.track == 172 ? 22 : 11);
    r.ev().set(EventRow::wagon_2, WagonCell::wagon_seats, 11);
    r.step(3);
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_asset), c.track);
    EXPECT_TRUE(r.audio().is_asset_playing(static_cast<int>(c.track)));
}

INSTANTIATE_TEST_SUITE_P(
    SoundDirector, MusicStart,
    ::testing::Values(
        MusicStartCase{"empty_running_past_the_depot", anchor_cruise, 11, 11, 2, -500, Stop::none, 172, 0.3},
        MusicStartCase{"empty_depot_not_far_enough", anchor_cruise, 11, 11, 2, -499, Stop::none, 0, 0},
        MusicStartCase{"empty_too_slow", anchor_cruise, 11, 11, 1.9, -800, Stop::none, 0, 0},
        MusicStartCase{"empty_at_a_station", anchor_cruise, 11, 11, 0, kNone, Stop::station, 172, 0.05},
        MusicStartCase{"left_seat_running", anchor_cruise, 21, 11, 3, -600, Stop::none, 173, 0.3},
        MusicStartCase{"rear_right_seat_big_station", anchor_cruise, 11, 12, 0, kNone, Stop::big_station, 173, 0.05},
        MusicStartCase{"occupied_early_wins_over_the_stop", anchor_cruise, 22, 22, 5, -700, Stop::station, 173, 0.3},
        MusicStartCase{"not_cruising", anchor_start, 11, 11, 5, -700, Stop::station, 0, 0},
        MusicStartCase{"nowhere_to_start", anchor_cruise, 11, 11, 0, kNone, Stop::none, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Its life -------------------------------------------------------------------------------

struct MusicLife : DirectorRide {
    double gain() { return cell(SoundRow::snd_music, SndMusicCell::snd_gain); }
    // Steps until the music's gain passes `level` upward, then until it is exactly `settle`.
    std::pair<int, int> pass_and_settle(double level, double settle) {
        int passed = 0, n = 0;
        while (n < 1000) {
            step();
            ++n;
            if (!passed && gain() > level) passed = n;
            if (gain() == settle) return {passed, n};
        }
        return {passed, n};
    }
};

TEST(SoundDirector, TheMusicRisesDucksReturnsFadesOutStopsAndStartsAgainWithTheTrackThatFits) {
    MusicLife r;
    r.g().glb.GLB_gmusicvolume = 0.5;
    r.train(TrainCell::scroll_anchor_target, anchor_cruise);
    auto* station = r.g().create<obj_03_station>(2000, 720);
    r.step();  // the start: track 172 at 0.05, looped; the steps begin with the next frame
    ASSERT_EQ(r.t.plays(172), 1u);
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(172), 0.05 * 0.5);

    // Up to 0.8: past it on the 122nd step at 0.814, then to and fro until the 149th.
    const auto [up_passed, up_settled] = r.pass_and_settle(0.8, 0.8);
    EXPECT_EQ(up_passed, 122);
    EXPECT_EQ(up_settled, 149);
    EXPECT_DOUBLE_EQ(r.audio().asset_gain(172), 0.8 * 0.5);

    // A red light 300 px or more ahead: the target is 0.2 from the next frame on, reached on the
    // 58th step.
    r.g().create<obj_03_traffic_light>(900, 650);
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_stop);
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_target), 0.2);
    EXPECT_EQ(r.frames_until([&] { return r.gain() == 0.2; }), 58);

    // Green: back to 0.8, past it on the 59th step, settled on the 78th.
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_go);
    r.step();
    const auto [back_passed, back_settled] = r.pass_and_settle(0.8, 0.8);
    EXPECT_EQ(back_passed, 59);
    EXPECT_EQ(back_settled, 78);

    // Arriving at the station: the target 0 (the light's green would say 0.8, and comes later
    // in the frame, so the light goes first); the track stops on the 293rd step.
    r.g().destroy(r.g().first<obj_03_traffic_light>());
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_stop);
    r.train(TrainCell::scroll_anchor_target, anchor_station);
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_target), 0);
    const int stopped = r.frames_until([&] { return !r.audio().is_asset_playing(172); });
    EXPECT_EQ(stopped, 293);
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_state), 0);
    EXPECT_LT(r.gain(), 0.001);
    EXPECT_EQ(r.calls_with({"\"op\":\"stop\""}), 1u);
    r.step(5);
    EXPECT_FALSE(r.audio().is_asset_playing(172));  // it stays off while the train stands

    // Cruising again with a passenger aboard and the station still there: track 173 from 0.05.
    r.ev().set(EventRow::wagon_2, WagonCell::wagon_seats, right_seat_taken);
    r.train(TrainCell::scroll_anchor_target, anchor_cruise);
    r.step();
    EXPECT_EQ(r.t.plays(173), 1u);
    EXPECT_EQ(r.gain(), 0.05);
    (void)station;
}

TEST(SoundDirector, TheMusicFadesFromItsDuckedGainToAStopOnThe236thStep) {
    MusicLife r;
    // A light passed earlier has gone back to stop, so its green does not override the station.
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_stop);
    r.train(TrainCell::scroll_anchor_target, anchor_cruise);
    r.g().create<obj_03_bigstation1_bg>(2000, 630);
    r.step();
    r.set(SoundRow::snd_music, SndMusicCell::snd_gain, 0.2);
    r.train(TrainCell::scroll_anchor_target, anchor_station);
    r.step();  // a step toward 0.8, and the target 0 for the next frame
    r.set(SoundRow::snd_music, SndMusicCell::snd_gain, 0.2);
    EXPECT_EQ(r.frames_until([&] { return !r.audio().is_asset_playing(172); }), 236);
}

// The apple heap itself: lying ahead it ducks the music, a finger held on its top throws apples
// that sound through the director with their cooldowns, and once it opens its own target of 0.8
// brings the music back.
TEST(SoundDirector, TheAppleHeapDucksTheMusicItsApplesSoundAndItsOpeningBringsTheMusicBack) {
    MusicLife r;
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_stop);
    r.train(TrainCell::scroll_anchor_target, anchor_cruise);
    r.g().create<obj_03_station>(2000, 720);
    r.step();
    r.set(SoundRow::snd_music, SndMusicCell::snd_gain, 0.8);
    r.g().create<obj_03_heap_apple>(900, 630);  // 300 px ahead of the locomotive
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_target), 0.2);
    EXPECT_EQ(r.frames_until([&] { return r.gain() == 0.2; }), 58);

    // The top row's first apple, 7 rows up and in.
    r.t.press(900 + 7 * 12, 630 - 7 * 20);
    int throws = 0;
    for (int n = 0; n < 120; ++n) {
        r.step();
        for (int a = 78; a <= 81; ++a) throws += static_cast<int>(r.t.plays(a));
    }
    r.t.release();
    EXPECT_GT(throws, 2);
    EXPECT_LE(throws, 120 / 5 + 1);  // at most one per shortest cooldown
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_target), 0.2);

    r.ev().set(EventRow::apple_heap, AppleHeapCell::apple_heap_count, 20);  // few enough left
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_target), 0.8);
    // The heap set it in its update, before the director's step of that frame: one step of the
    // return came in that frame already.
    const auto [passed, settled] = r.pass_and_settle(0.8, 0.8);
    EXPECT_EQ(passed, 58);
    EXPECT_EQ(settled, 77);
}

// Later tests of a frame override earlier ones: the heap ahead ducks even under a green light;
// a filled cart gives 0.8 back.
struct TargetCase {
    const char* name;
    double light_state;
    bool light_ahead;
    double heap_active, heap_x;
    double hay, cart_x;
    double want;
};

class MusicTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(MusicTarget, ALaterObstacleOverridesAnEarlierOne) {
    const TargetCase& c = GetParam();
    DirectorRide r;
    r.train(TrainCell::scroll_anchor_target, anchor_cruise);
    r.g().create<obj_03_station>(2000, 720);
    r.step();  // started, target 0.8
    r.set(SoundRow::snd_music, SndMusicCell::snd_target, 0.5);  // what the frame will override
    if (c.light_ahead) r.g().create<obj_03_traffic_light>(950, 650);
    r.ev().set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, c.light_state);
    r.ev().set(EventRow::apple_heap, AppleHeapCell::apple_heap_active, c.heap_active);
    r.ev().set(EventRow::apple_heap, AppleHeapCell::apple_heap_x, c.heap_x);
    r.ev().set(EventRow::hay_cart, HayCartCell::cart_hay_count, c.hay);
    r.ev().set(EventRow::hay_cart, HayCartCell::cart_stop_x, c.cart_x);
    r.step();
    EXPECT_EQ(r.cell(SoundRow::snd_music, SndMusicCell::snd_target), c.want);
}

// The locomotive stands at x 600: the light ducks from x 900 on, the heap and the cart's stop
// from 810 to 1300.
INSTANTIATE_TEST_SUITE_P(
    SoundDirector, MusicTarget,
    ::testing::Values(
        TargetCase{"nothing_ahead_keeps_it", light_stop, false, 0, 0, 9, 0, 0.5},
        TargetCase{"green_without_a_light", light_go, false, 0, 0, 9, 0, 0.8},
        TargetCase{"red_light_ahead", light_stop, true, 0, 0, 9, 0, 0.2},
        TargetCase{"heap_under_green", light_go, false, 1, 810, 9, 0, 0.2},
        TargetCase{"heap_too_far", light_go, false, 1, 1301, 9, 0, 0.8},
        TargetCase{"heap_cleared", light_stop, false, 0, 900, 9, 0, 0.5},
        TargetCase{"cart_not_full", light_go, false, 0, 0, 8, 1300, 0.2},
        TargetCase{"cart_full_under_the_heap", light_stop, false, 1, 900, 9, 900, 0.8},
        TargetCase{"cart_too_near", light_stop, false, 0, 0, 3, 809, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The factors ----------------------------------------------------------------------------

struct FactorCase {
    const char* name;
    double music_gain, music_volume;
    double depot_x;  // kNone: no depot
    bool platform;   // a big station's platform in the room
    double big_station_x;
    double train_vol_sound, big_station_snd;
};

class Factors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(Factors, TrainVolSoundFollowsTheMusicAndBigStationSndTheDepotAndThePlatform) {
    const FactorCase& c = GetParam();
    DirectorRide r;
    r.g().glb.GLB_gmusicvolume = c.music_volume;
    r.set(SoundRow::snd_music, SndMusicCell::snd_gain, c.music_gain);  // the music is off
    if (!std::isnan(c.depot_x)) r.g().create<obj_03_depot_1>(c.depot_x, obj_03_depot_1::kY);
    if (c.platform) r.g().create<obj_03_bigstation1_gr>(2000, 720);
    r.ev().set(EventRow::big_station, BigStationCell::big_station_x, c.big_station_x);
    r.step();
    EXPECT_NEAR(r.director().train_vol_sound, c.train_vol_sound, 1e-4);
    EXPECT_EQ(r.director().big_station_snd, c.big_station_snd);
}

INSTANTIATE_TEST_SUITE_P(
    SoundDirector, Factors,
    ::testing::Values(
        FactorCase{"music_up", 0.8, 1, kNone, false, 0, 0.1333, 1},
        FactorCase{"music_faded_out", 0, 1, kNone, false, 0, 0.6667, 1},
        FactorCase{"music_volume_off", 0, 0, kNone, false, 0, 1.3333, 1},
        FactorCase{"half_music_volume", 0.8, 0.5, kNone, false, 0, 0.4667, 1},
        FactorCase{"platform_near", 0.05, 1, kNone, true, 0, 0.6333, 0.25},
        FactorCase{"platform_left_edge", 0.05, 1, kNone, true, -1200, 0.6333, 1},
        FactorCase{"platform_right_edge", 0.05, 1, kNone, true, 299, 0.6333, 0.25},
        FactorCase{"platform_beyond", 0.05, 1, kNone, true, 300, 0.6333, 1},
        FactorCase{"no_platform", 0.05, 1, kNone, false, 0, 0.6333, 1},
        FactorCase{"depot_over_platform", 0.05, 1, -900, true, 0, 0.6333, 0.125},
        FactorCase{"depot_too_far_left", 0.05, 1, -1000, true, 0, 0.6333, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pibbleton

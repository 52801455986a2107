// The small station: the train brakes and stands at its platform, the cells it writes every
// frame, the scroll anchor as it passes, the clock's chime on a tap, and its six looks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../engine/allocation_count.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// A boar anywhere in the room opens every small station.
class obj_test_boar : public GameObject<obj_test_boar> {
public:
    static constexpr std::string_view kName = "03_boar";
};

struct Ride {
    testing::TestGame t;
    Ride() {
        t.game().register_object<obj_test_boar>();
        t.start();
        t.game().room_goto("room_train");
        t.step();
        t.without_route();
        t.step();  // past the room's first drawn frame, which preloads sheets at the origin
        set(TrainCell::train_coupled, 1);
        set(TrainCell::scroll_anchor_target, anchor_cruise);
    }
    Table& ev() { return t.game().glb.GLB_event; }
    double cell(TrainCell c) { return ev()(EventRow::train, c); }
    void set(TrainCell c, double v) { ev().set(EventRow::train, c, v); }
    double st(StationCell c) { return ev()(EventRow::station, c); }
    double clock_sound(SndClockCell c) { return t.game().glb.GLB_sounds(SoundRow::snd_clock, c); }
    // As the route schedule creates a station: its look, the stop pending, then the station.
    obj_03_station* station(double x, double style = 1, double pending = 1) {
        ev().set(EventRow::station, StationCell::station_style, style);
        ev().set(EventRow::station, StationCell::station_stop_pending, pending);
        return t.game().create<obj_03_station>(x, 720);
    }
    // Holds the world still: the locomotive stands left of the anchor, so nothing scrolls.
    void hold_world() {
        set(TrainCell::scroll_anchor_x, 1200);
        set(TrainCell::scroll_anchor_target, 1200);
        set(TrainCell::scroll_speed, 0);
        set(TrainCell::train_velocity, 0);
        set(TrainCell::loco_x, 1000);
    }
    // A press on the track ahead of the locomotive in every other frame.
    void push(int i) {
        if (i % 2 == 0) t.press(cell(TrainCell::loco_x) + 200, 650);
        else t.release();
        t.step();
    }
    double still() { return std::fabs(cell(TrainCell::scroll_speed) + cell(TrainCell::train_velocity)); }
};

TEST(SmallStation, TheTrainBrakesStandsAtThePlatformAndLeavesAgain) {
    Ride r;
    obj_03_station* s = r.station(2500);
    ASSERT_EQ(r.t.game().count("03_station_collision"), 1);
    bool seen_standing = false, seen_station_anchor = false;
    int frame_left = -1;
    for (int i = 0; i < 6000 && r.t.game().count("03_station") > 0; ++i) {
        const bool stood = r.st(StationCell::train_at_station) == 1;
        r.push(i);
        if (r.t.game().count("03_station") == 0) break;
        // The cells it writes every frame, and the strip that trails it by one frame's scroll.
        ASSERT_EQ(r.st(StationCell::station_x), s->x) << i;
        if (auto* strip = r.t.game().first<obj_03_station_collision>()) {
            ASSERT_NEAR(strip->x, s->x - 30, r.cell(TrainCell::scroll_speed) / 2 + 1e-9) << i;
            ASSERT_EQ(strip->y, 550);
        } else {
            // The strip leaves first, once it is at -800 or less.
            ASSERT_LE(s->x - 30, -800 + r.cell(TrainCell::scroll_speed) / 2) << i;
        }
        const double gap = r.cell(TrainCell::loco_x) - s->x;
        // While the stop is pending the train never rolls past the platform.
        if (r.st(StationCell::station_stop_pending) == 1) {
            ASSERT_LE(gap, 1000) << i;
        }
        if (r.st(StationCell::train_at_station) == 1) {
            seen_standing = true;
            ASSERT_GE(gap, 600) << i;
            ASSERT_LE(gap, 1000) << i;
            ASSERT_LT(r.still(), 1) << i;
            // Standing past the station ends the stop: the child may drive on.
            if (r.still() <= 0.5) {
                ASSERT_EQ(r.st(StationCell::station_stop_pending), 0) << i;
            }
        } else if (stood) {
            frame_left = i;
        }
        const double d = s->x - r.cell(TrainCell::loco_x);
        const double target = r.cell(TrainCell::scroll_anchor_target);
        if (d < -400 && d > -1500) {
            ASSERT_EQ(target, anchor_station) << i;
            seen_station_anchor = true;
        } else if (d <= -1500) {
            ASSERT_EQ(target, anchor_cruise) << i;
        }
    }
    EXPECT_TRUE(seen_standing);
    EXPECT_EQ(r.st(StationCell::station_stop_pending), 0);
    EXPECT_GE(frame_left, 0) << "the train never left the platform";
    EXPECT_TRUE(seen_station_anchor);
    // Gone off the left edge, with its strip; the row keeps its last values.
    EXPECT_EQ(r.t.game().count("03_station"), 0);
    EXPECT_EQ(r.t.game().count("03_station_collision"), 0);
    r.t.step(5);
    EXPECT_LE(r.st(StationCell::station_x), -800);
    EXPECT_EQ(r.st(StationCell::train_at_station), 0);
}

TEST(SmallStation, StandingStillAtThePlatformKeepsTrainAtStationSet) {
    Ride r;
    r.station(2500);
    int i = 0;
    for (; i < 6000 && r.st(StationCell::train_at_station) == 0; ++i) r.push(i);
    ASSERT_EQ(r.st(StationCell::train_at_station), 1);
    r.t.release();
    const obj_03_station* s = r.t.game().first<obj_03_station>();
    // The anchor moves right over the standing train; the train stays at the platform.
    for (int k = 0; k < 300; ++k) {
        r.t.step();
        ASSERT_EQ(r.st(StationCell::train_at_station), 1) << k;
    }
    EXPECT_EQ(r.cell(TrainCell::scroll_anchor_target), anchor_station);
    // Halted at the platform: the stop is over.
    const double gap = r.cell(TrainCell::loco_x) - s->x;
    EXPECT_GE(gap, 600);
    EXPECT_LE(gap, 1000);
    EXPECT_LT(r.still(), 0.01);
    EXPECT_EQ(r.st(StationCell::station_stop_pending), 0);
}

struct PlatformCase {
    double gap;       // loco_x - station_x
    double velocity;  // train_velocity set before the frame (friction takes 0.0125 off it)
    double at_station;
    double stop_pending;  // after the frame, from 1
};

TEST(SmallStation, TrainAtStationAndTheStopReleaseAtTheirEdges) {
    const PlatformCase cases[] = {
        {930, 0, 1, 0},         // halted at the aim: both in the same frame
        {600, 0, 1, 0},         // the platform's near end
        {1000, 0, 1, 0},        // its far end
        {599, 0, 0, 0},         // just short of it: the stop is over all the same
        {1001, 0, 0, 0},        // just past it
        {401, 0, 0, 0},         // 401 px behind is past the station
        {400, 0, 0, 1},         // 400 is not
        {931, 0.5125, 1, 0},    // 0.5 over the ground: standing for the release
        {931, 0.5225, 1, 1},    // 0.51: still rolling for it, but slow enough for the platform
        {931, 1.0125, 0, 1},    // 1: rolling past the platform
        {931, 0.9975, 1, 1},    // 0.985: standing at it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gap " << c.gap << " velocity " << c.velocity);
        Ride r;
        r.hold_world();
        r.set(TrainCell::train_velocity, c.velocity);
        r.station(r.cell(TrainCell::loco_x) + c.velocity / 2 - c.gap);
        r.t.step();
        EXPECT_EQ(r.st(StationCell::train_at_station), c.at_station);
        EXPECT_EQ(r.st(StationCell::station_stop_pending), c.stop_pending);
    }
}

TEST(SmallStation, TheAnchorTargetAsTheStationPasses) {
    struct Case {
        double d;  // station_x - loco_x
        double target;
    };
    const double untouched = 1200;
    const Case cases[] = {{-399, untouched}, {-400, untouched}, {-401, anchor_station},
                          {-1499, anchor_station}, {-1500, anchor_cruise}, {-2000, anchor_cruise},
                          {300, untouched}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        Ride r;
        r.hold_world();
        r.station(r.cell(TrainCell::loco_x) + c.d, 1, 0);
        r.t.step();
        EXPECT_EQ(r.cell(TrainCell::scroll_anchor_target), c.target);
    }
}

struct ClockCase {
    double style;
    double dx, dy;  // the press from the clock's centre
    double game_status;
    bool chimes;
};

TEST(SmallStation, ATapOnTheClockRingsTheChime) {
    const ClockCase cases[] = {
        {1, 20, 0, game_off, true},       {1, 0, -25, game_off, true},
        {1, 30, 0, game_off, false},      {1, 18, 18, game_off, false},  // 25.5 px
        {2, -20, 0, game_off, true},      {4, 0, 30, game_off, false},
        {5, 0, 0, game_running, false},   {6, 0, 0, game_celebrating, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "look " << c.style << " at " << c.dx << "," << c.dy);
        Ride r;
        r.hold_world();
        r.ev().set(EventRow::boar_game, BoarGameCell::game_status, c.game_status);
        obj_03_station* s = r.station(300, c.style, 0);
        r.t.step();
        const bool roofed = static_cast<int>(c.style) % 2 == 1;
        EXPECT_EQ(s->clock_x, roofed ? 380 : 295);
        EXPECT_EQ(s->clock_y, roofed ? 240 : 260);
        EXPECT_EQ(r.clock_sound(SndClockCell::snd_x), s->clock_x);
        r.t.press(s->clock_x + c.dx, s->clock_y + c.dy);
        r.t.step();  // the offer
        r.t.release();
        r.t.step();  // the take-up
        EXPECT_EQ(r.clock_sound(SndClockCell::snd_request), c.chimes ? 1 : 0);
        EXPECT_FALSE(tap_arbiter(r.t.game())->held());
    }
}

TEST(SmallStation, WhileTheChimeRunsAPressOnTheClockIsNotOffered) {
    Ride r;
    r.hold_world();
    obj_03_station* s = r.station(300, 1, 0);
    r.t.step();
    r.t.game().glb.GLB_sounds.set(SoundRow::snd_clock, SndClockCell::snd_request, 1);
    r.t.press(s->clock_x, s->clock_y);
    r.t.step();
    EXPECT_FALSE(tap_arbiter(r.t.game())->held());
    // The sound director has finished the series: the next press rings again.
    r.t.game().glb.GLB_sounds.set(SoundRow::snd_clock, SndClockCell::snd_request, 0);
    r.t.release();
    r.t.step();
    r.t.press(s->clock_x, s->clock_y);
    r.t.step();
    r.t.release();
    r.t.step();
    EXPECT_EQ(r.clock_sound(SndClockCell::snd_request), 1);
}

// What one drawn frame of the station showed, in order.
struct Drawn {
    engine::SpriteId sprite;
    int frame;
    double x, y, xscale, yscale, angle;
};

std::vector<Drawn> drawn_station(testing::TestGame& t) {
    std::vector<Drawn> out;
    auto& a = t.game().assets();
    const char* names[] = {"spr_03_st1_pl_stolb",    "spr_03_st1_pl_stolb2", "spr_03_st1_pl_ptrncl",
                           "spr_03_st1_pl_ptrn",     "spr_03_st1_roof_ptrncl", "spr_03_st1_roof_ptrn",
                           "spr_03_clock_2_1",       "spr_03_clock_2_2",     "spr_03_clock_3_1",
                           "spr_03_clock_3_2",       "spr_03_clock_3_3"};
    for (const auto& c : t.renderer().calls()) {
        if (c.kind != engine::DrawCall::Kind::sprite) continue;
        for (const char* n : names)
            if (c.sprite == a.sprite(n)) out.push_back({c.sprite, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle});
    }
    return out;
}

TEST(SmallStation, EachLookIsDrawnPieceByPieceWithTheSharedClockHands) {
    struct Case {
        double style;
        int frame;
    };
    for (const Case c : {Case{1, 0}, Case{3, 1}, Case{5, 2}, Case{2, 0}, Case{4, 1}, Case{6, 2}}) {
        SCOPED_TRACE(c.style);
        Ride r;
        r.hold_world();
        // The hands stand still: without the clocks that turn them every frame.
        r.t.game().destroy(r.t.game().first_named("03_clocks"));
        r.ev().set(EventRow::clock, ClockCell::clock_minute_angle, -90);
        r.ev().set(EventRow::clock, ClockCell::clock_hour_angle, -200);
        const double x = 100;
        r.station(x, c.style, 0);
        r.t.step();
        auto& a = r.t.game().assets();
        auto S = [&a](const char* n) { return a.sprite(n); };
        const int f = c.frame;
        std::vector<Drawn> platform = {
            {S("spr_03_st1_pl_ptrncl"), f, x, 720, 1, 1, 0},      {S("spr_03_st1_pl_ptrn"), f, x + 76, 720, 1, 1, 0},
            {S("spr_03_st1_pl_ptrn"), f, x + 257, 720, 1, 1, 0},  {S("spr_03_st1_pl_ptrn"), f, x + 438, 720, 1, 1, 0},
            {S("spr_03_st1_pl_ptrn"), f, x + 619, 720, 1, 1, 0},  {S("spr_03_st1_pl_ptrncl"), f, x + 740, 720, -1, 1, 0},
        };
        std::vector<Drawn> want;
        if (static_cast<int>(c.style) % 2 == 1) {
            for (double px : {x + 30, x + 709}) {
                want.push_back({S("spr_03_st1_pl_stolb"), 0, px, 555, 1, 1, 0});
                want.push_back({S("spr_03_st1_pl_stolb2"), 0, px, 508, 1, 391, 0});
            }
            want.insert(want.end(), platform.begin(), platform.end());
            want.push_back({S("spr_03_st1_roof_ptrncl"), f, x + 90, 117, 1, 1, 0});
            want.push_back({S("spr_03_st1_roof_ptrn"), f, x + 279, 117, 1, 1, 0});
            want.push_back({S("spr_03_st1_roof_ptrn"), f, x + 460, 117, 1, 1, 0});
            want.push_back({S("spr_03_st1_roof_ptrncl"), f, x + 650, 117, -1, 1, 0});
            want.push_back({S("spr_03_clock_2_1"), 0, x + 80, 240, 1, 1, 0});
            want.push_back({S("spr_03_clock_2_2"), 0, x + 80, 241, 0.7, 0.7, -200});
            want.push_back({S("spr_03_clock_2_2"), 0, x + 80, 241, 1, 1, -90});
            want.push_back({S("spr_03_clock_2_1"), 1, x + 80, 240, 1, 1, 0});
        } else {
            want.push_back({S("spr_03_clock_3_1"), 0, x - 5, 560, 1, 1, 0});
            want.push_back({S("spr_03_clock_3_2"), 0, x - 5, 260, 1, 1, 0});
            want.push_back({S("spr_03_clock_3_3"), 0, x - 5, 260, 0.7, 0.7, -200});
            want.push_back({S("spr_03_clock_3_3"), 0, x - 5, 260, 1, 1, -90});
            want.push_back({S("spr_03_clock_3_2"), 1, x - 5, 260, 1, 1, 0});
            want.insert(want.end(), platform.begin(), platform.end());
        }
        const auto got = drawn_station(r.t);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].sprite, want[i].sprite);
            EXPECT_EQ(got[i].frame, want[i].frame);
            EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
            EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
            EXPECT_EQ(got[i].xscale, want[i].xscale);
            EXPECT_EQ(got[i].yscale, want[i].yscale);
            EXPECT_NEAR(got[i].angle, want[i].angle, 1e-9);
        }
    }
}

TEST(SmallStation, NotDrawnFrom1400OnAndDrawnBehindTheTrain) {
    Ride r;
    r.hold_world();
    obj_03_station* s = r.station(1400, 1, 0);
    r.t.step();
    EXPECT_TRUE(drawn_station(r.t).empty());
    s->x = 1399;
    r.t.step();
    EXPECT_FALSE(drawn_station(r.t).empty());
    EXPECT_GT(s->depth, obj_03_mngr_train::kDepth);
    EXPECT_GT(s->depth, depth_leaving_big_station);
}

TEST(SmallStation, ABoarOpensTheStationBeforeItComesOnScreen) {
    Ride r;
    r.t.game().create<obj_test_boar>(2700, 555);
    obj_03_station* s = r.station(2500, 3, 1);
    r.t.step();  // the first draw picks an open look
    const double style = r.st(StationCell::station_style);
    EXPECT_TRUE(style == 2 || style == 4 || style == 6) << style;
    EXPECT_TRUE(drawn_station(r.t).empty());
    r.t.step();
    EXPECT_NEAR(s->clock_x, s->x - 5, 1e-9);
    EXPECT_EQ(s->clock_y, 260);
    // The open look it got stays while the boar is about.
    r.t.step(20);
    EXPECT_EQ(r.st(StationCell::station_style), style);
}

TEST(Stations, ASteadyFrameWithBothStationsOnScreenAllocatesNothing) {
    if (!allocation_count::available()) GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    Ride r;
    r.t.renderer().set_recording(false);
    r.t.game().create<obj_test_boar>(700, 555);
    obj_03_station* s = r.station(300, 1, 1);
    r.ev().set(EventRow::big_station, BigStationCell::big_station_stop_pending, 1);
    r.t.game().create<obj_03_bigstation1_bg>(-100, 630);
    r.t.game().create<obj_03_bigstation1_gr>(200, 720);
    // A grass tuft would be a new instance: its countdown is put beyond these frames.
    r.ev().set(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown, 1e9);
    r.t.step(5);
    long allocations = 0;
    for (int i = 0; i < 120; ++i) {
        // Presses on the clock and on the track, the chime's request cleared as the director would.
        if (i % 20 == 0) r.t.game().glb.GLB_sounds.set(SoundRow::snd_clock, SndClockCell::snd_request, 0);
        if (i % 4 == 0) r.t.press(s->clock_x, s->clock_y);
        else if (i % 4 == 2) r.t.press(r.cell(TrainCell::loco_x) + 200, 650);
        else r.t.release();
        allocation_count::start();  // the frame alone, not the test's queueing of its input
        r.t.step();
        allocations += allocation_count::stop();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(r.t.game().count("03_station"), 1);
    EXPECT_EQ(r.t.game().count("03_bigstation1_bg"), 1);
}

}  // namespace
}  // namespace pibbleton

// The start depot, its platform and the clocks: their motion with the ground layers and their
// end off screen, the clock's tap zone and chime request, the hands' shared time in the clock
// row of GLB_event, and their drawing.
//
// The locomotive is not in the room: the tests set scroll_speed themselves, and nothing else
// changes it.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/allocation_count.hpp"
#include "engine/numbers.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_platform.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using engine::feq;

class Ride {
public:
    testing::TestGame t;

    Ride() {
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        g().destroy(g().first<obj_03_mngr_train>());
        t.without_sound_director();  // the tests answer the chime's requests themselves
        t.step();
    }

    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    Table& snd() { return g().glb.GLB_sounds; }
    void scroll(double s) { ev().set(EventRow::train, TrainCell::scroll_speed, s); }
    double clock(ClockCell c) { return ev()(EventRow::clock, c); }
    double chime(SndClockCell c) { return snd()(SoundRow::snd_clock, c); }

    // The sprite calls of the last drawn frame for one sprite, in drawing order.
    std::vector<engine::DrawCall> drawn(std::string_view sprite) {
        const engine::SpriteId id = g().assets().sprite(sprite);
        std::vector<engine::DrawCall> out;
        for (const auto& c : t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == id) out.push_back(c);
        return out;
    }
};

// --- Motion and lifetime ---------------------------------------------------------------------

TEST(Depot, DepotAndPlatformMoveWithTheirLayersAndGoOnceScrolledOff) {
    struct Case {
        const char* name;
        double create_y;
        double per_frame;  // at scroll_speed 30
        int last_frame;    // the frame it goes in: the first whose x is at or left of its end
        double gone_x;
    };
    const Case cases[] = {
        {"03_depot_1", 630, 10, 155, -1550},   // scroll_speed / 3; -1550 reached exactly
        {"03_platform", 720, 15, 147, -2200},  // scroll_speed / 2; -2205 is the first past -2200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ride r;
        engine::Instance* inst = r.g().create(c.name, 0, c.create_y);
        r.scroll(0);
        r.t.step(5);
        EXPECT_EQ(inst->x, 0) << "no scroll, no motion";
        r.scroll(30);
        for (int f = 1; f < c.last_frame; ++f) {
            r.t.step();
            ASSERT_EQ(r.g().count(c.name), 1) << "frame " << f;
            ASSERT_TRUE(feq(inst->x, -c.per_frame * f)) << "frame " << f << " x " << inst->x;
        }
        EXPECT_GT(inst->x, c.gone_x);
        EXPECT_TRUE(feq(inst->y, c.create_y));
        r.t.step();
        EXPECT_EQ(r.g().count(c.name), 0);
    }
}

// --- The depot's clock -----------------------------------------------------------------------

TEST(Depot, TheClockFollowsTheBuildingAndPlacesItsChimeThere) {
    Ride r;
    auto* depot = r.g().create<obj_03_depot_1>(0, 630);
    r.scroll(6);  // 2 px a frame
    for (int f = 1; f <= 40; ++f) {
        if (f == 20)
            r.snd().set(SoundRow::snd_clock, SndClockCell::snd_request, 1);  // a chime plays
        r.t.step();
        ASSERT_TRUE(feq(depot->x, -2.0 * f));
        ASSERT_TRUE(feq(depot->clock_x, depot->x + 865)) << "frame " << f;
        ASSERT_EQ(depot->clock_y, 185);
        ASSERT_TRUE(feq(r.chime(SndClockCell::snd_x), depot->clock_x)) << "frame " << f;
    }
    // The row's own set-up is left alone.
    EXPECT_TRUE(feq(r.chime(SndClockCell::snd_gain), 0.01));
    EXPECT_TRUE(feq(r.chime(SndClockCell::snd_count), 20));
}

TEST(Depot, APressWithinFiftyPixelsOfTheClockRingsItInTheFrameOfThePress) {
    struct Case {
        double dx, dy;  // from the clock's tap centre after this frame's move
        double scroll;
        bool rings;
    };
    const Case cases[] = {
        {0, 0, 0, true},    {50, 50, 0, true},  {-50, -50, 0, true}, {51, 0, 0, false},
        {0, 51, 0, false},  {-51, 0, 0, false}, {0, -51, 0, false},  {50, 50, 30, true},
        {60, 0, 30, false},  // where the clock stood before this frame's move, plus 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "dx " << c.dx << " dy " << c.dy << " scroll " << c.scroll);
        Ride r;
        auto* depot = r.g().create<obj_03_depot_1>(0, 630);
        r.scroll(c.scroll);
        r.t.step();
        ASSERT_EQ(r.chime(SndClockCell::snd_request), 0);
        const double x = depot->clock_x - c.scroll / 3 + c.dx;  // where the clock will be
        r.t.press(x, 185 + c.dy);
        r.t.step();
        EXPECT_EQ(r.chime(SndClockCell::snd_request), c.rings ? 1 : 0);
        // Held on, the finger rings nothing more.
        r.snd().set(SoundRow::snd_clock, SndClockCell::snd_request, 0);
        r.t.step(3);
        EXPECT_EQ(r.chime(SndClockCell::snd_request), 0);
    }
}

// --- The clocks' time ------------------------------------------------------------------------

TEST(Clocks, HandsTurnClockwiseFromTheVisitsStartAndStartAgainAfterAWholeTurn) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_train");
    const Table& ev = t.game().glb.GLB_event;
    auto minute = [&] { return ev(EventRow::clock, ClockCell::clock_minute_angle); };
    auto hour = [&] { return ev(EventRow::clock, ClockCell::clock_hour_angle); };
    EXPECT_EQ(t.game().count("03_clocks"), 0);
    // The frame that enters the room creates the clocks; their updates start with the next one.
    t.step();
    ASSERT_EQ(t.game().count("03_clocks"), 1);
    EXPECT_EQ(minute(), 0);
    EXPECT_EQ(hour(), -330);
    long hour_turned = -1, minute_turned = -1;
    for (int f = 1; f <= 3600; ++f) {
        const double m0 = minute(), h0 = hour();
        t.step();
        // 0.1 and 0.0085 degrees a frame, clockwise; a whole turn starts over at 0.
        if (feq(minute(), 0)) {
            ASSERT_EQ(minute_turned, -1);
            ASSERT_TRUE(engine::fle(m0 - 0.1, -360)) << m0;
            minute_turned = f;
        } else {
            ASSERT_NEAR(minute(), m0 - 0.1, 1e-9) << "frame " << f;
        }
        if (feq(hour(), 0)) {
            ASSERT_EQ(hour_turned, -1);
            hour_turned = f;
        } else {
            ASSERT_NEAR(hour(), h0 - 0.0085, 1e-9) << "frame " << f;
        }
        if (f == 3599) {
            EXPECT_TRUE(feq(minute(), -359.9)) << minute();
        }
    }
    EXPECT_EQ(minute_turned, 3600);
    EXPECT_EQ(hour_turned, 3530);  // 30 / 0.0085, rounded up
    EXPECT_TRUE(feq(hour(), -70 * 0.0085));
}

// --- Drawing ---------------------------------------------------------------------------------

TEST(Depot, TheBuildingIsDrawnOfMirroredSectionsWithTheClockAtTheSharedTime) {
    Ride r;
    auto* depot = r.g().create<obj_03_depot_1>(0, 630);
    r.scroll(30);
    r.ev().set(EventRow::clock, ClockCell::clock_minute_angle, -90);
    r.ev().set(EventRow::clock, ClockCell::clock_hour_angle, -200);
    r.t.step();
    const double x = depot->x;
    ASSERT_TRUE(feq(x, -10));

    const auto sections = r.drawn("spr_03_depot_01");
    ASSERT_EQ(sections.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const auto& p = sections[static_cast<std::size_t>(i)];
        EXPECT_TRUE(feq(p.x, x + 133 * i));
        EXPECT_EQ(p.y, 630);
        EXPECT_EQ(p.frame, i < 11 ? 0 : 1);
        EXPECT_EQ(p.xscale, i < 11 && i % 2 == 0 ? 1 : -1);  // the end section mirrored
        EXPECT_EQ(p.yscale, 1);
    }

    // The clock's hands are turned by this frame's angles, which the clocks moved already.
    const double minute = r.ev()(EventRow::clock, ClockCell::clock_minute_angle);
    const double hour = r.ev()(EventRow::clock, ClockCell::clock_hour_angle);
    EXPECT_NEAR(minute, -90.1, 1e-9);
    const auto face = r.drawn("spr_03_clock_1_1");
    const auto hands = r.drawn("spr_03_clock_1_2");
    const auto cover = r.drawn("spr_03_clock_1_3");
    ASSERT_EQ(face.size(), 1u);
    ASSERT_EQ(hands.size(), 2u);
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_TRUE(feq(face[0].x, x + 865));
    EXPECT_EQ(face[0].y, 65);
    EXPECT_TRUE(feq(cover[0].x, x + 865));
    EXPECT_EQ(cover[0].y, 65);
    struct Hand {
        double scale, angle;
    };
    const Hand want[] = {{0.6, hour}, {0.9, minute}};  // the hour hand first, under the minute hand
    for (int i = 0; i < 2; ++i) {
        const auto& h = hands[static_cast<std::size_t>(i)];
        EXPECT_TRUE(feq(h.x, x + 865));
        EXPECT_EQ(h.y, 183);
        EXPECT_EQ(h.xscale, want[i].scale);
        EXPECT_EQ(h.yscale, want[i].scale);
        EXPECT_TRUE(feq(h.angle, want[i].angle)) << h.angle;
    }
    // Face, hands, cover: in that order, after the building.
    const auto& calls = r.t.renderer().calls();
    std::vector<std::string_view> order;
    for (const auto& c : calls) {
        if (c.kind != engine::DrawCall::Kind::sprite) continue;
        for (std::string_view s :
             {"spr_03_depot_01", "spr_03_clock_1_1", "spr_03_clock_1_2", "spr_03_clock_1_3"})
            if (c.sprite == r.g().assets().sprite(s) && (order.empty() || order.back() != s))
                order.push_back(s);
    }
    const std::vector<std::string_view> want_order = {"spr_03_depot_01", "spr_03_clock_1_1",
                                                      "spr_03_clock_1_2", "spr_03_clock_1_3"};
    EXPECT_EQ(order, want_order);
}

TEST(Depot, ThePlatformIsSixteenSectionsAndItsEndBehindTheTrain) {
    Ride r;
    auto* platform = r.g().create<obj_03_platform>(0, 720);
    auto* depot = r.g().create<obj_03_depot_1>(0, 630);
    r.scroll(30);
    r.t.step();
    const double x = platform->x;
    ASSERT_TRUE(feq(x, -15));
    const auto sections = r.drawn("spr_03_platform");
    ASSERT_EQ(sections.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        const auto& p = sections[static_cast<std::size_t>(i)];
        EXPECT_TRUE(feq(p.x, x + 133 * i));
        EXPECT_EQ(p.y, 720);
        EXPECT_EQ(p.frame, i < 16 ? 0 : 1);
        EXPECT_EQ(p.xscale, 1);
    }
    // The building is drawn first, then its platform, then the wagons and the locomotive.
    EXPECT_GT(depot->depth, platform->depth);
    EXPECT_GT(platform->depth, 580);
}

// --- Steady frames ---------------------------------------------------------------------------

TEST(Depot, FramesWithTheDepotThePlatformAndALightBeingTappedAllocateNothing) {
    if (!allocation_count::available())
        GTEST_SKIP() << "the sanitizer build keeps its own allocator";
    Ride r;
    auto* depot = r.g().create<obj_03_depot_1>(0, 630);
    r.g().create<obj_03_platform>(0, 720);
    r.g().create<obj_03_traffic_light>(1200, 650);
    r.scroll(3);  // 1.5 px a frame on the ground: all three stay for the 300 frames
    // The trees planted along the way are new instances: these frames are the depot's and the
    // light's alone.
    r.g().destroy(r.g().first<obj_03_mngr_trees>());
    // So are the grass tufts: their countdown is put beyond these frames.
    r.ev().set(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown, 1e9);
    // Past the first frames that draw the whole room, in which the test renderer's list of
    // calls grows to its size once.
    r.t.step(120);
    // The presses of the counted frames are queued first: on the light's head and on the clock.
    for (long f = 10; f < 300; f += 20) {
        const long frame = r.t.frame() + f;
        const bool light = (f / 20) % 2 == 0;
        const double x = light ? 1200 - 1.5 * (120 + f) : depot->clock_x - (f - 1);
        engine::ScriptEvent e;
        e.frame = frame;
        e.kind = engine::ScriptEvent::Kind::press;
        e.a = x;
        e.b = light ? 300 : 185;
        r.t.platform().push(e);
        e.frame = frame + 1;
        e.kind = engine::ScriptEvent::Kind::release;
        r.t.platform().push(e);
    }
    const double state = r.ev()(EventRow::traffic_light, TrafficLightCell::traffic_light_state);
    allocation_count::start();
    r.t.step(300);
    const long allocations = allocation_count::stop();
    EXPECT_EQ(allocations, 0);
    // The presses were felt: the light has stepped on, the clock rang.
    EXPECT_NE(r.ev()(EventRow::traffic_light, TrafficLightCell::traffic_light_state), state);
    EXPECT_EQ(r.chime(SndClockCell::snd_request), 1);
    EXPECT_EQ(
        r.g().count("03_depot_1") + r.g().count("03_platform") + r.g().count("03_traffic_light"),
        3);
}

}  // namespace
}  // namespace pibbleton

// The big station: the train brakes for the building, is held there while a wagon is taken and
// released once both are empty; the cells it writes every frame, the anchor as it passes, the
// building with its flickering board and the platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

struct Ride {
    testing::TestGame t;
    Ride() {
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
    double big(BigStationCell c) { return ev()(EventRow::big_station, c); }
    void seats(EventRow wagon, double code) { ev().set(wagon, WagonCell::wagon_seats, code); }
    // As the route schedule creates a big station: its look, the stop pending, the building and
    // its platform 950 px further on.
    obj_03_bigstation1_bg* station(double x, double style = 1, double pending = 1) {
        ev().set(EventRow::big_station, BigStationCell::big_station_style, style);
        ev().set(EventRow::big_station, BigStationCell::big_station_stop_pending, pending);
        t.game().create<obj_03_bigstation1_gr>(x + 950, 720);
        return t.game().create<obj_03_bigstation1_bg>(x, 630);
    }
    void hold_world() {
        set(TrainCell::scroll_anchor_x, 1200);
        set(TrainCell::scroll_anchor_target, 1200);
        set(TrainCell::scroll_speed, 0);
        set(TrainCell::train_velocity, 0);
        set(TrainCell::loco_x, 1000);
    }
    void push(int i) {
        if (i % 2 == 0) t.press(cell(TrainCell::loco_x) + 200, 650);
        else t.release();
        t.step();
    }
    double speed() { return cell(TrainCell::scroll_speed) + cell(TrainCell::train_velocity); }
};

TEST(BigStation, HoldsTheTrainWhileAWagonIsTakenAndReleasesItWhenBothAreFree) {
    Ride r;
    r.seats(EventRow::wagon_2, left_seat_taken);
    obj_03_bigstation1_bg* b = r.station(2500);
    auto* gr = r.t.game().first<obj_03_bigstation1_gr>();
    int i = 0;
    for (; i < 8000 && r.big(BigStationCell::train_at_big_station) == 0; ++i) {
        r.push(i);
        // The building goes with the far layer, its platform with the ground.
        ASSERT_EQ(r.big(BigStationCell::big_station_x), b->x) << i;
        ASSERT_NEAR(gr->x - b->x, 950 - (2500 - b->x) / 2, 1e-6) << i;
        ASSERT_EQ(r.big(BigStationCell::big_station_stop_pending), 1) << i;
        ASSERT_LE(r.cell(TrainCell::loco_x) - b->x, 1500) << i;
    }
    ASSERT_EQ(r.big(BigStationCell::train_at_big_station), 1);
    const double gap = r.cell(TrainCell::loco_x) - b->x;
    EXPECT_GE(gap, 890);
    EXPECT_LE(gap, 1500);
    EXPECT_LE(std::fabs(r.speed()), 0.5 + 0.001);
    EXPECT_EQ(r.cell(TrainCell::scroll_anchor_target), anchor_station);
    // Pushes are refused for as long as a seat is taken: once a push offered before the hold
    // has been braked away, the train does not move over the ground.
    for (int k = 0; k < 400; ++k, ++i) {
        r.push(i);
        ASSERT_EQ(r.big(BigStationCell::train_at_big_station), 1) << k;
        ASSERT_EQ(r.big(BigStationCell::big_station_stop_pending), 1) << k;
        if (k >= 100) {
            ASSERT_LE(r.cell(TrainCell::train_velocity), 1e-9) << k;
        }
    }
    // The rider has left: the next update releases the train.
    r.seats(EventRow::wagon_2, seats_free);
    r.t.step();
    ++i;
    EXPECT_EQ(r.big(BigStationCell::train_at_big_station), 0);
    EXPECT_EQ(r.big(BigStationCell::big_station_stop_pending), 0);
    // It may leave now, and is never held again; the anchor follows the building.
    bool seen_cruise = false;
    for (int k = 0; k < 8000 && r.t.game().count("03_bigstation1_bg") > 0; ++k, ++i) {
        r.push(i);
        if (r.t.game().count("03_bigstation1_bg") == 0) break;
        ASSERT_EQ(r.big(BigStationCell::train_at_big_station), 0) << k;
        const double d = b->x - r.cell(TrainCell::loco_x);
        if (d <= -1800) {
            ASSERT_EQ(r.cell(TrainCell::scroll_anchor_target), anchor_cruise) << k;
            seen_cruise = true;
        } else if (d < -900) {
            ASSERT_EQ(r.cell(TrainCell::scroll_anchor_target), anchor_station) << k;
        }
    }
    EXPECT_TRUE(seen_cruise);
    EXPECT_EQ(r.t.game().count("03_bigstation1_bg"), 0);
    EXPECT_LE(r.big(BigStationCell::big_station_x), -1700);
    // The platform goes on with the ground until -2900.
    for (int k = 0; k < 8000 && r.t.game().count("03_bigstation1_gr") > 0; ++k, ++i) {
        const double before = gr->x;
        r.push(i);
        if (r.t.game().count("03_bigstation1_gr") == 0) {
            EXPECT_LE(before - r.cell(TrainCell::scroll_speed) / 2, -2900);
            break;
        }
        ASSERT_GT(gr->x, -2900);
    }
    EXPECT_EQ(r.t.game().count("03_bigstation1_gr"), 0);
}

struct HoldCase {
    double gap;         // loco_x - big_station_x
    double velocity;    // train_velocity set before the frame (friction takes 0.0125 off it)
    double pending;     // big_station_stop_pending before the frame
    double wagon_1, wagon_2;
    double held, pending_after;
};

TEST(BigStation, ArrivalAndReleaseAtTheirEdges) {
    const HoldCase cases[] = {
        {1300, 0, 1, seats_full, seats_free, 1, 1},        // held while a wagon is taken
        {1300, 0, 1, seats_free, right_seat_taken, 1, 1},
        {1300, 0, 1, seats_free, seats_free, 0, 0},        // both empty: held and released at once
        {890, 0, 1, seats_full, seats_free, 1, 1},
        {1500, 0, 1, seats_full, seats_free, 1, 1},
        {880, 0, 1, seats_full, seats_free, 0, 1},         // too near
        {1501, 0, 1, seats_full, seats_free, 0, 1},        // too far
        {1300, 0, 0, seats_full, seats_free, 0, 0},        // released already: never held again
        {1301, 0.5125, 1, seats_full, seats_free, 1, 1},   // 0.5 counts as standing
        {1301, 0.5225, 1, seats_full, seats_free, 0, 1},   // 0.51 does not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gap " << c.gap << " velocity " << c.velocity
                                          << " seats " << c.wagon_1 << "/" << c.wagon_2);
        Ride r;
        r.hold_world();
        r.set(TrainCell::train_velocity, c.velocity);
        r.seats(EventRow::wagon_1, c.wagon_1);
        r.seats(EventRow::wagon_2, c.wagon_2);
        r.station(r.cell(TrainCell::loco_x) + c.velocity / 2 - c.gap, 1, c.pending);
        r.t.step();
        EXPECT_EQ(r.big(BigStationCell::train_at_big_station), c.held);
        EXPECT_EQ(r.big(BigStationCell::big_station_stop_pending), c.pending_after);
    }
}

TEST(BigStation, TheAnchorTargetAsTheBuildingPasses) {
    struct Case {
        double d;  // big_station_x - loco_x
        double target;
    };
    const double untouched = 1200;
    const Case cases[] = {{-899, untouched}, {-900, untouched}, {-901, anchor_station},
                          {-1799, anchor_station}, {-1800, anchor_cruise}, {-2500, anchor_cruise},
                          {500, untouched}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        Ride r;
        r.hold_world();
        r.station(r.cell(TrainCell::loco_x) + c.d, 1, 0);
        r.t.step();
        EXPECT_EQ(r.cell(TrainCell::scroll_anchor_target), c.target);
    }
}

struct Drawn {
    engine::SpriteId sprite;
    int frame;
    double x, y, xscale, alpha;
};

std::vector<Drawn> drawn(testing::TestGame& t, std::initializer_list<const char*> names) {
    std::vector<Drawn> out;
    auto& a = t.game().assets();
    for (const auto& c : t.renderer().calls()) {
        if (c.kind != engine::DrawCall::Kind::sprite) continue;
        for (const char* n : names)
            if (c.sprite == a.sprite(n)) out.push_back({c.sprite, c.frame, c.x, c.y, c.xscale, c.alpha});
    }
    return out;
}

TEST(BigStation, TheBuildingIsDrawnInItsLookWithAFlickeringBoard) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Ride r;
        r.hold_world();
        const double x = 300, y = 630;
        r.station(x, k, 0);
        r.t.step();
        auto& a = r.t.game().assets();
        auto S = [&a](const char* n) { return a.sprite(n); };
        const std::vector<Drawn> want = {
            {S("spr_03_stbig1_ptrn_cl"), 2 * (k - 1), x, y, 1, 1},
            {S("spr_03_stbig1_ptrn"), k - 1, x + 225, y, 1, 1},
            {S("spr_03_stbig1_ptrn"), k - 1, x + 633, y, 1, 1},
            {S("spr_03_stbig1_ptrn"), k - 1, x + 1041, y, 1, 1},
            {S("spr_03_stbig1_ptrn_cl"), 2 * (k - 1) + 1, x + 1674, y, -1, 1},
            {S("spr_03_stbig1_exitlogo"), k - 1, x + 85, y - 217, 1, 1},
            {S("spr_03_stbig1_exitlogo"), k - 1, x + 1587, y - 217, 1, 1},
            {S("spr_03_stbig1_tablo_st"), 0, x + 250, y - 80, 1, 1},
            {S("spr_03_stbig1_tablo"), 0, x + 230, y - 332, 1, 1},
            {S("spr_03_stbig1_tablo"), 1, x + 230, y - 332, 1, -1},
            {S("spr_03_stbig1_tablo"), 2, x + 230, y - 332, 1, -1},
        };
        const auto got = drawn(r.t, {"spr_03_stbig1_ptrn_cl", "spr_03_stbig1_ptrn", "spr_03_stbig1_exitlogo",
                                     "spr_03_stbig1_tablo_st", "spr_03_stbig1_tablo"});
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].sprite, want[i].sprite);
            EXPECT_EQ(got[i].frame, want[i].frame);
            EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
            EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
            EXPECT_EQ(got[i].xscale, want[i].xscale);
            if (want[i].alpha > 0) {
                EXPECT_EQ(got[i].alpha, 1);
            }
        }
        // The two top frames of the board share one alpha, picked afresh from the list each frame.
        std::vector<double> alphas;
        for (int f = 0; f < 200; ++f) {
            const auto now = drawn(r.t, {"spr_03_stbig1_tablo"});
            ASSERT_EQ(now.size(), 3u);
            ASSERT_EQ(now[1].alpha, now[2].alpha);
            bool listed = false;
            for (double l : {0.75, 0.8, 0.85, 0.9, 0.95, 1.0}) listed = listed || std::fabs(now[1].alpha - l) < 1e-9;
            ASSERT_TRUE(listed) << now[1].alpha;
            if (std::find(alphas.begin(), alphas.end(), now[1].alpha) == alphas.end()) alphas.push_back(now[1].alpha);
            r.t.step();
        }
        EXPECT_EQ(alphas.size(), 6u);
    }
}

TEST(BigStation, TheBoardChangesInTwoStepsAsTheBuildingPassesAndIsHiddenFrom1500) {
    struct Case {
        double x;
        int frame;  // -1: not drawn
    };
    for (const Case c : {Case{1500, -1}, Case{1499, 2}, Case{201, 2}, Case{200, 3}, Case{-149, 3},
                         Case{-150, 4}, Case{-1000, 4}}) {
        SCOPED_TRACE(c.x);
        Ride r;
        r.hold_world();
        r.station(c.x, 2, 0);
        r.t.step();
        const auto board = drawn(r.t, {"spr_03_stbig1_tablo"});
        if (c.frame < 0) {
            EXPECT_TRUE(board.empty());
            EXPECT_TRUE(drawn(r.t, {"spr_03_stbig1_ptrn_cl"}).empty());
        } else {
            ASSERT_EQ(board.size(), 3u);
            EXPECT_EQ(board[2].frame, c.frame);
        }
    }
}

TEST(BigStation, ThePlatformIsEightPiecesBetweenItsClosingPiecesBehindTheTrain) {
    Ride r;
    r.hold_world();
    r.station(-500, 1, 0);  // the platform at x 450
    r.t.step();
    auto* gr = r.t.game().first<obj_03_bigstation1_gr>();
    ASSERT_NE(gr, nullptr);
    const double x = gr->x;
    EXPECT_EQ(x, 450);
    auto& a = r.t.game().assets();
    const auto pattern = a.sprite("spr_03_stbig1_gr_ptrn"), closing = a.sprite("spr_03_stbig1_gr_ptrn_cl");
    std::vector<Drawn> want = {{pattern, 0, x, 720, 1, 1}, {closing, 0, x, 720, 1, 1}};
    for (int i = 1; i < 8; ++i) want.push_back({pattern, 0, x + 350 * i, 720, 1, 1});
    want.push_back({closing, 0, x + 2800, 720, 1, 1});
    const auto got = drawn(r.t, {"spr_03_stbig1_gr_ptrn", "spr_03_stbig1_gr_ptrn_cl"});
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].sprite, want[i].sprite);
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
        EXPECT_EQ(got[i].y, 720);
        EXPECT_EQ(got[i].xscale, 1);
    }
    // Both behind the train, the building behind its platform.
    auto* bg = r.t.game().first<obj_03_bigstation1_bg>();
    EXPECT_GT(gr->depth, obj_03_mngr_train::kDepth);
    EXPECT_GT(bg->depth, gr->depth);
}

}  // namespace
}  // namespace pibbleton

// Where the banner stands: off in the menu, at the top of the train room, away during a game or
// the pause, and gone for the run after three presses.
#include <gtest/gtest.h>

#include "app/obj_global_advert.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// The two game rows of the state table, behind the 17 rows before them.
void build_game_rows(Game& g) {
    std::vector<Table::RowDef> rows;
    // Fillers take rows 0 to 16, so boar_game lands on row 17 and racket_game on row 18, where the
    // EventRow lookups need them.
    for (int i = 0; i < 17; ++i) rows.push_back({"row", {}});
    rows.push_back({"boar_game", {{"game_status", 0}}});
    rows.push_back({"racket_game", {{"racket_game_status", 0}}});
    g.glb.GLB_event.build(rows);
}

// Starts a game in the given room and lets one frame run before replacing GLB_event with the small
// table, so a test begins with the banner placed and both games at status 0.
struct Banner {
    testing::TestGame t;
    explicit Banner(const char* room = "room_train") {
        t.start();
        t.game().room_goto(room);
        t.step();
        build_game_rows(t.game());
    }
    obj_global_advert& advert() { return *t.game().first<obj_global_advert>(); }
    double y() { return t.game().ads().y(); }
    // Press and release each get a frame of their own, so a tap takes two steps; checks that
    // depend on a single frame call press and step directly.
    void tap_window(double x, double y) {
        t.press(x, y);
        t.step();
        t.release();
        t.step();
    }
};

constexpr double kOff = 720 + 60 + 100;  // display height + banner height + 100
// (1280 - 468) / 2 = 406, the left edge for the default width of 468.
constexpr double kCentred = (1280 - 468) / 2.0;

TEST(Banner, OffInTheMenuAtTheTopOfTheTrainRoom) {
    Banner menu("room_menu");
    menu.t.step(5);
    EXPECT_EQ(menu.t.game().ads().x(), kCentred);
    EXPECT_EQ(menu.y(), kOff);
    Banner train;
    EXPECT_EQ(train.t.game().ads().x(), kCentred);
    EXPECT_EQ(train.y(), 0);
    EXPECT_EQ(train.advert().banner_y, 0);
}

struct GameCase {
    const char* name;
    EventRow row;
    int cell;
    double status;
};

TEST(Banner, GoesAwayWhileAGameRunsAndComesBackAfter) {
    const GameCase cases[] = {
        {"nut game", EventRow::boar_game, static_cast<int>(BoarGameCell::game_status), game_running},
        {"nut game celebrating", EventRow::boar_game, static_cast<int>(BoarGameCell::game_status), game_celebrating},
        {"racket game", EventRow::racket_game, static_cast<int>(RacketGameCell::racket_game_status), game_running},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Banner b;
        // Row and cell go in as plain ints because the cases mix cells from two different enums.
        b.t.game().glb.GLB_event.set(static_cast<int>(c.row), c.cell, c.status);
        b.t.step();
        EXPECT_EQ(b.y(), kOff);
        b.t.step(3);  // moved only when its place changes
        EXPECT_EQ(b.t.game().calls().count("banner", "move"), 0u);
        b.t.game().glb.GLB_event.set(static_cast<int>(c.row), c.cell, game_off);
        b.t.step();
        EXPECT_EQ(b.y(), 0);
    }
}

TEST(Banner, GoesAwayUnderThePauseOverlayAndStaysAwayInItsPanels) {
    Banner b;
    b.t.os_pause();
    b.t.step(2);
    EXPECT_EQ(b.y(), kOff);
    b.tap_window(60, 650);  // the credits panel
    EXPECT_EQ(b.t.game().glb.GLB_gamepause, pause_credits);
    EXPECT_EQ(b.y(), kOff);
    b.tap_window(640, 640);
    b.tap_window(640, 360);  // resume
    b.t.step();
    EXPECT_EQ(b.y(), 0);
}

// The count lives in a global, so it outlasts the room changes at the end, where the banner must
// still be at 880 on its return to the train room.
TEST(Banner, ThreePressesPutItAwayForTheRunOfTheGame) {
    Banner b;
    b.tap_window(kCentred + 10, 10);
    // 406 + 467 = 873 and 59 are the last column and row of a 468 x 60 banner.
    b.tap_window(kCentred + 467, 59);  // bounds included
    EXPECT_EQ(b.t.game().glb.GLB_banner_click, 2);
    b.tap_window(kCentred - 1, 10);  // beside it: not counted
    EXPECT_EQ(b.t.game().glb.GLB_banner_click, 2);
    // Pressed without tap_window, whose second step would already have moved the banner; this
    // stops on the frame that counts the third press.
    b.t.press(kCentred + 200, 30);
    b.t.step();
    EXPECT_EQ(b.t.game().glb.GLB_banner_click, 3);
    EXPECT_EQ(b.y(), 0);  // one frame later it goes
    b.t.release();
    b.t.step();
    EXPECT_EQ(b.y(), kOff);
    // Once the banner is away the count no longer holds 3 but the put-away mark.
    EXPECT_EQ(b.t.game().glb.GLB_banner_click, obj_global_advert::kPutAway);
    b.t.game().room_goto("room_menu");
    b.t.step();
    b.t.game().room_goto("room_train");
    b.t.step(3);
    EXPECT_EQ(b.y(), kOff);
}

TEST(Banner, APressWhileItIsAwayIsNotCounted) {
    Banner b;
    // The step after this moves the banner off, so the tap at (416, 10) hits only its former
    // place.
    b.t.game().glb.GLB_event.set(EventRow::boar_game, BoarGameCell::game_status, game_running);
    b.t.step();
    b.tap_window(kCentred + 10, 10);  // where it stood
    EXPECT_EQ(b.t.game().glb.GLB_banner_click, 0);
}

TEST(Banner, ALoadedReportChangesThePressRectangleAtOnceAndTheCentringNextRoom) {
    Banner b;
    b.t.push(engine::ScriptEvent::Kind::banner_load, 320, 50);
    b.t.step();
    EXPECT_EQ(b.t.game().glb.GLB_banner_w, 320);
    EXPECT_EQ(b.t.game().glb.GLB_banner_h, 50);
    // x is 806: the old rectangle ran to 874, the new one ends at 406 + 320 = 726, so an uncounted
    // tap shows that the new width already applies while the banner still starts at 406.
    b.tap_window(kCentred + 400, 10);  // inside 468 x 60, outside 320 x 50
    EXPECT_EQ(b.t.game().glb.GLB_banner_click, 0);
    EXPECT_EQ(b.t.game().ads().x(), kCentred);
    b.t.game().room_goto("room_menu");
    b.t.step();
    b.t.game().room_goto("room_train");
    b.t.step();
    // The new width reaches the centring only after the room changes: (1280 - 320) / 2 = 480.
    EXPECT_EQ(b.t.game().ads().x(), (1280 - 320) / 2.0);
}

TEST(Banner, AReportThatIsNotALoadedBannerChangesNothing) {
    Banner b;
    // Each report fails one condition: the first has the right name but a false flag, the second a
    // true flag but another name. Both carry 1 x 1, so accepting either would show in the sizes
    // below.
    for (const engine::AdReport& r : {engine::AdReport{"banner_load", false, 1, 1},
                                      engine::AdReport{"interstitial_load", true, 1, 1}}) {
        b.t.game().ads().queue_report(r);
        b.t.step();
    }
    EXPECT_EQ(b.t.game().glb.GLB_banner_w, 468);
    EXPECT_EQ(b.t.game().glb.GLB_banner_h, 60);
}

}  // namespace
}  // namespace pibbleton

// Leaving the train room: the menu button held for 56 frames, or the back key.
#include <gtest/gtest.h>

#include "ride/obj_03_mngr_menu.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

struct Train {
    testing::TestGame t;
    Train() {
        t.start();
        t.game().room_goto("room_train");
        t.step();
    }
    std::string room() { return t.game().room_name(); }
};

TEST(TrainRoomExit, TheBackKeyLeavesAtOnce) {
    Train r;
    r.t.step(3);
    r.t.key(engine::Key::back);
    r.t.step();
    EXPECT_EQ(r.room(), "room_menu");
    EXPECT_EQ(r.t.game().calls().count("audio", "stop_all"), 1u);
}

struct HoldCase {
    const char* name;
    double press_x, slide_x;  // where the press starts and where the finger then is
    int frames;               // frames held
    bool leaves;
};

TEST(TrainRoomExit, TheButtonHeldFor56FramesLeavesInTheNextFrame) {
    const HoldCase cases[] = {
        {"56 frames", 25, 25, 56, true},
        {"55 frames, let go in the 56th", 25, 25, 55, false},
        {"a press beside it sliding onto it", 60, 25, 80, false},
        {"sliding off breaks the hold", 25, 60, 80, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Train r;
        r.t.press(c.press_x, 25);
        r.t.step();
        r.t.move(c.slide_x, 25);
        r.t.step(c.frames - 1);
        EXPECT_EQ(r.room(), "room_train");
        if (c.leaves) {
            EXPECT_EQ(r.t.game().first<obj_03_mngr_menu>()->exit_in_menu_time, 40);
        }
        r.t.release();
        r.t.step();
        EXPECT_EQ(r.room(), c.leaves ? "room_menu" : "room_train");
    }
}

TEST(TrainRoomExit, TheHoldScreenShowsFromThe17thFrameWithA10PixelBar) {
    Train r;
    r.t.press(25, 25);
    auto bar_length = [&]() -> double {
        for (const auto& c : r.t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::rect && !c.outline && c.x == 440 && c.y == 345)
                return c.x2 - c.x;
        return -1;
    };
    r.t.step(16);
    EXPECT_EQ(bar_length(), -1);
    r.t.step();
    EXPECT_EQ(bar_length(), 10);
    r.t.step(39);
    EXPECT_EQ(bar_length(), 400);
}

// The emitters the sound table holds, read from its rows' emitter cells.
std::vector<double> table_emitters(Game& g) {
    const int columns[][2] = {{90, 0}, {78, 2}, {76, 2}, {73, 2}, {72, 2}, {68, 2}, {64, 3},
                              {63, 3}, {62, 3}, {60, 2}, {59, 3}, {56, 2}, {53, 2}, {49, 2},
                              {48, 2}, {44, 1}, {41, 1}, {38, 1}, {34, 3}, {25, 3}, {24, 3},
                              {22, 3}, {21, 3}, {20, 3}, {19, 3}, {18, 3}};
    std::vector<double> ids;
    for (const auto& c : columns) ids.push_back(g.glb.GLB_sounds.get(c[0], c[1]));
    return ids;
}

TEST(TrainRoomExit, LeavingFreesTheTablesAndEachEmitterOnceVisitAfterVisit) {
    Train r;
    for (int visit = 0; visit < 8; ++visit) {
        SCOPED_TRACE(visit);
        const std::vector<double> ids = table_emitters(r.t.game());
        for (double id : ids) ASSERT_TRUE(r.t.game().audio().emitter_exists(id)) << id;
        r.t.key(engine::Key::back);
        r.t.step();
        ASSERT_EQ(r.room(), "room_menu");
        for (double id : ids) EXPECT_FALSE(r.t.game().audio().emitter_exists(id)) << id;
        EXPECT_FALSE(r.t.game().glb.GLB_event.built());
        EXPECT_EQ(r.t.game().glb.GLB_sounds.rows(), 2);  // the menu's own rows again
        r.t.game().room_goto("room_train");
        r.t.step();
    }
}

TEST(TrainRoomExit, TheLoadingScreenGoesOnceTheRoomsSoundsHaveLoaded) {
    Train r;
    EXPECT_TRUE(r.t.game().audio().group_loaded(3));
    r.t.step();
    for (const auto& c : r.t.renderer().calls())
        EXPECT_FALSE(c.kind == engine::DrawCall::Kind::rect && c.x == 0 && c.y == 0 && c.x2 == 1280 &&
                     c.color == engine::rgb(30, 34, 48));
}

}  // namespace
}  // namespace pibbleton

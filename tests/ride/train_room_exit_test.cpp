// Leaving the train room: the menu button held for 56 frames, or the back key.
#include <gtest/gtest.h>

#include "ride/obj_03_mngr_menu.hpp"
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

}  // namespace
}  // namespace pibbleton

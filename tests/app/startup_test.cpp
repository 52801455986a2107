// Start-up, the view, the banner's size class and the frame thinning.
#include <gtest/gtest.h>

#include "app/obj_begin_settings.hpp"
#include "app/obj_global_settings.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// The checks ahead of the first step read what start() alone has done; the view is the one part
// left to an update.
TEST(StartUp, SetsTheGlobalsAndAddsTheBanner) {
    testing::TestGame t;
    t.start();
    const Globals& glb = t.game().glb;
    EXPECT_EQ(glb.GLB_startgame, startgame_first_visit);
    EXPECT_EQ(glb.GLB_apg_position[0], 0);
    EXPECT_EQ(glb.GLB_apg_position[1], 0);
    EXPECT_EQ(glb.GLB_apg_position[2], 1280);
    EXPECT_EQ(glb.GLB_apg_position[3], 720);
    EXPECT_EQ(glb.GLB_banner_click, 0);
    EXPECT_FALSE(glb.GLB_banner_id.empty());
    EXPECT_TRUE(t.game().ads().initialised());
    EXPECT_EQ(t.game().calls().count("banner", "init"), 1u);
    EXPECT_EQ(t.game().calls().count("banner", "add"), 1u);
    EXPECT_EQ(t.game().ads().x(), -1);
    EXPECT_EQ(t.game().ads().y(), -1);
    // The intermediate surface asks for the view set-up, which the first update performs.
    EXPECT_TRUE(t.game().intermediate_surface());
    t.step();
    EXPECT_FALSE(t.game().intermediate_surface());
    EXPECT_TRUE(t.game().view(0).visible);
}

struct BannerCase {
    int window_h;
    int size_class;
    double w, h;
};

TEST(StartUp, BannerClassFollowsTheWindowHeight) {
    // The heights stand on both sides of the two limits: below 720 is class 1, 720 to 799 is class
    // 3, and 800 or more is class 4. The width stays at 1280, so only the height can make the
    // difference.
    const BannerCase cases[] = {{700, 1, 320, 50}, {719, 1, 320, 50}, {720, 3, 468, 60},
                                {799, 3, 468, 60}, {800, 4, 728, 90}, {1440, 4, 728, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window_h);
        testing::TestGame t({.window = {1280, c.window_h}});
        t.start();
        EXPECT_EQ(t.game().ads().size_class(), c.size_class);
        EXPECT_EQ(t.game().glb.GLB_banner_w, c.w);
        EXPECT_EQ(t.game().glb.GLB_banner_h, c.h);
    }
}

struct ViewCase {
    const char* name;
    engine::Size window;
    double view_h;
    double ratio;
};

TEST(StartUp, ViewKeepsTheRoomWidthAndFollowsTheAspectRatio) {
    // The view's height is 1280 * h / w, rounded to a whole number with halves going to the even
    // one: 1024x768 gives 960, 2560x5 gives 2.5 and so 2, 2560x7 gives 3.5 and so 4, and 2340x1080
    // gives 590.77 and so 591.
    const ViewCase cases[] = {{"16:9", {1280, 720}, 720, 1280.0 / 720},
                              {"4:3", {1024, 768}, 960, 1024.0 / 768},
                              {"2:1", {1440, 720}, 640, 2.0},
                              {"tall phone", {720, 1560}, 2773, 720.0 / 1560},
                              {"a half rounds to even", {2560, 5}, 2, 512},
                              {"719.65 rounds up", {1366, 768}, 720, 1366.0 / 768},
                              {"a half above an odd floor rounds up", {2560, 7}, 4, 2560.0 / 7},
                              {"19.5:9", {2340, 1080}, 591, 2340.0 / 1080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestGame t({.window = c.window});
        t.start();
        t.game().room_goto("room_menu");
        t.step();
        const engine::View& v = t.game().view(0);
        EXPECT_EQ(v.region.w, 1280);
        EXPECT_EQ(v.region.h, c.view_h);
        // The port takes the window's own pixels, while the region above is in room units; the two
        // differ whenever the window is not 1280 wide.
        EXPECT_EQ(v.port.w, c.window.w);
        EXPECT_EQ(v.port.h, c.window.h);
        EXPECT_EQ(v.port.y, 0);
        EXPECT_DOUBLE_EQ(t.game().first<obj_global_settings>()->display_ratio, c.ratio);
    }
}

TEST(StartUp, AWindowWithNoHeightWaitsForItsSizeBeforeTheViewIsSetUp) {
    // The ratio is width over height, so a height of 0 has none. The request for the intermediate
    // surface has to stay open until a real size arrives.
    testing::TestGame t({.window = {1280, 0}});
    t.start();
    t.step(3);  // minimised: no division by zero, the set-up waits
    EXPECT_TRUE(t.game().intermediate_surface());
    EXPECT_FALSE(t.game().view(0).visible);
    // The new size comes as a window event, and the one step after it both takes the size in and
    // finishes the waiting set-up.
    t.push(engine::ScriptEvent::Kind::window, 1280, 720);
    t.step();
    EXPECT_FALSE(t.game().intermediate_surface());
    EXPECT_EQ(t.game().view(0).region.h, 720);
    // The game is still in its first room, so the ratio is read from obj_begin_settings, not from
    // obj_global_settings as in the menu.
    EXPECT_DOUBLE_EQ(t.game().first<obj_begin_settings>()->display_ratio, 1280.0 / 720);
}

// The two steps let the set-up for the first size finish, so the new height, 1280 * 768 / 1024 =
// 960, can only come from the resize.
TEST(StartUp, AResizeSetsTheViewUpAgain) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_menu");
    t.step(2);
    t.push(engine::ScriptEvent::Kind::window, 1024, 768);
    t.step();
    EXPECT_EQ(t.game().view(0).region.h, 960);
}

struct ThinningCase {
    const char* room;
    double fps;
    int drawn_of_30;
};

TEST(FrameThinning, EveryThirdFrameOfTheMenuIsNotDrawnBelow50) {
    // Dropping one frame in three leaves 20 of 30. The limit has a small tolerance: 49.9 is
    // thinned, but 49.9995 already passes for 50. The train room draws all its frames even at 40.
    const ThinningCase cases[] = {{"room_menu", 40, 20}, {"room_menu", 49.9, 20},
                                  {"room_menu", 49.9995, 30}, {"room_menu", 55, 30},
                                  {"room_train", 40, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.room << " at " << c.fps);
        testing::TestGame t;
        t.start();
        t.game().room_goto(c.room);
        t.step();
        t.platform().set_fps_real(c.fps);
        // The renderer's counter runs from the start of the game, so the frames of the start-up
        // and the room change are subtracted.
        const long before = t.renderer().frames_drawn();
        t.step(30);
        EXPECT_EQ(t.renderer().frames_drawn() - before, c.drawn_of_30);
    }
}

TEST(FrameThinning, ASkippedFrameRunsNoDrawingHandler) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_menu");
    t.step();
    // The low rate is set only after the step into the menu, so the counting begins with the first
    // frame of the loop.
    t.platform().set_fps_real(30);
    auto* gs = t.game().first<obj_global_settings>();
    // frame_skeep counts 1, 2, then the third frame is skipped and it starts again at 0.
    std::vector<double> skeep;
    std::vector<bool> drawn;
    for (int i = 0; i < 6; ++i) {
        // A frame counts as drawn if the renderer's counter rose during its step. The two lists
        // then line up: the frame where frame_skeep returns to 0 is the one not drawn.
        const long before = t.renderer().frames_drawn();
        t.step();
        skeep.push_back(gs->frame_skeep);
        drawn.push_back(t.renderer().frames_drawn() > before);
    }
    EXPECT_EQ(skeep, (std::vector<double>{1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, false, true, true, false}));
}

TEST(TexturePreload, EachRoomStartDrawsItsListOnceAtTheOrigin) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_menu");
    t.step(2);  // the room change frame draws nothing; the next one preloads
    auto& assets = t.game().assets();
    // Counts two sprites of the menu's list, each drawn once at (0, 0), which is why 2 is
    // expected. The renderer's list holds the latest frame only, so the same count falls to 0 a
    // step later.
    auto count_preloads = [&] {
        int n = 0;
        for (const auto& c : t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::sprite && c.x == 0 && c.y == 0 &&
                (c.sprite == assets.sprite("spr_00_game_name") || c.sprite == assets.sprite("spr_00_levels")))
                ++n;
        return n;
    };
    EXPECT_EQ(count_preloads(), 2);
    EXPECT_EQ(t.game().first<obj_global_settings>()->texturmap_load, 1);
    t.step();
    EXPECT_EQ(count_preloads(), 0);

    // Entering another room starts a new preload with that room's own list, although the menu's
    // was already done.
    t.game().room_goto("room_train");
    t.step(2);
    int train = 0;
    const auto sky = assets.sprite("bg_03_sky");  // the sky is drawn at the origin too
    for (const auto& c : t.renderer().calls())
        if (c.kind == engine::DrawCall::Kind::sprite && c.x == 0 && c.y == 0 && c.sprite != sky) ++train;
    EXPECT_EQ(train, 30);
    EXPECT_TRUE(assets.missing().empty());
}

TEST(Rooms, TheMenuEmptiesTheNeverEnteredRoomsAndIsTheFourth) {
    testing::TestGame t;
    // The thinning picks its room by number, so this ties the constant to the menu's place in the
    // order: a room added ahead of the menu fails here.
    EXPECT_EQ(t.game().room_index("room_menu"), obj_global_settings::kThinnedRoom);
    EXPECT_GT(t.game().room_index("room_train"), t.game().room_index("room_menu"));
    t.start();
    EXPECT_EQ(t.game().room(), 0);
    EXPECT_EQ(t.game().count("begin_settings"), 1);
    EXPECT_EQ(t.game().count("mngr_event"), 1);
}

}  // namespace
}  // namespace pibbleton

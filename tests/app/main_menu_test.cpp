// The main menu: tiles, the notice and the buy-now button, the panels, bursts, the strip, the
// exit button and the fade-in.
#include <gtest/gtest.h>

#include "app/obj_00_butterfly.hpp"
#include "app/obj_00_drift.hpp"
#include "app/obj_00_just_parents.hpp"
#include "app/obj_00_mngr_menu.hpp"
#include "engine/ini.hpp"
#include "sound/menu_sound_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// Plays the main menu inside the test process: a test presses window positions, steps frames, and
// reads the menu manager's fields, the sounds played and the draw calls. Input takes effect in a
// step, so every wait is a number of steps and a press must be followed by one before it is
// released. Each test builds its own Menu, which skips the splash by going straight to the menu
// room.
struct Menu {
    testing::TestGame t;
    Menu() {
        t.start();
        t.game().room_goto("room_menu");
        // This step carries out the room change. The menu's instances exist after it but have not
        // had their first update, which the fade-in test depends on.
        t.step();
    }
    // Dereferences without a check, so it may be called only while the menu room is open.
    obj_00_mngr_menu& menu() { return *t.game().first<obj_00_mngr_menu>(); }
    // The press is held for exactly one frame. With after = 0 no further frame runs, and the
    // caller sees the state as the press frame left it.
    void tap(double x, double y, int after = 1) {
        t.press(x, y);
        t.step();
        t.release();
        t.step(after);
    }
    double ui(MenuUiCell c) { return t.game().glb.GLB_sounds(MenuSoundRow::snd_menu_ui, c); }
    int decorations() { return t.game().count<obj_00_stars>() + t.game().count<obj_00_spiral>(); }
};

TEST(MainMenu, ALockedTileShowsTheNoticeAndGrowsTheBuyButtonIn42Frames) {
    Menu m;
    m.t.press(200, 400);
    m.t.step();
    EXPECT_EQ(m.menu().text_vision, notice_on);
    EXPECT_EQ(m.menu().button_buy_create, buy_growing);
    m.t.release();
    // The step that took the press is already the first growing frame, so the count starts at 1
    // and the loop adds 41. The limit of 100 ends the loop if the button never finishes.
    int frames = 1;
    while (m.menu().button_buy_create == buy_growing && frames < 100) {
        m.t.step();
        ++frames;
    }
    EXPECT_EQ(frames, 42);
    EXPECT_EQ(m.menu().button_buy_size, 1);
    EXPECT_EQ(m.menu().button_buy_create, buy_shown);
}

TEST(MainMenu, TheNoticePulsesFor261FramesThenFades) {
    Menu m;
    m.t.press(600, 400);  // tile 2
    m.t.step();
    m.t.release();
    double lowest = 1, highest = 0;
    int shown = 0;
    while (m.menu().text_vision == notice_on) {
        lowest = std::min(lowest, m.menu().text_alfa);
        highest = std::max(highest, m.menu().text_alfa);
        m.t.step();
        ++shown;
    }
    // 260 frames end in notice_on; the 261st still pulses, then turns to fading.
    EXPECT_EQ(shown, 260);
    EXPECT_NEAR(lowest, 0.6, 0.01);
    EXPECT_EQ(highest, 1);
    m.t.step(60);
    EXPECT_EQ(m.menu().text_vision, notice_off);
    // The timer is back at its full 260, ready for the next notice.
    EXPECT_EQ(m.menu().text_timer, 260);
}

TEST(MainMenu, APressWhileTheNoticeShowsChangesNothingButBurstsAndDrags) {
    Menu m;
    m.tap(200, 400);
    const int before = m.decorations();
    // Two taps take four frames in all, so the button is still well within its 42 frames of
    // growth.
    m.tap(200, 400);
    EXPECT_EQ(m.menu().button_buy_create, buy_growing);
    // One burst is 15 decorations, stars and spirals together.
    EXPECT_EQ(m.decorations(), before + 15);
    // After the notice has faded, the next press makes the shown button wiggle.
    m.t.step(400);
    ASSERT_EQ(m.menu().text_vision, notice_off);
    ASSERT_EQ(m.menu().button_buy_create, buy_shown);
    // No frame runs after the release, so the wiggle is seen from its first frame.
    m.tap(200, 400, 0);
    EXPECT_EQ(m.menu().button_buy_create, buy_wiggling);
    int frames = 0;
    double widest = 0;
    while (m.menu().button_buy_create == buy_wiggling && frames < 400) {
        widest = std::max(widest, std::fabs(m.menu().button_buy_angle));
        m.t.step();
        ++frames;
    }
    EXPECT_NEAR(frames, 248, 2);
    EXPECT_LE(widest, 5);
}

TEST(MainMenu, TheBuyButtonTakesPressesOnlyAtFullSize) {
    Menu m;
    m.tap(200, 400, 5);
    // The first tap took 6 frames, so this press comes in frame 7 of 42.
    m.tap(435, 420);  // still growing
    EXPECT_FALSE(m.t.game().exists<obj_00_just_parents>());
    // With these 50 frames the button is past its 42 and fully grown.
    m.t.step(50);
    m.tap(435, 420, 0);
    EXPECT_TRUE(m.t.game().exists<obj_00_just_parents>());
    EXPECT_EQ(m.menu().button_buy_create, buy_shrinking);
    EXPECT_EQ(m.menu().text_vision, notice_fading);
}

TEST(MainMenu, CreditsAndSettingsOpenWithAClickAndMakeNoBurst) {
    struct Case {
        double x, y, panel;
    };
    // A fresh menu for each panel keeps the decoration count and the played sounds of one case out
    // of the other.
    for (const Case& c : {Case{60, 650, menu_credits}, Case{1200, 650, menu_settings}}) {
        Menu m;
        const int before = m.decorations();
        m.t.press(c.x, c.y);
        m.t.step();
        EXPECT_EQ(m.menu().game_menu_set, c.panel);
        EXPECT_EQ(m.decorations(), before);
        // The press must not have begun a drag of the strip either.
        EXPECT_EQ(m.menu().logo_levels_move, 0);
        EXPECT_EQ(m.t.plays(1), 1u);  // the click, played by the menu's sound player
        m.t.release();
        m.t.step();
        // While a panel is open the tiles, bursts and drag do nothing.
        m.tap(200, 400);
        EXPECT_EQ(m.menu().text_vision, notice_off);
        EXPECT_EQ(m.decorations(), before);
        // This point is on the close button, which leads back to the main state.
        m.tap(640, 640);
        EXPECT_EQ(m.menu().game_menu_set, menu_main);
    }
}

TEST(MainMenu, SettingsSlidersTickAndClosingSaves) {
    Menu m;
    m.tap(1200, 650);
    m.t.press(445, 160);
    m.t.step();
    EXPECT_DOUBLE_EQ(m.t.game().glb.GLB_gmusicvolume, 0.5);
    EXPECT_EQ(m.t.plays(2), 1u);  // a tick
    // The press is still held at the same spot, so the slider is set again to 0.5.
    m.t.step(10);  // the same value again: no tick
    EXPECT_EQ(m.ui(MenuUiCell::tick_request), 0);
    EXPECT_EQ(m.t.plays(2), 0u);
    m.t.move(250, 160);  // the end part sets 0 and asks for no tick
    m.t.step();
    EXPECT_EQ(m.t.game().glb.GLB_gmusicvolume, 0);
    EXPECT_EQ(m.ui(MenuUiCell::tick_request), 0);
    EXPECT_EQ(m.t.plays(2), 0u);
    // Still the same press, now dragged on to the vibration row, where the change does tick.
    m.t.move(444, 265);
    m.t.step();
    EXPECT_EQ(m.t.game().glb.GLB_gvibration, 0);
    EXPECT_EQ(m.t.plays(2), 1u);
    m.t.release();
    m.t.step();
    m.tap(640, 640);
    EXPECT_EQ(m.menu().game_menu_set, menu_main);
    engine::IniFile ini;
    ASSERT_EQ(ini.load(m.t.game().settings_path()), engine::IniFile::Status::ok);
    EXPECT_EQ(ini.real("settings", "mv", -1), 0);
    EXPECT_EQ(ini.real("settings", "vb", -1), 0);
    // The next start reads them.
    m.t.game().glb.GLB_gmusicvolume = 1;
    m.t.game().room_goto("room_menu");
    m.t.step();
    EXPECT_EQ(m.t.game().glb.GLB_gmusicvolume, 0);
}

TEST(MainMenu, BurstsStopAt300AndButterfliesComeOnlyWhenNoneAreLeft) {
    Menu m;
    while (m.decorations() < 290) m.t.game().create<obj_00_stars>(640, 360);
    const int at290 = m.decorations();
    m.tap(640, 100);
    // The limit is tested before a burst and not for each piece: from 290 a full burst still goes
    // through and ends at 305.
    EXPECT_EQ(m.decorations(), at290 + 15);
    while (m.decorations() < 300) m.t.game().create<obj_00_stars>(640, 360);
    const int at300 = m.decorations();
    m.tap(640, 100);
    // Not an equality, because decorations may drift out during the tap.
    EXPECT_LE(m.decorations(), at300);
    // Presses until butterflies come; then none while they are still about.
    int presses = 0;
    // Butterflies come by chance, so the test keeps pressing, up to 400 times.
    while (!m.t.game().exists<obj_00_butterfly>() && presses < 400) {
        m.tap(640, 700);
        ++presses;
    }
    ASSERT_TRUE(m.t.game().exists<obj_00_butterfly>());
    EXPECT_EQ(m.t.game().count<obj_00_butterfly>(), 15);
    m.tap(640, 700);
    EXPECT_EQ(m.t.game().count<obj_00_butterfly>(), 15);
}

TEST(MainMenu, DraggingTheStripMovesItAt125thAndItSpringsBack) {
    Menu m;
    m.t.press(100, 700);
    m.t.step();
    m.t.move(600, 700);
    m.t.step();
    EXPECT_EQ(m.menu().logo_levels_x, 247);
    m.t.release();
    m.t.step();
    EXPECT_EQ(m.menu().logo_levels_move, 0);
    // The step after the release already took the first 5, so three more make four steps: 247 - 4
    // * 5 = 227.
    m.t.step(3);
    EXPECT_EQ(m.menu().logo_levels_x, 227);  // 247 -> 242 -> 237 -> 232 -> 227
}

TEST(MainMenu, TheThirdTileStartsTheRideEvenUnderTheGateOrTheNotice) {
    for (bool gate : {false, true}) {
        Menu m;
        // The two rounds cover the tile in different ways: with the gate present, or with the
        // notice raised by a tap on tile 1.
        if (gate) m.t.game().create<obj_00_just_parents>(0, 0);
        else m.tap(200, 400);
        m.t.press(1000, 400);
        m.t.step();
        EXPECT_EQ(m.t.game().room_name(), "room_train");
        EXPECT_EQ(m.t.game().glb.GLB_sounds.rows(), kTrainSoundRows);  // the menu's rows are gone
        EXPECT_EQ(m.t.game().calls().count("audio", "stop_all"), 1u);
    }
}

TEST(MainMenu, TheExitButtonEndsTheGameAfter56FramesNot55) {
    for (int held : {55, 56}) {
        SCOPED_TRACE(held);
        Menu m;
        m.t.press(1200, 50);
        bool running = true;
        // step() returns false once the game has ended, and the loop stops there.
        for (int i = 0; i < held && running; ++i) running = m.t.step();
        m.t.release();
        // A few frames after letting go show that 55 frames do not end the game late; the hold
        // counter must also be back at its start.
        if (running) running = m.t.step(3);
        EXPECT_EQ(running, held == 55);
        if (running) {
            EXPECT_EQ(m.menu().exit_out_game_time, obj_00_mngr_menu::kExitStart);
        }
    }
}

TEST(MainMenu, FadesInFromWhiteOnlyOnTheFirstVisit) {
    Menu first;
    EXPECT_EQ(first.menu().white_screen_alfa, 1);  // created, not yet updated
    // Looks for a white rectangle reaching x 1280, at least partly opaque and not part of the
    // overlay, among the frame's draw calls.
    auto white_drawn = [](testing::TestGame& t) {
        for (const auto& c : t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::rect && c.color == engine::kWhite && c.x2 == 1280 &&
                c.alpha > 0 && !c.overlay)
                return true;
        return false;
    };
    first.t.step();
    EXPECT_TRUE(white_drawn(first.t));
    Menu back;
    // Set between the creation of the menu and its first update, early enough for the fade to be
    // left out.
    back.t.game().glb.GLB_startgame = startgame_train_visited;
    back.t.step();
    EXPECT_FALSE(white_drawn(back.t));
    first.t.step(100);
    EXPECT_EQ(first.menu().white_screen_alfa, 0);
}

}  // namespace
}  // namespace pibbleton

// The menu's sound player: the music's fade-in, the click and the tick on request.
#include <gtest/gtest.h>

#include "sound/menu_sound_table.hpp"
#include "sound/obj_00_sounds.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// Drives the menu room one frame at a time and checks what the audio layer then reports. A
// MenuSound enters the room and sets the music volume; the tests write requests into GLB_sounds or
// change the volume globals, step, and read gains and play counts. Requests take effect only when
// a frame is stepped, so anything written between two steps is seen as one state.
constexpr int kMusic = 0, kClick = 1, kTick = 2;

struct MenuSound {
    testing::TestGame t;
    explicit MenuSound(double music_volume = 1, bool back_from_train = false) {
        t.start();
        // Has to come before the step below, because that step creates the player and the menu
        // must already find the mark.
        if (back_from_train) t.game().glb.GLB_startgame = startgame_train_visited;
        t.game().room_goto("room_menu");
        t.step();  // the room change: the sound player is created, nothing plays yet
        t.game().glb.GLB_gmusicvolume = music_volume;
    }
    engine::Audio& audio() { return t.game().audio(); }
    void request(MenuUiCell c) { t.game().glb.GLB_sounds.set(MenuSoundRow::snd_menu_ui, c, 1); }
};

struct FadeCase {
    const char* name;
    double volume;
    bool back;
    double first, second, top;
    // Counts the frames after the first one that sounds, so the loop's total, which includes that
    // frame, is one higher.
    int frames_to_top;
};

TEST(MenuSoundPlayer, TheMusicFadesInFrameByFrame) {
    // At volume 1 the gain grows by 0.005 a frame and meets 0.8 in frame 160. At volume 0.5 it
    // starts at 0.0125 and grows by 0.0025: (0.4 - 0.0125) / 0.0025 = 155 further frames.
    const FadeCase cases[] = {{"first visit", 1, false, 0.005, 0.01, 0.8, 159},
                              {"back from the train room at half volume", 0.5, true, 0.0125, 0.015, 0.4, 155}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuSound m(c.volume, c.back);
        m.t.step();
        EXPECT_TRUE(m.audio().is_asset_playing(kMusic));
        EXPECT_EQ(m.t.plays(kMusic), 1u);
        EXPECT_NEAR(m.audio().asset_gain(kMusic), c.first, 1e-9);
        m.t.step();
        EXPECT_NEAR(m.audio().asset_gain(kMusic), c.second, 1e-9);
        int frames = 2;
        // The cap of 400 ends the loop if the gain never reaches the top; the frame count then
        // fails the test instead of hanging it.
        while (m.audio().asset_gain(kMusic) < c.top - 1e-9 && frames < 400) {
            m.t.step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames_to_top + 1);
        m.t.step(50);
        EXPECT_NEAR(m.audio().asset_gain(kMusic), c.top, 1e-9);  // it stops at the top
    }
}

TEST(MenuSoundPlayer, SilencedMusicLoopsOnAndComesBackAtTheRamp) {
    MenuSound m(0);
    // 200 frames outlast the 160 of the fade-in, so the ramp has finished unheard and the restored
    // volume gives 0.8 at once.
    m.t.step(200);
    EXPECT_TRUE(m.audio().is_asset_playing(kMusic));
    EXPECT_EQ(m.audio().asset_gain(kMusic), 0);
    m.t.game().glb.GLB_gmusicvolume = 1;
    m.t.step();
    EXPECT_NEAR(m.audio().asset_gain(kMusic), 0.8, 1e-9);
}

TEST(MenuSoundPlayer, ARequestWhileTheSoundPlaysWaitsForItsEndAndCountsOnce) {
    MenuSound m;
    m.t.game().glb.GLB_gsoundvolume = 0.5;
    m.request(MenuUiCell::click_request);
    m.t.step();
    EXPECT_EQ(m.t.plays(kClick), 1u);
    EXPECT_NEAR(m.audio().asset_gain(kClick), 0.3, 1e-9);
    int later = 0;
    for (int f = 0; f < 40; ++f) {  // two more presses while it sounds
        if (f == 1 || f == 3) m.request(MenuUiCell::click_request);
        m.t.step();
        // plays() counts the starts of the last step alone, so they are summed over the 40 frames.
        // Both presses fall before the click ends and leave one pending request.
        later += static_cast<int>(m.t.plays(kClick));
    }
    EXPECT_EQ(later, 1);
}

TEST(MenuSoundPlayer, ATickTakenBackInTheSameFramePlaysNothing) {
    MenuSound m;
    m.t.step();
    m.request(MenuUiCell::tick_request);
    m.t.game().glb.GLB_sounds.set(MenuSoundRow::snd_menu_ui, MenuUiCell::tick_request, 0);
    m.t.step();
    EXPECT_EQ(m.t.plays(kTick), 0u);
    m.request(MenuUiCell::tick_request);
    m.t.step();
    EXPECT_EQ(m.t.plays(kTick), 1u);
    EXPECT_NEAR(m.audio().asset_gain(kTick), 0.4, 1e-9);
}

TEST(MenuSoundPlayer, ThePausePausesTheMusicAndTheRideStopsIt) {
    MenuSound m;
    m.t.step(5);
    m.t.os_pause();
    m.t.step();
    int paused = 0;
    for (const auto& e : m.t.game().calls().entries()) paused += e.find("\"op\":\"pause\"") != std::string::npos;
    EXPECT_EQ(paused, 1);
    m.t.press(640, 360);
    m.t.step();
    m.t.release();
    m.t.step();
    EXPECT_TRUE(m.audio().is_asset_playing(kMusic));
    m.t.press(1000, 400);  // tile 3
    m.t.step();
    EXPECT_EQ(m.t.game().room_name(), "room_train");
    EXPECT_FALSE(m.audio().is_asset_playing(kMusic));
    EXPECT_EQ(m.t.game().glb.GLB_sounds.rows(), kTrainSoundRows);  // the menu's rows are gone
}

}  // namespace
}  // namespace pibbleton

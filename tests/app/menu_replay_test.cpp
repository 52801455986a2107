// The menu's recorded scripts (tests/fixtures/menu/), replayed frame by frame with seed 1, as
// `pibbleton --headless --script` replays them.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/obj_00_just_parents.hpp"
#include "app/obj_00_mngr_menu.hpp"
#include "app/obj_global_settings.hpp"
#include "engine/ini.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// Replays recorded input from the start of the game and checks where it ends up. The Replay
// constructor does the work: it loads the script, hands it to the platform before the game starts,
// then steps frame by frame and notes rooms, panels, pause states and opened pages as they pass.
// The tests compare those notes and the final state. The last test feeds the scripts to the real
// binary instead.
std::string fixture(const std::string& name) {
    return std::string(PIBBLETON_FIXTURES_DIR) + "/menu/" + name;
}

// What a replay saw: a note per frame from the case's own watcher, and the frame's calls.
struct Replay {
    // The scripts hold fixed presses, so whatever the game draws at random has to fall the same
    // way in each replay.
    testing::TestGame t{{.seed = 1}};
    bool ended = false;
    long last_frame = 0;
    std::size_t urls = 0;
    // The sets tell which values occurred, not when or how often; rooms below keeps the order.
    std::set<double> panels, pauses;
    std::vector<std::string> rooms;

    Replay(const std::string& script, long frames) {
        engine::Script s;
        std::string error;
        // ASSERT macros return from the function and cannot be used in a constructor, so a script
        // that fails to load is reported here and the replay still runs.
        EXPECT_TRUE(engine::load_script(fixture(script), s, error)) << error;
        t.platform().set_script(s);
        t.start();
        for (long f = 1; f <= frames; ++f) {
            // The step that ends the game is not counted: last_frame stays at the last frame that
            // ran through.
            if (!t.step()) {
                ended = true;
                break;
            }
            last_frame = t.frame();
            // calls() covers one frame, so the openings are added up as the replay goes.
            urls += t.game().calls().count("url", "open");
            if (auto* m = t.game().first<obj_00_mngr_menu>()) panels.insert(m->game_menu_set);
            pauses.insert(t.game().glb.GLB_gamepause);
            // A name is added only when it differs from the last one, so a return to the menu
            // appears as a second "room_menu".
            if (rooms.empty() || rooms.back() != t.game().room_name()) rooms.push_back(t.game().room_name());
        }
    }
    // Null when the replay ended outside the menu, hence the null checks in the tests.
    obj_00_mngr_menu* menu() { return t.game().first<obj_00_mngr_menu>(); }
};

TEST(MenuReplay, TheSplashLeadsToTheMenu) {
    Replay r("splash_to_menu.script", 360);
    EXPECT_EQ(r.rooms, (std::vector<std::string>{"room_start", "room_menu"}));
    ASSERT_NE(r.menu(), nullptr);
    EXPECT_EQ(r.menu()->game_menu_set, menu_main);
}

TEST(MenuReplay, Tile1ShowsTheNoticeAndTheBuyButton) {
    Replay r("tile1_notice.script", 400);
    ASSERT_NE(r.menu(), nullptr);
    EXPECT_EQ(r.menu()->text_vision, notice_on);
    EXPECT_EQ(r.menu()->button_buy_create, buy_shown);
    bool notice_drawn = false;
    for (const auto& c : r.t.renderer().calls()) notice_drawn |= c.text == "Only in the full version!" && c.alpha > 0.5;
    EXPECT_TRUE(notice_drawn);
}

TEST(MenuReplay, TheButtonRaisesTheGate) {
    Replay r("gate_raise.script", 460);
    auto* gate = r.t.game().first<obj_00_just_parents>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->justFP_create, gate_open);
    EXPECT_EQ(gate->y, 663);
    EXPECT_EQ(r.menu()->button_buy_create, buy_gone);
}

TEST(MenuReplay, TheRightAnswerOpensTheStorePageExactlyOnce) {
    Replay r("gate_right_answer.script", 520);
    // The sum runs over all 520 frames, so a second opening at any time would show as 2.
    EXPECT_EQ(r.urls, 1u);
    EXPECT_FALSE(r.t.game().exists<obj_00_just_parents>());
    // The button was buy_gone while the gate stood; with the gate away it is hidden again and can
    // be called up anew.
    EXPECT_EQ(r.menu()->button_buy_create, buy_hidden);
}

TEST(MenuReplay, APressElsewhereOpensNothingAndLowersTheGate) {
    Replay r("gate_wrong_press.script", 520);
    EXPECT_EQ(r.urls, 0u);
    EXPECT_FALSE(r.t.game().exists<obj_00_just_parents>());
}

TEST(MenuReplay, TheCreditsAndSettingsPanelsOpenAndClose) {
    Replay r("panels.script", 400);
    // Shows that both panels were open at some time; the next check shows that the replay ended
    // with them closed.
    EXPECT_EQ(r.panels, (std::set<double>{menu_main, menu_credits, menu_settings}));
    EXPECT_EQ(r.menu()->game_menu_set, menu_main);
}

TEST(MenuReplay, TheSlidersChangeTheValuesAndTheNextStartReadsThem) {
    Replay r("settings_sliders.script", 400);
    const Globals& glb = r.t.game().glb;
    EXPECT_DOUBLE_EQ(glb.GLB_gmusicvolume, 0.5);
    EXPECT_DOUBLE_EQ(glb.GLB_gsoundvolume, 0);
    EXPECT_DOUBLE_EQ(glb.GLB_gvibration, 0);
    engine::IniFile ini;
    ASSERT_EQ(ini.load(r.t.game().settings_path()), engine::IniFile::Status::ok);
    EXPECT_EQ(ini.real("settings", "mv", -1), 0.5);
    EXPECT_EQ(ini.real("settings", "sv", -1), 0);
    EXPECT_EQ(ini.real("settings", "vb", -1), 0);

    // The next start of the game, in the same folder, plays with them.
    testing::TestGame next;
    // The new game has its own folder, so the file has to be there before start().
    std::filesystem::copy_file(r.t.game().settings_path(), next.game().settings_path());
    next.start();
    next.game().room_goto("room_menu");
    next.step();
    EXPECT_DOUBLE_EQ(next.game().glb.GLB_gmusicvolume, 0.5);
    EXPECT_DOUBLE_EQ(next.game().glb.GLB_gsoundvolume, 0);
    EXPECT_DOUBLE_EQ(next.game().glb.GLB_gvibration, 0);
}

TEST(MenuReplay, ThePausePulseFreezesTheMenuAndAPressInTheMiddleResumes) {
    // One script at two lengths: frame 370 falls inside the pause, frame 390 after the press that
    // resumes.
    Replay paused("pause_resume.script", 370);
    EXPECT_EQ(paused.t.game().glb.GLB_gamepause, pause_overlay);
    int active = 0;
    // active() adds 1 for each instance that still runs during the pause.
    for (auto* i : paused.t.game().instances()) active += i->active();
    EXPECT_EQ(active, 2);  // global_settings and global_advert
    Replay resumed("pause_resume.script", 390);
    EXPECT_EQ(resumed.t.game().glb.GLB_gamepause, pause_off);
    for (auto* i : resumed.t.game().instances()) EXPECT_TRUE(i->active()) << i->object_name();
}

TEST(MenuReplay, HoldingTheExitButton56FramesEndsTheGame55DoesNot) {
    Replay held56("exit_hold_56.script", 500);
    EXPECT_TRUE(held56.ended);
    // The hold of 56 frames that ends with frame 400 begins with frame 345.
    EXPECT_EQ(held56.last_frame, 399);  // frame 400 ended it
    Replay held55("exit_hold_55.script", 500);
    EXPECT_FALSE(held55.ended);
    EXPECT_EQ(held55.menu()->exit_out_game_time, obj_00_mngr_menu::kExitStart);
}

TEST(MenuReplay, Tile3EntersTheTrainRoom) {
    Replay r("tile3_train.script", 360);
    EXPECT_EQ(r.rooms, (std::vector<std::string>{"room_start", "room_menu", "room_train"}));
    EXPECT_EQ(r.t.game().glb.GLB_sounds.rows(), kTrainSoundRows);  // the menu's rows are gone
}

TEST(MenuReplay, TheBackKeyLeavesTheTrainRoomForTheMenu) {
    Replay r("train_back_key.script", 380);
    EXPECT_EQ(r.rooms, (std::vector<std::string>{"room_start", "room_menu", "room_train", "room_menu"}));
    ASSERT_NE(r.menu(), nullptr);
    EXPECT_EQ(r.menu()->game_menu_set, menu_main);
}

TEST(MenuReplay, EveryScriptReplaysThroughTheCommandLine) {
    for (const char* folder : {PIBBLETON_FIXTURES_DIR "/menu", PIBBLETON_FIXTURES_DIR "/train"})
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        testing::TempDir d;
        const std::string cmd = "'" PIBBLETON_EXE "' --headless --frames 520 --data-dir '" + d.str() +
                                "' --script '" + entry.path().string() + "' --dump '" + d.file("dump") +
                                "' 2>&1";
        // A raw status of 0 already means a normal exit with code 0, so it needs no unpacking.
        // exit_hold_56.script ends its game before frame 520 and has to return 0 as well.
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(std::filesystem::file_size(d.file("dump")) > 0);
    }
}

}  // namespace
}  // namespace pibbleton

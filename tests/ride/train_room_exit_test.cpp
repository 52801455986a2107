// Leaving the train room: the menu button held for 56 frames, or the back key.
#include <gtest/gtest.h>

#include <fstream>

#include "ride/obj_03_mngr_menu.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// Drives a running game through the train room's exits and its loading screen, and checks what a
// leave tears down. Five tests build a fresh Train, whose constructor steps one frame so that the
// room is entered; the other two set up TestGame themselves, one to place an extra instance and
// one to supply a sound that cannot load. Input is given before a step and its effect read after
// it, from the room's name, the recorded draw calls or the global tables. The leave, the clean-up
// and the menu's entry all fall within one step.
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
    // Both sliding cases last 80 frames, well past 56, so only where the finger is can keep them
    // in the room: the press must start on the button and stay there.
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
        // The first held frame runs at press_x, before the finger moves; the remaining frames - 1
        // run at slide_x, so 56 means 1 + 55.
        r.t.step();
        r.t.move(c.slide_x, 25);
        r.t.step(c.frames - 1);
        EXPECT_EQ(r.room(), "room_train");
        if (c.leaves) {
            EXPECT_EQ(r.t.game().first<obj_03_mngr_menu>()->exit_in_menu_time, 40);
        }
        // The finger lifts before the frame that leaves: after 56 frames the exit goes ahead
        // without it, while after 55 the lift cancels it.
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
        // No bar drawn gives -1, which cannot be mistaken for a bar of length 0.
        return -1;
    };
    r.t.step(16);
    EXPECT_EQ(bar_length(), -1);
    r.t.step();
    EXPECT_EQ(bar_length(), 10);
    // 17 + 39 = 56 frames held, and 10 + 39 * 10 = 400 pixels: the bar is full in the last frame
    // of the hold.
    r.t.step(39);
    EXPECT_EQ(bar_length(), 400);
}

// The emitters the sound table holds, read from its rows' emitter cells.
std::vector<double> table_emitters(Game& g) {
    // Each pair is a row and the column of its emitter cell, as passed to get() below.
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
        // Copied while the room is still up, because leaving replaces the table's rows, and read
        // afresh each visit because each entry fills the table again.
        const std::vector<double> ids = table_emitters(r.t.game());
        for (double id : ids) ASSERT_TRUE(r.t.game().audio().emitter_exists(id)) << id;
        r.t.key(engine::Key::back);
        r.t.step();
        ASSERT_EQ(r.room(), "room_menu");
        for (double id : ids) EXPECT_FALSE(r.t.game().audio().emitter_exists(id)) << id;
        EXPECT_FALSE(r.t.game().glb.GLB_event.built());
        EXPECT_EQ(r.t.game().glb.GLB_sounds.rows(), 2);  // the menu's own rows again
        // Back in, so that the next pass starts with the room's tables and emitters in place.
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

// An instance of the train room placed after the room's way out: what it sees in the frame of
// the leave.
class obj_test_late : public GameObject<obj_test_late> {
public:
    static constexpr std::string_view kName = "test_late";
    static inline std::vector<std::string>* log = nullptr;
    // Silent while the event table is built, so it logs only in a frame where the clean-up has
    // already run. The 5 written before the read shows that the write is dropped: the log must say
    // 0.
    void end_update() override {
        Game& g = game();
        if (g.glb.GLB_event.built()) return;
        // The tables are gone: reads give 0 and writes are dropped.
        g.glb.GLB_event.set(EventRow::train, TrainCell::loco_x, 5);
        log->push_back("end_update sees loco_x " +
                       std::to_string(static_cast<int>(g.glb.GLB_event(EventRow::train, TrainCell::loco_x))) +
                       ", sounds " + std::to_string(g.glb.GLB_sounds.rows()));
    }
    void draw() override { log->push_back("draw in " + game().room_name()); }
};

TEST(TrainRoomExit, AfterTheCleanUpNoHandlerOfTheRoomFindsWhatWasFreedAndNoneDraws) {
    std::vector<std::string> log;
    obj_test_late::log = &log;
    testing::TestGame t({.standard_rooms = false});
    t.game().register_object<obj_test_late>();
    add_rooms(t.game());
    t.start();
    // The room as the game lays it out, with the late instance placed last.
    t.game().room_goto("room_menu");
    t.step();
    // Added to the room's definition before the room is entered, since the instances are made from
    // it on entry.
    t.game().room_def(t.game().room_index("room_train")).placed.push_back({"test_late", 0, 0});
    t.game().room_goto("room_train");
    t.step(3);
    // draw() logs in every frame the room is drawn, so the entries of the first three frames are
    // dropped here. What remains is the leaving frame alone: one end_update, no draw, and 0 sound
    // rows because the menu's own are not in yet.
    log.clear();
    t.key(engine::Key::back);
    t.step();
    EXPECT_EQ(t.game().room_name(), "room_menu");
    EXPECT_EQ(log, (std::vector<std::string>{"end_update sees loco_x 0, sounds 0"}));
    // The log is a local of this test, so the static pointer must not outlive it.
    obj_test_late::log = nullptr;
}

TEST(TrainRoomExit, SoundsThatCannotLoadStillLetTheLoadingScreenGo) {
    testing::TempDir assets;
    for (const char* f : {"sprites.txt", "fonts.txt"})
        std::filesystem::copy_file(std::string(PIBBLETON_ASSETS_DIR) + "/" + f, assets.file(f));
    std::filesystem::create_directories(assets.path() / "sounds");
    // The unnamed streams close at the end of their statements, so both files are complete before
    // the game below reads them.
    std::ofstream(assets.file("sounds/broken.ogg")) << "not a sound at all";
    std::ofstream(assets.file("sounds.txt")) << "1 snd_menu_click 180 0 0 -\n"
                                                  "4 snd_country_ambience 2000 1 3 broken.ogg\n";
    testing::TestGame t({.assets_dir = assets.str()});
    t.start();
    t.game().room_goto("room_train");
    t.step(5);
    EXPECT_TRUE(t.game().audio().group_loaded(3));
    // A group that failed still counts as loaded; both are true here.
    EXPECT_TRUE(t.game().audio().group_failed(3));
    bool covered = false;
    for (const auto& c : t.renderer().calls())
        covered |= c.kind == engine::DrawCall::Kind::rect && c.x2 == 1280 && c.color == engine::rgb(30, 34, 48);
    EXPECT_FALSE(covered);
}

}  // namespace
}  // namespace pibbleton

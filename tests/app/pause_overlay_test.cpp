// The pause overlay: the operating system's pause freezes the room, a press on the play sign
// resumes, the credits and settings panels, the sliders and the exit button.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/obj_global_settings.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "engine/ini.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "shared/panels.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// A plain instance of the room that notes every press it sees.
class obj_press_probe : public GameObject<obj_press_probe> {
public:
    static constexpr std::string_view kName = "press_probe";
    int presses = 0, frames_run = 0;
    // frames_run rises only in a frame where the engine lets this instance run, so a frozen probe
    // shows up as a counter that stands still.
    void begin_update() override {
        ++frames_run;
        if (game().input().pressed()) ++presses;
    }
};

// Builds a game that is already paused. The order matters: the probe's type is registered before
// it is created, the room change gets a step to happen in, the probe is then created in the new
// room, and the pause request gets a step of its own. When the constructor returns, the overlay's
// state can be read at once.
struct Paused {
    testing::TestGame t;
    obj_press_probe* probe = nullptr;
    explicit Paused(const char* room = "room_train") {
        t.game().register_object<obj_press_probe>();
        t.start();
        t.game().room_goto(room);
        t.step();
        probe = t.game().create<obj_press_probe>(0, 0);
        t.step();
        t.os_pause();
        t.step();
    }
    double state() { return t.game().glb.GLB_gamepause; }
    // The press and the release each get their own step, so the game sees the button down in one
    // frame and up in a later one. A tap therefore costs two frames.
    void tap(double x, double y) {
        t.press(x, y);
        t.step();
        t.release();
        t.step();
    }
};

TEST(PauseOverlay, ThePauseFreezesEveryOtherInstanceAndPausesSound) {
    Paused p;
    EXPECT_EQ(p.state(), pause_overlay);
    EXPECT_EQ(p.t.game().calls().count("audio", "pause_all"), 1u);
    EXPECT_EQ(p.t.renderer().flushes(), 1);
    EXPECT_FALSE(p.probe->active());
    EXPECT_TRUE(p.t.game().first<obj_global_settings>()->active());
    // The count is taken when the pause already holds, so the ten further steps have to leave it
    // exactly as it is.
    const int ran = p.probe->frames_run;
    p.t.step(10);
    EXPECT_EQ(p.probe->frames_run, ran);
}

TEST(PauseOverlay, APressOnThePlaySignResumesAndReachesNoOtherInstance) {
    Paused p;
    // The baseline is read before the press, as the probe may have counted others earlier; the
    // test is that this press adds nothing.
    const int presses = p.probe->presses;
    p.t.press(640, 360);
    p.t.step();
    EXPECT_EQ(p.state(), pause_off);
    EXPECT_TRUE(p.probe->active());
    EXPECT_EQ(p.probe->presses, presses);  // the press was cleared before the probe ran
    EXPECT_EQ(p.t.game().calls().count("audio", "resume_all"), 1u);
    EXPECT_EQ(p.t.game().first<obj_global_settings>()->texturmap_load, 1);  // preloaded again
    // The counter runs on from the pause: one flush when the overlay came up and a second on
    // resuming.
    EXPECT_EQ(p.t.renderer().flushes(), 2);
}

TEST(PauseOverlay, PressesBesideThePlaySignDoNotResume) {
    // Each point lies one unit outside one side of the zone, with the other coordinate at the
    // middle: x runs from 390 to 890 and y from 110 to 610. A fresh Paused for each point keeps
    // one result from reaching the next.
    const std::pair<double, double> misses[] = {{389, 360}, {891, 360}, {640, 109}, {640, 611}};
    for (auto [x, y] : misses) {
        Paused p;
        p.tap(x, y);
        EXPECT_EQ(p.state(), pause_overlay) << x << "," << y;
    }
    Paused edge;
    edge.tap(390, 110);  // the zone includes its bounds
    EXPECT_EQ(edge.state(), pause_off);
}

TEST(PauseOverlay, PanelsOpenAndCloseAndThePlaySignWaitsForTheClose) {
    Paused p;
    p.tap(60, 650);
    EXPECT_EQ(p.state(), pause_credits);
    p.tap(640, 360);  // the play sign does nothing while a panel is open
    EXPECT_EQ(p.state(), pause_credits);
    // The close button's row, 640, lies below the play sign's last row, 610, so the tap that
    // closes the panel cannot also resume the game.
    p.tap(640, 640);
    EXPECT_EQ(p.state(), pause_overlay);
    p.tap(1200, 650);
    EXPECT_EQ(p.state(), pause_settings);
    p.tap(640, 640);
    EXPECT_EQ(p.state(), pause_overlay);
}

// The two corner taps are the ones that open the credits and the settings in room_train; here they
// have to leave the state at the overlay.
TEST(PauseOverlay, InTheMenuOnlyThePlaySignAndTheExitButtonAnswer) {
    Paused p("room_menu");
    p.tap(60, 650);
    EXPECT_EQ(p.state(), pause_overlay);
    p.tap(1200, 650);
    EXPECT_EQ(p.state(), pause_overlay);
}

struct SliderCase {
    double x, y;
    double music, sound, vibration;  // after the hold, from 0.3, 0.3, 1
};

TEST(PauseOverlay, SlidersSetTheValuesAndClosingSavesThem) {
    // A volume is (x - 260) / 370, held within 0 and 1: 352.5 gives 92.5 / 370 = 0.25, while 259
    // and 631 lie just past the ends and give 0 and 1. At 150 and 691 the finger is too far out
    // and nothing changes. Row 160 moves the music, row 200 the sound, and row 180 lies in reach
    // of both. Vibration is a switch: 444 turns it off, 446 leaves it on.
    const SliderCase cases[] = {
        {259, 160, 0, 0.3, 1},   {445, 160, 0.5, 0.3, 1}, {631, 160, 1, 0.3, 1},
        {150, 160, 0.3, 0.3, 1}, {691, 160, 0.3, 0.3, 1}, {630, 200, 0.3, 1, 1},
        {444, 265, 0.3, 0.3, 0}, {446, 265, 0.3, 0.3, 1}, {260, 180, 0, 0, 1},
        {352.5, 180, 0.25, 0.25, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        Paused p;
        Globals& glb = p.t.game().glb;
        // The start value 0.3 is none of the values a slider is moved to, so an untouched slider
        // can be told from one that was set.
        glb.GLB_gmusicvolume = glb.GLB_gsoundvolume = 0.3;
        glb.GLB_gvibration = 1;
        p.tap(1200, 650);
        ASSERT_EQ(p.state(), pause_settings);
        p.t.press(c.x, c.y);
        // Holding for three frames checks that the value settles by position and does not drift
        // while the finger rests.
        p.t.step(3);
        p.t.release();
        p.t.step();
        EXPECT_DOUBLE_EQ(glb.GLB_gmusicvolume, c.music);
        EXPECT_DOUBLE_EQ(glb.GLB_gsoundvolume, c.sound);
        EXPECT_DOUBLE_EQ(glb.GLB_gvibration, c.vibration);
        p.tap(640, 640);
        engine::IniFile ini;
        ASSERT_EQ(ini.load(p.t.game().settings_path()), engine::IniFile::Status::ok);
        // The fallback -1 lies outside the range of the sliders, so a key that was not written
        // fails the comparison.
        EXPECT_DOUBLE_EQ(ini.real("settings", "mv", -1), c.music);
        EXPECT_DOUBLE_EQ(ini.real("settings", "sv", -1), c.sound);
        EXPECT_DOUBLE_EQ(ini.real("settings", "vb", -1), c.vibration);
    }
}

TEST(PauseOverlay, APauseWhileTheSettingsPanelIsOpenReturnsToTheOverlayWithoutSaving) {
    Paused p;
    p.tap(1200, 650);
    p.t.press(445, 160);
    p.t.step();
    p.t.release();
    // The global already holds the new volume here, although the file still has 1; only closing
    // the panel by its button writes it.
    EXPECT_DOUBLE_EQ(p.t.game().glb.GLB_gmusicvolume, 0.5);
    // The release above had no step of its own, so it and the second pause arrive in the same
    // frame.
    p.t.os_pause();
    p.t.step();
    EXPECT_EQ(p.state(), pause_overlay);
    engine::IniFile ini;
    ASSERT_EQ(ini.load(p.t.game().settings_path()), engine::IniFile::Status::ok);
    EXPECT_EQ(ini.real("settings", "mv", -1), 1);
}

TEST(PauseOverlay, HoldingTheExitButtonFor40FramesEndsTheGame39DoesNot) {
    for (int held : {39, 40}) {
        SCOPED_TRACE(held);
        Paused p;
        p.t.press(1200, 50);
        bool running = true;
        for (int i = 0; i < held && running; ++i) running = p.t.step();
        p.t.release();
        // The && stops a game that has ended from being stepped again. After 39 frames the game
        // goes on, and the five steps without a press let the hold counter fall back to 0.
        running = running && p.t.step(5);
        EXPECT_EQ(running, held < 40);
        EXPECT_EQ(p.t.game().first<obj_global_settings>()->exit_out_game_time, held < 40 ? 0 : 40);
    }
}

TEST(PauseOverlay, ThePulseSwingsFromMinus10To10AndBackIn80Frames) {
    Paused p;
    auto* gs = p.t.game().first<obj_global_settings>();
    const double start = gs->circle_1_pause;
    // The samples cover one whole swing, 20 units each way, so both extremes turn up wherever the
    // pulse happens to start, and the last sample equals the value before the first.
    std::vector<double> seen;
    for (int i = 0; i < 80; ++i) {
        p.t.step();
        seen.push_back(gs->circle_1_pause);
    }
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 10);
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), -10);
    EXPECT_EQ(gs->circle_1_pause, start);
}

SDL_Event focus(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
// The type makes it a press or a release. The position is in window pixels, which match room units
// here because the window is 1280x720.
SDL_Event left_button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The game on the SDL platform (SDL's dummy video driver, no screen), its events pushed onto
// SDL's queue in the orders a desktop delivers them when a tap brings the window back.
TEST(PauseOverlay, ATapOnThePlaySignResumesWhicheverWayItComesWithTheFocus) {
    const SDL_Event gained = focus(SDL_WINDOWEVENT_FOCUS_GAINED), lost = focus(SDL_WINDOWEVENT_FOCUS_LOST);
    const SDL_Event down = left_button(SDL_MOUSEBUTTONDOWN, 640, 360), up = left_button(SDL_MOUSEBUTTONUP, 640, 360);
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;  // all in one frame, after the focus went away
        bool resumes;
    };
    const Case cases[] = {
        {"the focus, then the tap", {gained, down, up}, true},
        {"the tap, then the focus", {down, up, gained}, true},
        {"the press held while the focus comes", {down, gained}, true},
        // A system that swallows the click that gives the focus back passes on its release only.
        {"the focus and only the release", {gained, up}, true},
        {"only the release, the focus to come", {up}, true},
        {"the focus lost once more on its way back", {gained, lost, gained, down, up}, true},
        {"only a release beside the play sign", {gained, left_button(SDL_MOUSEBUTTONUP, 200, 360)}, false},
        {"the focus alone", {gained}, false},
    };
    // SDL reads the driver hint when its video part starts, so it has to be set before the
    // platform is opened. The reset at the end keeps it from later tests in the same process.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto platform = engine::SdlPlatform::open(engine::Size{1280, 720}, error);
        ASSERT_TRUE(platform) << error;
        // The click that gives the window its focus back is not dropped by SDL either.
        EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
        testing::TempDir dir;
        Game game(engine::Engine::Backends{std::move(platform), std::make_unique<engine::RecordingRenderer>()},
                  dir.str());
        game.assets().load(PIBBLETON_ASSETS_DIR);
        game.random().seed_with(7);
        game.random().set_fixed(true);
        register_objects(game);
        add_rooms(game);
        game.start();
        game.room_goto("room_train");
        ASSERT_TRUE(game.step());
        // SDL_PushEvent takes a pointer to a non-const event, hence the copy here and the loop
        // variable by value below. SDL copies the event into its queue.
        SDL_Event e = lost;
        SDL_PushEvent(&e);
        ASSERT_TRUE(game.step());
        ASSERT_EQ(game.glb.GLB_gamepause, pause_overlay);
        // All of the case's events are queued before the single step, so the game has to sort out
        // their order within one frame.
        for (SDL_Event ev : c.events) SDL_PushEvent(&ev);
        ASSERT_TRUE(game.step());
        EXPECT_EQ(game.glb.GLB_gamepause, c.resumes ? pause_off : pause_overlay);
        // The closing release ends a press that a case left held, and the flush empties SDL's
        // queue, which belongs to the process and would otherwise hand leftovers to the next case.
        e = up;
        SDL_PushEvent(&e);
        ASSERT_TRUE(game.step());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
}  // namespace pibbleton

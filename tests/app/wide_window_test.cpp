// Windows from 16:9 to 21:9 (and one taller than 16:9): each room's view keeps on screen what the
// child and the parent reach, the corner buttons stay in the screen's corners, and the scripted
// runs of tests/fixtures/wide show the lower part of the same picture as at 16:9.
#include <gtest/gtest.h>

#include "app/obj_00_just_parents.hpp"
#include "app/obj_00_mngr_menu.hpp"
#include "app/obj_global_settings.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "ride/obj_03_platform.hpp"
#include "ride/obj_03_station.hpp"
#include "png_shot.hpp"
#include "shared/panels.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

struct Window {
    int w, h;
    double view_h;  // 1280 / ratio, the nearest whole number, halves to even
    double splash_y;  // the splash's view stands in the middle of the room
    double low_y;     // the menu's and the train room's views stand at the room's bottom
};
constexpr Window kWindows[] = {
    {1280, 720, 720, 0, 0},      // 16:9
    {1920, 1080, 720, 0, 0},     // 16:9
    {2340, 1080, 591, 64, 129},  // 19.5:9: half of 129 rows goes to the even 64
    {2400, 1080, 576, 72, 144},  // 20:9
    {2520, 1080, 549, 86, 171},  // 21:9: half of 171 rows goes to the even 86
    {2560, 1080, 540, 90, 180},  // 64:27, the widest
    {1024, 768, 960, 0, 0},      // 4:3, taller than the room: the room from its top
};

std::string name_of(const Window& w) { return std::to_string(w.w) + "x" + std::to_string(w.h); }

// Room rows that must stand on screen.
struct Band {
    const char* what;
    double y1, y2;
};

void expect_on_screen(Game& g, std::initializer_list<Band> bands) {
    const engine::Rect r = g.view(0).region;
    for (const Band& b : bands) {
        EXPECT_GE(b.y1, r.y) << b.what;
        EXPECT_LE(b.y2, r.y + r.h) << b.what;
    }
}

TEST(WideWindows, EachRoomsViewKeepsWhatIsReachedOnScreen) {
    for (const Window& win : kWindows) {
        SCOPED_TRACE(name_of(win));
        testing::TestGame t({.window = {win.w, win.h}});
        Game& g = t.game();
        t.start();
        t.step();
        ASSERT_EQ(g.room_name(), "room_start");
        EXPECT_EQ(g.view(0).region.w, 1280);
        EXPECT_EQ(g.view(0).region.h, win.view_h);
        EXPECT_EQ(g.view(0).region.y, win.splash_y);
        expect_on_screen(g, {{"the maker's logo", 255, 465}});

        g.room_goto("room_menu");
        t.step();
        EXPECT_EQ(g.view(0).region.y, win.low_y);
        const Zone exit = exit_button(g);
        EXPECT_EQ(exit.y1, kExitButton.y1 + win.low_y);
        expect_on_screen(g, {{"the tiles", 255, 585},
                             {"the buy-now button", 365, 475},
                             {"the locked tiles' notice", 615, 645},
                             {"the gate's strip and its numbers", obj_00_just_parents::kOpenY, 700},
                             {"the bottom corner buttons", kCreditsButton.y1, kCreditsButton.y2},
                             {"the exit button", exit.y1, exit.y2},
                             {"the panels' close button", kCloseButton.y1, kCloseButton.y2}});
        // The panels' layout from its version line (row 40) down, titles and sliders included,
        // is drawn below the screen's top; the close button stays where it is.
        EXPECT_LE(panel_row(g, g.view(0).region.y + 20), 40);
        EXPECT_DOUBLE_EQ(panel_row(g, kCloseButton.y1), kCloseButton.y1);

        g.room_goto("room_train");
        t.step();
        EXPECT_EQ(g.view(0).region.y, win.low_y);
        expect_on_screen(g, {{"the animals on the platforms", obj_03_hedgehog::kRestY - 40, obj_03_station_collision::kY},
                             {"the rails", 600, 650},
                             {"the platforms and the foreground", 650, obj_03_platform::kY},
                             {"the menu button", view_top(g) + 5, view_top(g) + 45},
                             {"the pause overlay's play sign", 260, 460}});
    }
}

// A room point where the window shows it, in window pixels.
struct Screen {
    Game& g;
    double w, h;
    double x(double room_x) const { return room_x * w / g.view(0).region.w; }
    double y(double room_y) const {
        const engine::Rect r = g.view(0).region;
        return (room_y - r.y) * h / r.h;
    }
};

// The child's and the parent's taps, in window pixels at the spots where the screen shows the
// buttons: at every ratio they reach what they aim at.
TEST(WideWindows, TapsWhereTheScreenShowsAButtonReachIt) {
    for (const Window& win : kWindows) {
        SCOPED_TRACE(name_of(win));
        testing::TestGame t({.window = {win.w, win.h}});
        Game& g = t.game();
        const Screen s{g, double(win.w), double(win.h)};
        t.start();
        g.room_goto("room_menu");
        t.step(2);
        auto* menu = g.first<obj_00_mngr_menu>();
        ASSERT_NE(menu, nullptr);
        auto tap = [&](double room_x, double room_y) {
            t.press(s.x(room_x), s.y(room_y));
            t.step();
            t.release();
            t.step();
        };
        tap(67, 657);  // the bottom left corner
        EXPECT_EQ(menu->game_menu_set, menu_credits);
        tap(640, 640);
        EXPECT_EQ(menu->game_menu_set, menu_main);
        tap(1216, 657);  // the bottom right corner
        ASSERT_EQ(menu->game_menu_set, menu_settings);
        // The music slider's middle, where the panel draws it: half way along, half the volume.
        // Its row is drawn closer to the others on a wide window; the finger lands on the drawn row.
        const double drawn_row = g.view(0).region.y + 160 * (600 - g.view(0).region.y) / 600;
        t.press(s.x(445), s.y(drawn_row));
        t.step();
        t.release();
        t.step();
        EXPECT_DOUBLE_EQ(g.glb.GLB_gmusicvolume, 0.5);
        EXPECT_DOUBLE_EQ(g.glb.GLB_gsoundvolume, 1);
        tap(640, 640);
        ASSERT_EQ(menu->game_menu_set, menu_main);

        // The train room's menu button in the screen's top left corner, held, leads back.
        g.room_goto("room_train");
        t.step();
        t.press(s.x(25), s.y(view_top(g) + 25));
        for (int i = 0; i < 60 && g.room_name() == "room_train"; ++i) t.step();
        t.release();
        EXPECT_EQ(g.room_name(), "room_menu");
        t.step();

        // Paused, the play sign in the screen's middle resumes.
        g.room_goto("room_train");
        t.step();
        t.os_pause();
        t.step();
        ASSERT_EQ(g.glb.GLB_gamepause, pause_overlay);
        tap(640, 450);
        EXPECT_EQ(g.glb.GLB_gamepause, pause_off);

        // The menu's exit button in the screen's top right corner, held, ends the game.
        g.room_goto("room_menu");
        t.step();
        t.press(s.x(1216), s.y(exit_button(g).y1 + 38));
        bool running = true;
        for (int i = 0; i < 60 && running; ++i) running = t.step();
        EXPECT_FALSE(running);
    }
}

// Runs the game headless and takes the pictures; false if it failed.
bool shoot(const std::string& window, const std::string& script, const std::vector<std::pair<std::string, long>>& shots,
           const testing::TempDir& d) {
    std::string cmd = "'" PIBBLETON_EXE "' --headless --window " + window + " --data-dir '" + d.str() +
                      "' --script '" PIBBLETON_FIXTURES_DIR "/" + script + "' --frames " +
                      std::to_string(shots.back().second);
    for (const auto& [file, at] : shots) cmd += " --screenshot '" + d.file(file) + "' --at " + std::to_string(at);
    return std::system(cmd.c_str()) == 0;
}

// The scripted wide runs against the same taps at 16:9: the wide screen shows the room's lower
// rows as the 16:9 screen shows them. Points are sampled on a grid of the room's lower part,
// below the banner; a few may differ where scaled letters and edges fall.
TEST(WideWindows, ScriptedRunsShowTheLowerPartOfTheSamePicture) {
    struct Run {
        const char* wide;    // under tests/fixtures/wide, with the window in its name
        const char* narrow;  // the same room points at 1280x720, under tests/fixtures/menu
        std::vector<long> frames;
    };
    const Run runs[] = {
        {"menu_2340x1080.script", "gate_raise.script", {390, 470}},
        {"menu_2560x1080.script", "gate_raise.script", {390, 470}},
        {"train_2340x1080.script", "tile3_train.script", {900}},
        {"train_2560x1080.script", "tile3_train.script", {900}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.wide);
        const std::string script = r.wide;
        const std::string window = script.substr(script.find('_') + 1, script.find('.') - script.find('_') - 1);
        const int w = std::stoi(window.substr(0, window.find('x'))), h = std::stoi(window.substr(window.find('x') + 1));
        const Window* win = nullptr;
        for (const Window& k : kWindows)
            if (k.w == w && k.h == h) win = &k;
        ASSERT_NE(win, nullptr);
        testing::TempDir d;
        std::vector<std::pair<std::string, long>> wide, narrow;
        for (long f : r.frames) {
            wide.emplace_back("wide" + std::to_string(f) + ".png", f);
            narrow.emplace_back("narrow" + std::to_string(f) + ".png", f);
        }
        ASSERT_TRUE(shoot(window, "wide/" + script, wide, d));
        ASSERT_TRUE(shoot("1280x720", "menu/" + std::string(r.narrow), narrow, d));
        for (std::size_t i = 0; i < r.frames.size(); ++i) {
            SCOPED_TRACE(r.frames[i]);
            const testing::PngShot a(d.file(wide[i].first)), b(d.file(narrow[i].first));
            ASSERT_TRUE(a.loaded() && b.loaded());
            ASSERT_EQ(a.w(), w);
            ASSERT_EQ(a.h(), h);
            int same = 0, points = 0;
            for (int ry = 260; ry <= 710; ry += 15)
                for (int rx = 15; rx <= 1265; rx += 25) {
                    // The wide pixel that holds the middle of the 16:9 one: an edge of the room
                    // on a whole row or column of it falls on the same side in both.
                    const int wx = int((rx + 0.5) * w / 1280.0), wy = int((ry + 0.5 - win->low_y) * h / win->view_h);
                    const testing::Rgb p = a.at(wx, wy), q = b.at(rx, ry);
                    ++points;
                    if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 24) ++same;
                }
            EXPECT_GE(same * 100, points * 90) << same << " of " << points;
        }
    }
}

}  // namespace
}  // namespace pibbleton

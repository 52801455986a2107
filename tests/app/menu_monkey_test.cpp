// A monkey in the menu: 200,000 frames of seeded random presses, holds, releases, back keys and
// pause pulses over the splash, the menu, its panels and the parents' gate. Nothing may crash,
// the instances stay bounded, and settings.ini stays readable with values in range.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/obj_00_just_parents.hpp"
#include "engine/ini.hpp"
#include "engine/random.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

struct Target {
    double x1, y1, x2, y2;
    int weight;
};

// Places worth pressing, and the whole window now and then.
constexpr Target kTargets[] = {
    {60, 255, 400, 585, 6},     // tile 1
    {475, 255, 805, 585, 4},    // tile 2
    {885, 255, 1220, 585, 1},   // tile 3 (the train room: the run goes back to the menu)
    {330, 365, 540, 475, 8},    // the buy-now button
    {515, 640, 1005, 710, 10},  // the gate's strip and its slots
    {30, 620, 105, 695, 3},     // credits
    {1178, 620, 1255, 695, 3},  // settings
    {600, 600, 680, 680, 5},    // close
    {200, 140, 690, 290, 5},    // the sliders
    {1178, 24, 1255, 100, 2},   // exit
    {390, 110, 890, 610, 4},    // the play sign
    {-50, -50, 1330, 800, 6},   // anywhere, a little beyond
};

bool settings_file_sane(const std::string& path) {
    engine::IniFile ini;
    const auto status = ini.load(path);
    if (status == engine::IniFile::Status::missing) return true;  // a save may not have run yet
    if (status != engine::IniFile::Status::ok) return false;
    for (const char* key : {"mv", "sv", "vb"}) {
        if (!ini.has("settings", key)) return false;
        const double v = ini.real("settings", key, -1);
        if (v < 0 || v > 1) return false;
    }
    const double vb = ini.real("settings", "vb", -1);
    return vb == 0 || vb == 1;
}

TEST(MenuMonkey, TwoHundredThousandRandomFramesStaySound) {
    constexpr long kFrames = 200000;
    engine::Random monkey(20261226);
    int total_weight = 0;
    for (const auto& t : kTargets) total_weight += t.weight;

    auto game = std::make_unique<testing::TestGame>(testing::TestGameOptions{.seed = 99});
    game->start();
    long starts = 1, max_instances = 0, gate_openings = 0, store_opens = 0, train_visits = 0;
    bool gate_was_up = false, held = false, steady = false;
    int hold_left = 0;
    for (long f = 0; f < kFrames; ++f) {
        testing::TestGame& t = *game;
        if (held && --hold_left <= 0) {
            t.release();
            held = false;
        } else if (!held && monkey.irandom_range(0, 5) == 0) {
            int pick = monkey.irandom_range(0, total_weight - 1);
            const Target* target = kTargets;
            while (pick >= target->weight) pick -= (target++)->weight;
            t.press(monkey.random_range(target->x1, target->x2), monkey.random_range(target->y1, target->y2));
            held = true;
            hold_left = monkey.choose({1, 1, 1, 2, 3, 5, 8, 20, 60});
            steady = hold_left >= 20;  // long holds keep still, so the exit buttons get held to the end
        } else if (held && !steady && monkey.irandom_range(0, 3) == 0) {
            t.move(monkey.random_range(0, 1280), monkey.random_range(0, 720));
        }
        if (monkey.irandom_range(0, 400) == 0) t.key(engine::Key::back);
        if (monkey.irandom_range(0, 1500) == 0) t.os_pause();

        if (!t.step()) {  // the exit button ended the game: start a new one
            ASSERT_TRUE(settings_file_sane(t.game().settings_path()));
            const std::string settings = t.game().settings_path();
            auto next = std::make_unique<testing::TestGame>(testing::TestGameOptions{.seed = static_cast<std::uint64_t>(99 + starts)});
            std::filesystem::copy_file(settings, next->game().settings_path(),
                                       std::filesystem::copy_options::overwrite_existing);
            game = std::move(next);
            game->start();
            ++starts;
            held = false;
            gate_was_up = false;
            continue;
        }
        Game& g = t.game();
        max_instances = std::max<long>(max_instances, g.instance_count());
        ASSERT_LT(g.instance_count(), 700) << "frame " << f;
        store_opens += static_cast<long>(g.calls().count("url", "open"));
        const bool gate_up = g.exists<obj_00_just_parents>();
        if (gate_up && !gate_was_up) ++gate_openings;
        gate_was_up = gate_up;
        if (g.room_name() == "room_train") {
            ++train_visits;
            g.room_goto("room_menu");  // nothing to do there yet: back to the menu
        }
        const Globals& glb = g.glb;
        ASSERT_TRUE(glb.GLB_gmusicvolume >= 0 && glb.GLB_gmusicvolume <= 1);
        ASSERT_TRUE(glb.GLB_gsoundvolume >= 0 && glb.GLB_gsoundvolume <= 1);
        ASSERT_TRUE(glb.GLB_gvibration == 0 || glb.GLB_gvibration == 1);
        if (f % 5000 == 0) {
            ASSERT_TRUE(settings_file_sane(g.settings_path())) << "frame " << f;
        }
    }
    ASSERT_TRUE(settings_file_sane(game->game().settings_path()));
    EXPECT_GT(gate_openings, 20);
    EXPECT_LE(store_opens, gate_openings);  // one press, one page at most, per gate
    std::printf("monkey: %ld frames, %ld game starts, %ld train visits, most instances %ld, "
                "%ld gate openings, %ld store pages (%.1f per 1000 gates)\n",
                kFrames, starts, train_visits, max_instances, gate_openings, store_opens,
                gate_openings ? 1000.0 * store_opens / gate_openings : 0.0);
}

}  // namespace
}  // namespace pibbleton

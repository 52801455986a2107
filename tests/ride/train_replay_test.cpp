// The train room's recorded ride (tests/fixtures/train/ride.script), replayed with seed 1 frame
// by frame, as `pibbleton --headless --script` replays it.
#include <gtest/gtest.h>

#include "engine/headless/script.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

TEST(TrainReplay, TheRideFromTheMenuThroughTheLocomotiveAndTheWagonsAndBack) {
    testing::TestGame t({.seed = 1});
    engine::Script script;
    std::string error;
    ASSERT_TRUE(engine::load_script(PIBBLETON_FIXTURES_DIR "/train/ride.script", script, error)) << error;
    t.platform().set_script(script);
    t.start();

    std::vector<std::string> rooms;
    int coupling_requests = 0, bell_requests = 0, door_opens = 0, door_closes = 0, wheel_steam = 0;
    int chimney = 0, steam = 0, most_jets = 0, most_wheel_steam = 0;
    long coupled_at = 0, left_at = 0;
    double top_speed = 0, scroll_at_top = 0, metr_before = 0;
    bool arithmetic_checked = false;
    for (long f = 1; f <= 1210; ++f) {
        Game& g = t.game();
        const Table& ev = g.glb.GLB_event;
        const double metr_prev = ev(EventRow::train, TrainCell::metr_way);
        ASSERT_TRUE(t.step());
        if (rooms.empty() || rooms.back() != g.room_name()) rooms.push_back(g.room_name());
        if (g.room_name() != "room_train") continue;
        // The sounds the director played for the requests: the locomotive's and the wagons'
        // (asked for in update, played in the same frame) and the steam dome's and chimney's
        // (asked for while drawing, played in the next).
        coupling_requests += static_cast<int>(t.plays(10));
        bell_requests += static_cast<int>(t.plays(12));
        door_opens += static_cast<int>(t.plays(15));
        door_closes += static_cast<int>(t.plays(14));
        wheel_steam += static_cast<int>(t.plays(13));
        chimney += static_cast<int>(t.plays(16));
        steam += static_cast<int>(t.plays(11));
        most_jets = std::max(most_jets, g.count("03_steam"));
        most_wheel_steam = std::max(most_wheel_steam, g.count("03_smoke_wls"));
        if (!coupled_at && ev(EventRow::train, TrainCell::train_coupled) == 1) coupled_at = f;
        const double v = ev(EventRow::train, TrainCell::train_velocity);
        const double scroll = ev(EventRow::train, TrainCell::scroll_speed);
        if (v > top_speed) {
            top_speed = v;
            scroll_at_top = scroll;
        }
        // The path distance grows by a hundredth of the scroll, and the scroll follows the
        // locomotive's distance right of the anchor.
        if (f > 700 && f < 890 && !arithmetic_checked) {
            EXPECT_NEAR(ev(EventRow::train, TrainCell::metr_way) - metr_prev, scroll / 100, 1e-9);
            const double lead = ev(EventRow::train, TrainCell::loco_x) - ev(EventRow::train, TrainCell::scroll_anchor_x);
            EXPECT_LT(std::fabs(scroll - lead / 20), 1.0);
            metr_before = ev(EventRow::train, TrainCell::metr_way);
            arithmetic_checked = true;
        }
        if (f == 1055) left_at = f;
    }
    EXPECT_EQ(rooms, (std::vector<std::string>{"room_start", "room_menu", "room_train", "room_menu",
                                               "room_train", "room_menu", "room_train"}));
    EXPECT_TRUE(arithmetic_checked);
    EXPECT_GT(metr_before, 0);
    EXPECT_GT(coupled_at, 470);
    EXPECT_LT(coupled_at, 600);
    EXPECT_EQ(coupling_requests, 1);
    EXPECT_GE(bell_requests, 1);
    // The steam dome, the wheels and the chimney answered their taps.
    EXPECT_EQ(most_jets, 1);
    EXPECT_EQ(most_wheel_steam, 1);
    EXPECT_EQ(wheel_steam, 1);
    EXPECT_EQ(steam, 1);
    EXPECT_EQ(chimney, 1);
    EXPECT_EQ(door_opens, 1);
    EXPECT_EQ(door_closes, 1);
    EXPECT_LE(top_speed, 15 + 0.5);  // the right arrow never takes it past the top speed
    EXPECT_GT(scroll_at_top, 0);
    EXPECT_EQ(left_at, 1055);
    // The last visit starts from the set-up values.
    const Table& ev = t.game().glb.GLB_event;
    EXPECT_EQ(ev(EventRow::train, TrainCell::train_coupled), 0);
    EXPECT_EQ(ev(EventRow::train, TrainCell::metr_way), 0);
    EXPECT_EQ(ev(EventRow::train, TrainCell::loco_x), 1000);
    EXPECT_EQ(t.game().glb.GLB_sounds.rows(), kTrainSoundRows);
}

}  // namespace
}  // namespace pibbleton

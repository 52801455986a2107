// The train room's state table and particle systems: built with their set-up values on every
// entry, freed before the room is left.
#include <gtest/gtest.h>

#include "engine/particles.hpp"
#include "ride/obj_03_delta.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// Checks that entering the train room builds its state table with exactly the listed values, and
// that leaving frees it. A flat list of row, cell and value is compared with the table's JSON
// dump, so both names and numbers are tested. The test enters the room, runs the comparison,
// overwrites some cells, leaves for the menu and enters again. The same comparison must then pass
// a second time. Particle systems are followed through the same cycle of two, none, two.
struct Cell {
    // Row and cell hold the names as the dump spells them, not enum values, so a renamed cell
    // fails here even when its number is right.
    const char* row;
    const char* cell;
    double value;
};

// Every cell of every row, typed from the table's description.
const Cell kSetUp[] = {
    {"train", "train_coupled", 0}, {"train", "scroll_speed", 0}, {"train", "loco_x", 1000},
    {"train", "loco_base_y", 592}, {"train", "train_spare_4", 1}, {"train", "loco_wheel_angle", 0},
    {"train", "loco_body_y", 0}, {"train", "loco_cart_y", 0}, {"train", "metr_way", 0},
    {"train", "bell_angle", 0}, {"train", "bell_swing", 0}, {"train", "train_velocity", 0},
    {"train", "scroll_anchor_x", 1000}, {"train", "scroll_anchor_target", 1000}, {"train", "train_spare_14", 0},
    {"scenery_spawn", "grass_countdown", 25}, {"scenery_spawn", "scenery_spawn_spare_1", 250},
    {"scenery_spawn", "tree_countdown", 150}, {"scenery_spawn", "scenery_spawn_spare_3", 100},
    {"clock", "clock_minute_angle", 0}, {"clock", "clock_hour_angle", -330},
    {"traffic_light", "traffic_light_state", 2}, {"traffic_light", "traffic_light_x", 0},
    {"traffic_light", "traffic_light_spare_2", 0},
    {"chimney_smoke", "smoke_puff_countdown", 5}, {"chimney_smoke", "smoke_puff_index", 0},
    {"chimney_smoke", "chimney_smoke_spare_2", 1},
    {"spare_5", "spare_5_0", 0}, {"spare_5", "spare_5_1", 0},
    {"wagon_1", "wagon_spare_0", 0}, {"wagon_1", "wagon_x", 550}, {"wagon_1", "wagon_base_y", 553},
    {"wagon_1", "wagon_wheel_angle", 0}, {"wagon_1", "wagon_body_y", 0}, {"wagon_1", "wagon_cart_y", 0},
    {"wagon_1", "wagon_idle_speed", 0}, {"wagon_1", "door_open", 0}, {"wagon_1", "door_offset", 0},
    {"wagon_1", "wagon_seats", 11}, {"wagon_1", "wagon_spring", 0},
    {"wagon_2", "wagon_spare_0", 0}, {"wagon_2", "wagon_x", 328}, {"wagon_2", "wagon_base_y", 553},
    {"wagon_2", "wagon_wheel_angle", 40}, {"wagon_2", "wagon_body_y", 0}, {"wagon_2", "wagon_cart_y", 0},
    {"wagon_2", "wagon_idle_speed", 0}, {"wagon_2", "door_open", 0}, {"wagon_2", "door_offset", 0},
    {"wagon_2", "wagon_seats", 11}, {"wagon_2", "wagon_spring", 0},
    {"station", "station_style", 1}, {"station", "station_x", 500}, {"station", "station_spare_2", 720},
    {"station", "station_stop_pending", 0}, {"station", "train_at_station", 0}, {"station", "number_station", 0},
    {"driver", "driver_push_count", 0},
    {"big_station", "big_station_style", 1}, {"big_station", "big_station_x", 500},
    {"big_station", "big_station_spare_2", 720}, {"big_station", "big_station_stop_pending", 0},
    {"big_station", "train_at_big_station", 0},
    {"spare_11", "spare_11_0", 0}, {"spare_11", "spare_11_1", 0}, {"spare_11", "spare_11_2", 999},
    {"bear_flap_signal", "bear_flap_id", 0}, {"bear_flap_signal", "bear_flap_on", 0},
    {"apple_heap", "apple_heap_active", 0}, {"apple_heap", "apple_heap_x", 0}, {"apple_heap", "apple_heap_y", 0},
    {"apple_heap", "apple_heap_count", 0},
    {"mushrooms", "mushroom_allowed", 0}, {"mushrooms", "mushroom_countdown", 0},
    {"balloons", "balloon_allowed", 0}, {"balloons", "balloon_countdown", 0},
    {"hay_cart", "cart_hay_count", 0}, {"hay_cart", "cart_stop_x", 0},
    {"boar_game", "game_status", 0}, {"boar_game", "boar_target_x", 0}, {"boar_game", "sobrano_orehov", 0},
    {"boar_game", "propush_orehov", 0}, {"boar_game", "game_speed", 3}, {"boar_game", "dispenser_state", 0},
    {"boar_game", "stop_button_state", 0}, {"boar_game", "basket_x", 0}, {"boar_game", "oreh_caught", 0},
    {"boar_game", "boar_star_goal", 5}, {"boar_game", "boar_star_count", 0}, {"boar_game", "boar_star_phase", 0},
    {"boar_game", "boar_star_phase_step", 0.25}, {"boar_game", "oreh_shower", 0},
    {"boar_game", "game_music_volume", 0},
    {"racket_game", "racket_game_status", 0}, {"racket_game", "racket_swing", 0}, {"racket_game", "racket_hits", 0},
    {"racket_game", "racket_game_spare_3", 1}, {"racket_game", "racket_star_goal", 5},
    {"racket_game", "racket_star_count", 0}, {"racket_game", "racket_star_phase", 0},
    {"racket_game", "racket_star_phase_step", 0.15}, {"racket_game", "racket_star_puls_time", 120},
};

// The set-up values through the dump, which names every row and cell.
void expect_set_up(Game& g, const char* when) {
    // The helper runs once per visit; the trace puts the visit's name on a failure inside it.
    SCOPED_TRACE(when);
    std::string line;
    engine::JsonWriter w(line);
    g.glb.GLB_event.dump(w);
    int cells = 0;
    for (const Cell& c : kSetUp) {
        // The opening quote and the brace pin the match to a row's key: "station":{ cannot match
        // inside "big_station":{, nor match a cell name, which is followed by a number.
        const std::string row = std::string("\"") + c.row + "\":{";
        const auto at = line.find(row);
        // A missing row must end the helper here, because substr below throws when its start is
        // npos. ASSERT returns from this function only, so the calling test carries on.
        ASSERT_NE(at, std::string::npos) << c.row;
        std::string value;
        // The expected text comes from the same writer class as the dump, so fractions such as
        // 0.15 need no formatting rule of their own here.
        engine::JsonWriter(value).field(c.cell, c.value);
        // Cells are plain numbers, so the first closing brace ends the row. The cut matters
        // because rows share cell names: wagon_x is 550 in wagon_1 and 328 in wagon_2.
        const auto end = line.find('}', at);
        EXPECT_NE(line.substr(at, end - at).find(value), std::string::npos) << c.row << " " << c.cell;
        ++cells;
    }
    EXPECT_EQ(g.glb.GLB_event.rows(), 19);
    // The loop above proves that listed cells exist; this sum catches unlisted ones. The list has
    // 102 entries, so one extra column in the table makes the total 103.
    int total = 0;
    for (int r = 0; r < 19; ++r) total += g.glb.GLB_event.columns(r);
    EXPECT_EQ(total, cells);  // no cell more than the description has
    EXPECT_EQ(g.glb.GLB_event.columns(static_cast<int>(EventRow::racket_game)), 9);
}

TEST(StateTable, EveryVisitStartsFromTheSetUpValuesWithItsParticleSystems) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_train");
    t.step();
    expect_set_up(t.game(), "first visit");
    EXPECT_EQ(t.game().first<obj_03_delta>()->delta, 0.5);
    auto* events = t.game().first<obj_03_mngr_event>();
    // The reference is taken once and read again after the room is left, so it must belong to the
    // game and not to the room.
    engine::Particles& p = t.game().particles();
    EXPECT_EQ(p.system_count(), 2);
    EXPECT_EQ(p.depth(static_cast<int>(events->part_sys)), 585);
    EXPECT_EQ(p.depth(static_cast<int>(events->part_sys_racket)), 152);
    // The lookup returns a pointer, so null is ruled out before the fields are read.
    const engine::ParticleType* conf = p.type(static_cast<int>(events->part_type_racket_conf));
    ASSERT_NE(conf, nullptr);
    EXPECT_TRUE(conf->random_frame);
    EXPECT_EQ(conf->gravity, 0.17);
    EXPECT_EQ(p.type(static_cast<int>(events->part_type_racket))->blend, engine::Blend::add);
    EXPECT_TRUE(t.game().assets().missing().empty());

    // The visit changes things; the next one starts afresh.
    t.game().glb.GLB_event.set(EventRow::boar_game, BoarGameCell::game_speed, 7);
    // Both new values differ from the set-up ones (7 against 3, 1234 against 0), so a table
    // carried over to the second visit would fail the comparison.
    t.game().glb.GLB_event.set(EventRow::train, TrainCell::metr_way, 1234);
    t.step(30);
    t.key(engine::Key::back);
    t.step();
    // The checks below mean something only once the room has been left, so a failed exit stops the
    // test.
    ASSERT_EQ(t.game().room_name(), "room_menu");
    // The table must be gone while in the menu, not merely reset to its set-up values.
    EXPECT_FALSE(t.game().glb.GLB_event.built());
    EXPECT_EQ(p.system_count(), 0);  // freed with the room
    EXPECT_EQ(p.total_count(), 0);
    t.game().room_goto("room_train");
    t.step();
    expect_set_up(t.game(), "second visit");
    // Two again, not four: the second entry replaces the systems of the first and does not add to
    // them.
    EXPECT_EQ(p.system_count(), 2);
}

}  // namespace
}  // namespace pibbleton

#pragma once
// The train room's state table GLB_event: nineteen rows, one per concern, each a fixed set of
// numeric cells. The locomotive publishes its position and speed here, the stations whether the
// train stands at them, the passengers the seats they take, the games their status; every
// object reads what it needs in each frame. Built when the train room starts, dropped when it
// is left.
#include <vector>

#include "shared/table.hpp"

namespace pibbleton {

enum class EventRow {
    train = 0,
    scenery_spawn = 1,
    clock = 2,
    traffic_light = 3,
    chimney_smoke = 4,
    spare_5 = 5,
    wagon_1 = 6,
    wagon_2 = 7,
    station = 8,
    driver = 9,
    big_station = 10,
    spare_11 = 11,
    bear_flap_signal = 12,
    apple_heap = 13,
    mushrooms = 14,
    balloons = 15,
    hay_cart = 16,
    boar_game = 17,
    racket_game = 18,
};

enum class TrainCell {
    train_coupled = 0,
    scroll_speed = 1,
    loco_x = 2,
    loco_base_y = 3,
    train_spare_4 = 4,
    loco_wheel_angle = 5,
    loco_body_y = 6,
    loco_cart_y = 7,
    metr_way = 8,
    bell_angle = 9,
    bell_swing = 10,
    train_velocity = 11,
    scroll_anchor_x = 12,
    scroll_anchor_target = 13,
    train_spare_14 = 14,
};

enum class ScenerySpawnCell {
    grass_countdown = 0,
    scenery_spawn_spare_1 = 1,
    tree_countdown = 2,
    scenery_spawn_spare_3 = 3,
};

enum class ClockCell {
    clock_minute_angle = 0,
    clock_hour_angle = 1,
};

enum class TrafficLightCell {
    traffic_light_state = 0,
    traffic_light_x = 1,
    traffic_light_spare_2 = 2,
};

enum class ChimneySmokeCell {
    smoke_puff_countdown = 0,
    smoke_puff_index = 1,
    chimney_smoke_spare_2 = 2,
};

enum class Spare5Cell {
    spare_5_0 = 0,
    spare_5_1 = 1,
};

// The cells of both wagon rows (wagon_1 the front wagon, coupled to the locomotive).
enum class WagonCell {
    wagon_spare_0 = 0,
    wagon_x = 1,
    wagon_base_y = 2,
    wagon_wheel_angle = 3,
    wagon_body_y = 4,
    wagon_cart_y = 5,
    wagon_idle_speed = 6,
    door_open = 7,
    door_offset = 8,
    wagon_seats = 9,
    wagon_spring = 10,
};

enum class StationCell {
    station_style = 0,
    station_x = 1,
    station_spare_2 = 2,
    station_stop_pending = 3,
    train_at_station = 4,
    number_station = 5,
};

enum class DriverCell {
    driver_push_count = 0,
};

enum class BigStationCell {
    big_station_style = 0,
    big_station_x = 1,
    big_station_spare_2 = 2,
    big_station_stop_pending = 3,
    train_at_big_station = 4,
};

enum class Spare11Cell {
    spare_11_0 = 0,
    spare_11_1 = 1,
    spare_11_2 = 2,
};

enum class BearFlapSignalCell {
    bear_flap_id = 0,
    bear_flap_on = 1,
};

enum class AppleHeapCell {
    apple_heap_active = 0,
    apple_heap_x = 1,
    apple_heap_y = 2,
    apple_heap_count = 3,
};

enum class MushroomsCell {
    mushroom_allowed = 0,
    mushroom_countdown = 1,
};

enum class BalloonsCell {
    balloon_allowed = 0,
    balloon_countdown = 1,
};

enum class HayCartCell {
    cart_hay_count = 0,
    cart_stop_x = 1,
};

enum class BoarGameCell {
    game_status = 0,
    boar_target_x = 1,
    sobrano_orehov = 2,
    propush_orehov = 3,
    game_speed = 4,
    dispenser_state = 5,
    stop_button_state = 6,
    basket_x = 7,
    oreh_caught = 8,
    boar_star_goal = 9,
    boar_star_count = 10,
    boar_star_phase = 11,
    boar_star_phase_step = 12,
    oreh_shower = 13,
    game_music_volume = 14,
};

enum class RacketGameCell {
    racket_game_status = 0,
    racket_swing = 1,
    racket_hits = 2,
    racket_game_spare_3 = 3,
    racket_star_goal = 4,
    racket_star_count = 5,
    racket_star_phase = 6,
    racket_star_phase_step = 7,
    racket_star_puls_time = 8,
};

// Seat codes of wagon_seats: tens digit the left seat, units digit the right one; 1 free, 2 taken.
inline constexpr double seats_free = 11;
inline constexpr double left_seat_taken = 21;
inline constexpr double right_seat_taken = 12;
inline constexpr double seats_full = 22;

// traffic_light_state, also the frame of the light's head.
inline constexpr double light_stop = 0;
inline constexpr double light_ready = 1;
inline constexpr double light_go = 2;

// scroll_anchor_target
inline constexpr double anchor_start = 1000;
inline constexpr double anchor_cruise = 660;
inline constexpr double anchor_station = 1060;

// Game status of the nut game (game_status) and of the racket game (racket_game_status, which
// takes only the first two).
inline constexpr double game_off = 0;
inline constexpr double game_running = 1;
inline constexpr double game_ending = 2;
inline constexpr double game_won = 10;
inline constexpr double game_confetti = 11;
inline constexpr double game_celebrating = 12;

// The rows with every cell at its set-up value, in row order.
const std::vector<Table::RowDef>& event_table_rows();

// Builds GLB_event afresh: every visit starts from the set-up values.
inline void build_event_table(Table& table) {
    table.build(event_table_rows());
}

}  // namespace pibbleton

#pragma once
// The rows of the train room's state table GLB_event, and the cells of the rows that the app
// frame reads. (The train room builds the table whole when it starts.)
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

// Game status of the nut game (game_status) and of the racket game (racket_game_status, which
// takes only the first two).
inline constexpr double game_off = 0;
inline constexpr double game_running = 1;
inline constexpr double game_ending = 2;
inline constexpr double game_won = 10;
inline constexpr double game_confetti = 11;
inline constexpr double game_celebrating = 12;

}  // namespace pibbleton

#pragma once
// 00_mngr_menu: the main menu. A strip of three level tiles (the third starts the train ride,
// the first two are locked and show the full-edition notice and the buy-now button), the
// credits, settings and exit buttons with their panels, bursts of stars on every press, and
// the white fade-in of the first visit.
#include "shared/game.hpp"

namespace pibbleton {

// game_menu_set
inline constexpr double menu_main = 1;
inline constexpr double menu_credits = 2;
inline constexpr double menu_settings = 3;
// text_vision
inline constexpr double notice_off = 0;
inline constexpr double notice_on = 1;
inline constexpr double notice_fading = 2;
// button_buy_create
inline constexpr double buy_hidden = 0;
inline constexpr double buy_growing = 1;
inline constexpr double buy_shown = 2;
inline constexpr double buy_wiggling = 3;
inline constexpr double buy_shrinking = 10;
inline constexpr double buy_gone = 11;

class obj_00_mngr_menu : public GameObject<obj_00_mngr_menu> {
public:
    static constexpr std::string_view kName = "00_mngr_menu";

    static constexpr double kStripRest = 227;   // x of the first tile at rest
    static constexpr double kTileStep = 413;    // the tiles stand 413 px apart
    static constexpr double kTileY = 420;
    static constexpr double kExitStart = -16;   // the exit counter's start
    static constexpr double kExitAt = 40;       // the game ends when it reaches this
    static constexpr int kBurstLimit = 300;     // stars and spirals together
    static constexpr int kBurstSize = 15;

    void create() override;
    void update() override;
    void draw() override;
    void overlay_end() override;
    void members(engine::MemberSink& m) const override;

    double game_menu_set = menu_main;
    double exit_out_game_time = kExitStart;
    double logo_levels_x = kStripRest;
    double logo_levels_move = 0;
    double logo_levels_mouse = 640;
    double white_screen_alfa = 1;
    double text_vision = notice_off;
    double text_alfa = 0;
    double text_ampl = 0;
    double text_timer = 260;
    double button_buy_create = buy_hidden;
    double button_buy_size = 0;
    double button_buy_angle = 0;
    double button_buy_angle_ampl = 32;
    double button_buy_angle_coef = 0.25;

private:
    void press_locked_tile();
    void start_the_ride();
    void burst_and_drag(double px, double py);
    void move_strip(double px);
    void work_settings_sliders(double px, double py);
    void move_buy_button();
    void move_notice();
    void request_click();

    engine::SpriteId levels_ = engine::kNoSprite, buttons_ = engine::kNoSprite,
                     buy_ = engine::kNoSprite, lock_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// global_settings: the services of the menu and the train room, a fresh instance on every entry
// into either: view, settings file, tap arbiter, letterbox bar, frame thinning, texture
// preloading, and the pause overlay with its credits and settings panels and its exit button.
#include "shared/game.hpp"
#include "shared/tap_arbiter.hpp"

namespace pibbleton {

class obj_global_settings : public GameObject<obj_global_settings> {
public:
    static constexpr std::string_view kName = "global_settings";

    void create() override;
    void begin_update() override;
    void draw_begin() override;
    void draw() override {}
    void draw_end() override;
    void overlay_end() override;
    void members(engine::MemberSink& m) const override;

    // The room whose drawing is thinned on slow devices: the fourth in the room order.
    static constexpr int kThinnedRoom = 3;
    static constexpr double kThinningRate = 50;
    // Frames the exit button of the pause overlay is held before the game ends.
    static constexpr double kExitFrames = 40;

    double display_ratio = 0;
    double texturmap_load = 0;
    double frame_skeep = 0;
    double circle_1_pause = -10;
    double circle_1_pause_znach = 1;
    double exit_out_game_time = 0;
    TapArbiter arbiter;

private:
    void handle_pause();
    void handle_resume_press();
    void count_exit_hold();
    void handle_panel_presses();
    void thin_frames();
    void preload_textures();
};

}  // namespace pibbleton

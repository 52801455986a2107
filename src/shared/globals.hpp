#pragma once
// The game's globals: one struct, owned by the running Game, so that a test can start a fresh
// game in the same process.
#include <string>

#include "shared/table.hpp"

namespace pibbleton {

// GLB_startgame
inline constexpr double startgame_first_visit = 1;
inline constexpr double startgame_train_visited = 2;

// GLB_gamepause
inline constexpr double pause_off = 0;
inline constexpr double pause_overlay = 1;
inline constexpr double pause_credits = 2;
inline constexpr double pause_settings = 3;

struct Globals {
    // The application area inside the window, in window pixels: x1, y1, x2, y2.
    double GLB_apg_position[4] = {0, 0, 0, 0};
    double GLB_startgame = startgame_first_visit;
    double GLB_banner_w = 320;
    double GLB_banner_h = 50;
    double GLB_banner_click = 0;
    std::string GLB_banner_id;
    // Settings values: volumes 0 to 1 with two decimals, vibration 0 or 1.
    double GLB_gmusicvolume = 1;
    double GLB_gsoundvolume = 1;
    double GLB_gvibration = 1;
    double GLB_gamepause = pause_off;
    // The train room's state table, and the sound table of the menu or the train room.
    Table GLB_event;
    Table GLB_sounds;
};

}  // namespace pibbleton

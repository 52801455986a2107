#pragma once
// 03_mngr_stats: the debug overlay, placed in the train room only when the game is started with
// --debug-overlay. It prints the path distance, the tap arbiter and the nut game's counters.
#include <string>

#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_stats : public GameObject<obj_03_mngr_stats> {
public:
    static constexpr std::string_view kName = "03_mngr_stats";

    void create() override;
    void draw() override;

private:
    engine::FontId font_ = -1;
    std::string line_;  // kept, so that a frame builds its lines without allocating
};

}  // namespace pibbleton

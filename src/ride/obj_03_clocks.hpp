#pragma once
// 03_clocks: keeps the one time that every clock of the train room shows. It turns the hands in
// the clock row of GLB_event, the minute hand once in 3600 frames, the hour hand at a slow rate
// of its own, each starting over from 0 after a whole turn. It runs for the whole visit, so a
// clock that comes into view shows the time that has run since the visit began.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_clocks : public GameObject<obj_03_clocks> {
public:
    static constexpr std::string_view kName = "03_clocks";

    // Degrees per frame before the rate factor; negative turns the hands clockwise.
    static constexpr double kMinuteRate = -0.2;
    static constexpr double kHourRate = -0.017;
    static constexpr double kWholeTurn = -360;

    void update() override;
    void draw() override {}
};

}  // namespace pibbleton

#pragma once
// 00_sounds: everything the menu sounds. The menu music fades in when the menu is entered, and
// the button click and the settings tick play when the menu or the parents' gate ask for them
// in the menu's rows of GLB_sounds.
#include "shared/game.hpp"

namespace pibbleton {

class obj_00_sounds : public GameObject<obj_00_sounds> {
public:
    static constexpr std::string_view kName = "00_sounds";

    static constexpr double kRampTop = 0.8;
    static constexpr double kRampStep = 0.005;
    static constexpr double kFirstVisitRamp = 0.005;
    static constexpr double kLaterVisitRamp = 0.025;
    static constexpr double kClickGain = 0.6;
    static constexpr double kTickGain = 0.4;

    void create() override;
    void end_update() override;
    void draw() override {}
};

}  // namespace pibbleton

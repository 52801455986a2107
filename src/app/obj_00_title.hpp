#pragma once
// 00_title: the game's title at the top of the menu. It breathes: it swells to 1.024 over 30
// frames, shrinks back over the next 30, and in the 61st frame its scale is set to exactly 1
// again, so that the small steps never pile up into a drift. The engine draws its sprite.
#include "shared/game.hpp"

namespace pibbleton {

class obj_00_title : public GameObject<obj_00_title> {
public:
    static constexpr std::string_view kName = "00_title";

    static constexpr double kX = 640;
    static constexpr double kY = 110;
    static constexpr double kHalfBreath = 30;  // frames of swelling, then as many of shrinking
    static constexpr double kBreath = 60;      // the counter goes back to 0 here
    static constexpr double kScaleStep = 0.0008;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    double game_name_anim_time = 0;  // the breathing counter, 0 to 60
};

}  // namespace pibbleton

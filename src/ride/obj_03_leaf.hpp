#pragma once
// 03_leaf: a leaf that a tree animal has shaken loose. It flies out of its burst, tumbles as it
// falls ever faster, and fades out once its time is up; it moves with the trees' share of the
// scroll. It is drawn as its frame (one of three, held still) with its scale, tilt and opacity.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_leaf : public GameObject<obj_03_leaf> {
  public:
    static constexpr std::string_view kName = "03_leaf";

    static constexpr double kLayerDivisor = 3.5;
    static constexpr double kDrag = 0.005;      // the horizontal speed's fall toward 0 a frame
    static constexpr double kFall = 0.055;      // the vertical speed's growth a frame,
    static constexpr double kFastestFall = 8;   // while below this
    static constexpr double kFade = 0.02;       // the opacity's fall a frame once time is up

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    double angel_dir = 1;    // -1 spins it counterclockwise, 1 clockwise
    double angel_coef = 1;   // degrees of spin a frame
    double time_life = 30;   // frames before it starts to fade
};

}  // namespace pibbleton

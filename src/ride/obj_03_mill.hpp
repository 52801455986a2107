#pragma once
// 03_mill: the windmill that the far fields plant on their pattern 5. It stands on that pattern,
// going left with it, while its rotor turns slowly clockwise, and goes once it has passed the
// left edge.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mill : public GameObject<obj_03_mill> {
  public:
    static constexpr std::string_view kName = "03_mill";

    static constexpr double kTurn = 0.1;       // degrees a frame
    static constexpr double kRotorY = -104;    // the rotor's hub above the body's origin
    static constexpr double kLeftEdge = -200;  // destroyed below this x

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("mill_vint_angle", mill_vint_angle);
        m("mill_vint_speed", mill_vint_speed);
    }

    double mill_vint_angle = 0;
    double mill_vint_speed = kTurn;

  private:
    engine::SpriteId body_ = engine::kNoSprite;
    engine::SpriteId rotor_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// 03_balloons_confetti: one piece of confetti from a popped balloon. It flies out, slows, falls
// turning and, from a roadside balloon, comes to lie flat on the ground, then fades. The confetti
// of a big station's balloons (depth 590) falls through the ground and leaves the room.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_balloons_confetti : public GameObject<obj_03_balloons_confetti> {
  public:
    static constexpr std::string_view kName = "03_balloons_confetti";

    static constexpr double kDrag = 0.03;     // horizontal speed lost a frame
    static constexpr double kFall = 0.125;    // downward speed gained a frame
    static constexpr double kFastest = 16;    // px a frame of fall
    static constexpr double kFade = 0.05;     // alpha a frame once its life has run out
    static constexpr double kLyingScale = 0.25;  // of its height, flat on the ground
    static constexpr double kLayerDivisor = 3;
    static constexpr double kGoneLeft = -45, kGoneBelow = 740;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("img_index", img_index);
        m("bal_conf_rotate_speed", bal_conf_rotate_speed);
        m("bal_conf_rotate_napr", bal_conf_rotate_napr);
        m("bal_conf_y_ground", bal_conf_y_ground);
        m("bal_conf_live", bal_conf_live);
    }

    double img_index = 0;
    double bal_conf_rotate_speed = 0;
    double bal_conf_rotate_napr = 1;
    double bal_conf_y_ground = 0;
    double bal_conf_live = 0;

    bool lying() const;

  private:
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton

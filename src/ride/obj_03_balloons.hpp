#pragma once
// 03_balloons: a balloon that rises while it scrolls past and wobbles. A tap pops it with a
// flash, a shower of confetti, a burst of particles and its pop; one balloon in four carries a
// toy plane, which flies off when it pops.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_balloons : public GameObject<obj_03_balloons> {
  public:
    static constexpr std::string_view kName = "03_balloons";

    static constexpr double touch_pop = 0;  // its code with the tap arbiter

    static constexpr double kRiseFromX = 1320;  // it rises only left of this x
    static constexpr double kRiseToY = 45;
    static constexpr double kRiseSlowness = 300;
    static constexpr double kWobbleStart = 150;
    static constexpr double kWobbleDamp = 300;
    static constexpr double kTapHalfW = 35, kTapHalfH = 45;
    static constexpr double kConfettiCrowd = 200;  // beyond this many pieces a pop gives a quarter
    static constexpr int kBurst = 50;              // particles of a pop
    static constexpr double kCarriesPlane = 1;     // the value of balloon_toy that carries one
    static constexpr double kLayerDivisor = 3;
    static constexpr double kGoneLeft = -45;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("img_index", img_index);
        m("img_index_mask", img_index_mask);
        m("confetti_count", confetti_count);
        m("balloon_kill", balloon_kill);
        m("balloon_ampl", balloon_ampl);
        m("balloon_ampl_coef", balloon_ampl_coef);
        m("balloon_toy", balloon_toy);
    }

    double img_index = 0;
    double img_index_mask = 0;
    double confetti_count = 0;
    double balloon_kill = 0;
    double balloon_ampl = kWobbleStart;
    double balloon_ampl_coef = 0.2;
    double balloon_toy = 0;

  private:
    void pop();

    engine::SpriteId sprite_ = engine::kNoSprite;
    engine::SpriteId mask_ = engine::kNoSprite;
};

}  // namespace pibbleton

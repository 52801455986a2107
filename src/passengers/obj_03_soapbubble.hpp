#pragma once
// 03_soapbubble: one of the monkey's soap bubbles. It grows, wobbles and drifts; it bursts when
// it comes down on the platform, when its life runs out, or when a finger held on it pops it
// (one touched bubble in four escapes instead), and is removed a frame later with the burst's
// sound. It is drawn as its sprite: frame 0 the bubble, frame 1 the burst.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_soapbubble : public GameObject<obj_03_soapbubble> {
public:
    static constexpr std::string_view kName = "03_soapbubble";

    static constexpr double touch_pop = 0;
    static constexpr double kRadius = 80;  // times the scale
    static constexpr double kGrowth = 0.002;
    static constexpr double kPlatformY = 550, kPlatformFrom = -20, kPlatformTo = 740;
    static constexpr double kDrift = 0.005, kDrag = 0.995;
    static constexpr double kWobble = 100;
    static constexpr double kEscapeTop = 4;
    static constexpr int kEscapeRoll = 3, kEscapeHit = 1;      // one pop in four escapes
    static constexpr int kSettleRoll = 10, kSettleHit = 1;     // an escape ends 1 in 11 a frame
    static constexpr double kBurstGrowth = 0.5;
    static constexpr double kTop = -80, kBottom = 800, kLeft = -80, kRight = 1360;
    static constexpr double kEscaping = -1, kFloating = 0, kBurstDue = 1;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override {
        m("soapbubble_maxscale", soapbubble_maxscale);
        m("soapbubble_time", soapbubble_time);
        m("soapbubble_dead", soapbubble_dead);
        m("soapbubble_ampl", soapbubble_ampl);
        m("soapbubble_ampl_coef", soapbubble_ampl_coef);
    }

    double soapbubble_maxscale = 0.5;
    double soapbubble_time = 600;  // frames of life left
    double soapbubble_dead = kFloating;
    double soapbubble_ampl = 250;  // the wobble's phase
    double soapbubble_ampl_coef = 0.2;

private:
    bool over_platform() const;
    void touched();
    bool burst();  // true once removed
    void offer();
};

}  // namespace pibbleton

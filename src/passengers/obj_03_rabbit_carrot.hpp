#pragma once
// 03_rabbit_carrot: one of the carrots the rabbit throws. It flies the way it points, spinning,
// and falls; over the station's platform a carrot of the platform's layer is braked by a
// spring or two and lies still, pointing up or down; a finger over a lying carrot kicks it up
// again. After 300 frames it fades out over 500.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_rabbit_carrot : public GameObject<obj_03_rabbit_carrot> {
public:
    static constexpr std::string_view kName = "03_rabbit_carrot";

    static constexpr double kFront = 150;     // in front of the scene: falls through
    static constexpr double kPlatform = 420;  // the platform's layer: can land on it
    static constexpr double kPlatformY = 546;
    static constexpr double kPlatformFrom = -20, kPlatformTo = 740;  // from station_x
    static constexpr double kGravity = 0.4, kTopFall = 10;
    static constexpr double kTurn = 2;
    static constexpr double kFade = 0.002;
    static constexpr double kFingerHalfW = 10, kFingerHalfH = 20;
    static constexpr double kGoneBelow = 740, kGoneLeft = -20;
    // Settling: pointing up when its angle, taken round to 0 .. 360, lies in 45 .. 270.
    static constexpr double kUpFrom = 45, kUpTo = 270, kUp = 90, kDown = -90;
    static constexpr double kSpins = 0, kSpinsBack = 1, kLies = 2;  // carrot_rotat

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override {
        m("carrot_rotat", carrot_rotat);
        m("carrot_spring", carrot_spring);
        m("carrot_time", carrot_time);
    }

    double carrot_rotat = kSpins;
    double carrot_spring = 2;  // the push back of the next frame on the platform
    double carrot_time = 300;  // frames before it starts to fade

    // The angle a lying carrot settles at.
    static double settled_angle(double angle);

private:
    void land();
    void kick();
};

}  // namespace pibbleton

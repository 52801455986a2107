#pragma once
// 03_elephant_confetti: one piece of the elephant's confetti. It flies off the trunk, tumbles
// and falls; over the station's platform a piece of the platform's layer bounces a few times
// and lies there, and a finger moving over a lying piece flicks it up again with a rustle. After
// 300 frames it fades out over 500. It draws its sprite frame at its angle, scale and opacity.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_elephant_confetti : public GameObject<obj_03_elephant_confetti> {
public:
    static constexpr std::string_view kName = "03_elephant_confetti";

    static constexpr double kFront = 150;     // in front of the scene: falls through
    static constexpr double kPlatform = 430;  // the platform's layer: can land on it
    static constexpr double kPlatformY = 550;
    static constexpr double kPlatformFrom = -20, kPlatformTo = 740;  // from station_x
    static constexpr double kGravity = 0.12, kTopFall = 5;
    static constexpr double kTurn = 2;
    static constexpr double kFade = 0.002;
    static constexpr double kFingerHalfW = 10, kFingerHalfH = 20;
    static constexpr double kGoneBelow = 740, kGoneLeft = -20;

    void create() override;
    void update() override;
    void end_update() override;
    void members(engine::MemberSink& m) const override {
        m("confetti_rotat", confetti_rotat);
        m("confetti_spring", confetti_spring);
        m("confetti_time", confetti_time);
    }

    double confetti_rotat = 2;   // 0 turns +2 degrees a frame, 1 turns -2, 2 does not turn
    double confetti_spring = 4;  // strength of the next bounce on the platform
    double confetti_time = 300;  // frames before it starts to fade
};

}  // namespace pibbleton

#pragma once
// 03_pig_apple: the apple the pig tosses. It flies up, spinning, and falls back towards the
// pig's mouth; if nobody catches it, it falls onto the platform, bounces once with a knock and
// drops out of view below the platform's edge.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_pig_apple : public GameObject<obj_03_pig_apple> {
public:
    static constexpr std::string_view kName = "03_pig_apple";

    static constexpr double kPlatform = 546;   // the ground it bounces on
    static constexpr double kBelow = 770;      // the ground after its bounce: out of view
    static constexpr double kDepth = 350, kDepthAfterBounce = 150;
    static constexpr double kToss = -13.5;
    static constexpr double kGravity = 0.25, kTopFall = 12;
    static constexpr double kSpinDrag = 0.025;
    static constexpr double kDrag = 0.01;
    static constexpr double kBounceLift = 5;
    static constexpr double kGoneLeft = -50;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("apple_image", apple_image);
        m("image_angle_speed", image_angle_speed);
        m("apple_pruj", apple_pruj);
        m("ground", ground);
    }

    double apple_image = 0;        // the frame of the apples' sheet
    double image_angle_speed = 0;  // degrees a frame
    double apple_pruj = 1;         // bounces left
    double ground = kPlatform;

private:
    void fall();
};

}  // namespace pibbleton

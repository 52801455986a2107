#pragma once
// 03_frog: a frog that hops across a station's platform or along the roadside, sits, blinks,
// and hops on again when the child taps it while it sits. It lives on its own: no one keeps a
// reference to it, and it goes when it scrolls out (x <= -200), wanders right past x 1500 or
// past a big station, falls below y 740, or lands on the ground in front of a platform.
//
// Making a frog. create() leaves it riding the hippo's head (frog_on_hippo) at depth 440,
// squashed to half height, facing left; the hippo's take-off creates it so and then places it.
// A frog from anywhere else is created, then given these members before its first update:
//   frog_pose      frog_hop (1) to hop from its first frame, or frog_sit (2) to sit
//   image_xscale   1 faces and hops left, -1 faces and hops right
//   image_yscale   its height factor: 1 full height, below 1 a squash that grows back
//   depth          440 on a platform, 275 on the roadside ground in front of the scene
//   y              ground_y (680) for the roadside ground, 553 for a platform
//   ground_y       the roadside's ground line, 680 unless the creator says otherwise
// The roadside's mushrooms, for instance, make one at (1350, 680) with frog_pose frog_hop, a
// random facing, image_yscale 1 and depth 275.
#include "engine/numbers.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_frog : public GameObject<obj_03_frog> {
public:
    static constexpr std::string_view kName = "03_frog";

    static constexpr double frog_on_hippo = 0;
    static constexpr double frog_hop = 1;
    static constexpr double frog_sit = 2;
    static constexpr double touch_hop = 0;

    static constexpr double kDepthPlatform = 440, kDepthGround = 275;
    static constexpr double kGroundY = 680;
    static constexpr double kPlatformTop = 553;
    static constexpr double kPlatformLeft = -30, kPlatformRight = 770;  // from station_x
    static constexpr double kLeapFrame = 56, kLeapSpeed = -8;
    static constexpr double kHopEnd = 8.5, kHopSlowFrom = 4.5;
    static constexpr double kHopStep = 0.25, kHopStepInAir = 0.05, kHopSideways = 3;
    static constexpr double kFallStep = 0.25, kFallFastest = 12;
    static constexpr double kSquashGrowth = 0.025, kSquash = 0.5;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double frog_pose = frog_on_hippo;
    double frog_animindex = 0;
    double frog_eye_time = 100;
    double ground_y = kGroundY;
    double frog_kill = 0;

private:
    void ride_hippo();
    void hop();
    void hop_counter();
    void on_station(double sx);
    void sit_by_chance();
    bool in_air() const;
    // -1 for a frog facing left, 1 for one facing right: the sign of its sideways hop.
    double heading() const { return engine::fgt(image_xscale, 0) ? -1 : 1; }

    engine::SpriteId body_ = engine::kNoSprite, shadow_ = engine::kNoSprite, eye_ = engine::kNoSprite;
};

}  // namespace pibbleton

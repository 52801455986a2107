#pragma once
// 03_toy_plane: the toy plane a popped balloon lets go. It grows out of the balloon while it
// drifts back, then its engine pulls it forward with a trail of puffs, bobbing as it goes; a
// finger held ahead of it in the upper part of the view steers its nose toward the finger, and
// it keeps between the heights where it turns back of itself.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_toy_plane : public GameObject<obj_03_toy_plane> {
  public:
    static constexpr std::string_view kName = "03_toy_plane";

    static constexpr double kGrowth = 0.025;       // scale a frame, up to 1
    static constexpr double kDrift = -1;           // its speed while it grows
    static constexpr double kPull = 0.1;           // speed gained a frame once the engine pulls
    static constexpr double kTrailFromSpeed = 0.5;  // the trail restarts while this slow
    static constexpr double kTrailFrames = 90;
    static constexpr double kNoseTurn = 0.2;        // degrees a frame
    static constexpr double kLevelOffFrames = 30;   // after the last steering frame
    static constexpr double kWobbleStart = 20;
    static constexpr double kWobbleDamp = 350;
    static constexpr double kWobbleCoefFloor = 0.2;
    // Steering: a finger held from the plane's x to the right edge, in the upper 380 px.
    static constexpr double kSteerBottom = 380;
    // Heights beyond which the nose turns back: above y 50 down, below y 250 up.
    static constexpr double kHighest = 50, kLowest = 250, kTurnBack = 10;
    static constexpr double kLayerDivisor = 3;
    static constexpr double kGoneLeft = -300, kGoneRight = 1480;
    static constexpr int kVintSteps = 4;  // the propeller shows 0, 1, 2, 1, then again
    static constexpr int kVintFrames[kVintSteps] = {0, 1, 2, 1};

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("sprite_vint", sprite_vint);
        m("toy_plane_speed", toy_plane_speed);
        m("direction_intention", direction_intention);
        m("toy_plane_timeRun", toy_plane_timeRun);
        m("toy_plane_timeDefolt", toy_plane_timeDefolt);
        m("toy_plane_timePart", toy_plane_timePart);
        m("toy_plane_ampl", toy_plane_ampl);
        m("toy_plane_ampl_coef", toy_plane_ampl_coef);
        m("plane_vint_anim_kadr", plane_vint_anim_kadr);
    }

    double sprite_vint = 0;  // the asset number of the propeller's sprite
    double toy_plane_speed = 0;
    double direction_intention = 0;
    double toy_plane_timeRun = 0;
    double toy_plane_timeDefolt = 0;
    double toy_plane_timePart = 0;
    double toy_plane_ampl = kWobbleStart;
    double toy_plane_ampl_coef = 0.4;
    double plane_vint_anim_kadr = 0;

    // The direction from the plane to a point, as a nose angle: above 180 it counts down from 0,
    // so a point straight below the plane makes it dive (-90), never climb.
    static double nose_angle_to(double from_x, double from_y, double to_x, double to_y);

  private:
    void emit_trail();
    void steer();

    engine::SpriteId body_ = engine::kNoSprite;
    engine::SpriteId vint_ = engine::kNoSprite;
};

}  // namespace pibbleton

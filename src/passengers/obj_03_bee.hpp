#pragma once
// 03_bee: one bee of a bear's swarm. It wanders near the nearest bear and heads home to it when
// it strays; while that bear flaps it flees upward; a tap swats it, and it falls spinning off
// the screen (a falling bee can be swatted again). Drawn as its sprite at its scales and angle.
#include "shared/game.hpp"

namespace pibbleton {

inline constexpr double touch_swat = 0;

class obj_03_bee : public GameObject<obj_03_bee> {
public:
    static constexpr std::string_view kName = "03_bee";

    static constexpr double kBackLayer = 580;  // behind the train, with a leaving bear
    static constexpr double kFalling = 150;    // a swatted bee falls in front of the scene
    static constexpr double kNearBear = 1500;  // a bear farther off is no bee's home
    static constexpr double kRunNear = 400;    // a flight from the flap counts down this near home
    static constexpr double kStray = 200;      // farther from home than this, in x or in y
    static constexpr double kHomeY = 415;
    static constexpr double kTop = 10, kBottom = 530, kFarRight = 1300;  // turned back there
    static constexpr double kSwatHalf = 25;
    static constexpr double kFallGravity = 0.25, kFallTop = 8, kSpin = 5;
    static constexpr double kGrow = 1.25, kBackScale = 0.8;
    static constexpr double kMaxFlySpeed = 5, kFlySpeedDrift = 0.125;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override {
        m("bee_life", bee_life);
        m("bee_dead_rotate", bee_dead_rotate);
        m("bee_depth", bee_depth);
        m("fly_speed", fly_speed);
        m("bee_run", bee_run);
    }

    double bee_life = 1;         // 1 flying, 0 swatted and falling
    double bee_dead_rotate = 1;  // -1 spins counterclockwise in the fall, 1 clockwise
    double bee_depth = 360;      // the layer its own rules took: the start one, or the back layer
    double fly_speed = 1.5;      // the homing flight's speed, a slow random walk in -5 .. 5
    double bee_run = 0;          // frames of the flight from a flapping bear still to run

private:
    struct Home {
        double x = 0;
        double id = 0;
        double depth = 0;
    };
    Home nearest_bear() const;
    void fly();
    void steer(const Home& home);
    void fly_off(double direction, double speed);
    void swatted();
};

}  // namespace pibbleton

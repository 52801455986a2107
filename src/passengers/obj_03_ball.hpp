#pragma once
// 03_ball: the racket game's ball. The crocodile serves it; it flies under gravity, spins,
// bounces off the racket with a random twist, off the sides of the screen while the small
// station is in view and off the top, and leaves once it falls below the screen. Every first
// contact with the racket is a hit; a hit on a falling ball always sends it back up.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_ball : public GameObject<obj_03_ball> {
public:
    static constexpr std::string_view kName = "03_ball";

    static constexpr double kDepth = 299;  // just in front of the racket
    static constexpr double kGravity = 0.4;
    static constexpr double kDrag = 0.01;
    static constexpr double kSpinLoss = 0.02;
    static constexpr double kTop = 10, kTopPut = 15;
    static constexpr double kSideLowest = 550;  // below this the sides let it through
    static constexpr double kRight = 1280;
    static constexpr double kGone = 760;
    static constexpr double kAboveRacket = 10;
    static constexpr double kSporeDepth = 149;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    double angle_speed = 0;
    double angle_napr = 1;
    double ball_collision = 0;

    // After a hit on a falling ball: the direction it must take, always upward. A course near
    // the right-hand flat (below 20, or anywhere below the horizon right of straight down) goes
    // up at 60, one near the left-hand flat at 120; upward courses from 20 to 160 stay.
    static double lifted(double direction);

private:
    void hit();
    void sides(double x_at_start);
};

}  // namespace pibbleton

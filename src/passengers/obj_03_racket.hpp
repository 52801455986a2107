#pragma once
// 03_racket: the crocodile's racket. It unfolds where the crocodile made it, follows the finger
// that holds it, glows and sheds sparkles, and folds away once the ball has fallen; its folding
// ends the game. It also folds when neither a ball nor a crocodile is left to play with it (the
// crocodile went off the screen before it served), so that no game stays on for the visit.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_racket : public GameObject<obj_03_racket> {
public:
    static constexpr std::string_view kName = "03_racket";

    static constexpr double kDepth = 300;  // in front of the animals on the platform
    static constexpr double touch_racket_grab = 0, touch_racket_drag = 1, touch_racket_release = 2;
    static constexpr double kHeld = 10;
    static constexpr double kUnfoldFrames = 30;
    static constexpr double kFoldStep = 0.05;
    static constexpr double kDip = 15, kDipRelax = 0.5;
    static constexpr double kTiltRelax = 0.25;
    static constexpr double kBallOut = 720;  // the ball this low: the racket folds
    // The grab box round the racket's place.
    static constexpr double kGrabLeft = -100, kGrabRight = 200, kGrabTop = -50, kGrabBottom = 200;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double racket_event = 0;
    double racket_click_x = 0, racket_click_y = 0;
    double racket_last_y = 0;
    double racket_shuffle_y = 0;
    double racket_razvorot = 0;
    double racket_collaps = 0;

private:
    bool take_tap(double code);
    void offer_tap();
    void unfold_or_fold();
    engine::SpriteId sprite_ = engine::kNoSprite, light_ = engine::kNoSprite;
};

}  // namespace pibbleton

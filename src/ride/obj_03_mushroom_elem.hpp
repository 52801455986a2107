#pragma once
// 03_mushroom_elem: a spore, a small additive sparkle that shoots up, slows, spins, shrinks and
// fades. A mushroom blows one out on a tap; the racket game's ball makes one at each hit. Its
// creator makes it at (x, 0) and then sets its y, its frame and, if it likes, its size (its
// horizontal scale, drawn on both axes) and its depth.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mushroom_elem : public GameObject<obj_03_mushroom_elem> {
  public:
    static constexpr std::string_view kName = "03_mushroom_elem";

    static constexpr double kLaunch = -10;     // px a frame, upward
    static constexpr double kSlowing = 0.2;    // a frame, down to
    static constexpr double kSlowest = -0.2;
    static constexpr double kFadeFrom = -3;    // it fades once slower than this
    static constexpr double kFade = 0.1;       // alpha a frame, while it has at least this much
    static constexpr double kSpin = -5;        // degrees a frame
    static constexpr double kShrink = 0.005;   // size a frame
    static constexpr double kLayerDivisor = 2;
    static constexpr double kGoneLeft = -25;

    void create() override;
    void update() override;
    void draw() override;

  private:
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// 03_balloons_flash: a burst of additive light where a balloon popped (or the racket game's ball
// hit): it grows and fades out where it was made, in about nine frames.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_balloons_flash : public GameObject<obj_03_balloons_flash> {
  public:
    static constexpr std::string_view kName = "03_balloons_flash";

    static constexpr double kStartAlpha = 0.85;
    static constexpr double kFade = 0.1;    // alpha a frame
    static constexpr double kGrow = 0.45;   // scale a frame
    static constexpr double kLargest = 12;  // gone at this scale, should it ever get there

    void create() override;
    void update() override;
    void draw() override;

  private:
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton

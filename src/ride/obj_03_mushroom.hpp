#pragma once
// 03_mushroom: a mushroom by the track, swaying gently like a spring. A press on its cap squashes
// and stretches it, flashes and blows one spore up, until its spores are used up; then a press
// only makes it wobble a little, with another sound. It drifts with the ground.
#include "shared/game.hpp"

namespace pibbleton {

// Its row by the track: the lower, the nearer and the more in front.
struct MushroomRow {
    double y;
    double depth;
};

class obj_03_mushroom : public GameObject<obj_03_mushroom> {
  public:
    static constexpr std::string_view kName = "03_mushroom";

    static constexpr double kSwayCentre = 0.9;    // the vertical stretch swings about this
    static constexpr double kAimAtRest = 20;      // divisor of the sway at rest
    static constexpr double kAimSpore = 2;        // right after a spore
    static constexpr double kAimEmpty = 6;        // right after a press on an empty mushroom
    static constexpr double kCalming = 0.05;      // the divisor grows by this a frame
    static constexpr double kCalmFrom = 19.95;    // ... while at most this
    // The press box: 60 px either side of x, 65 px above and below y - 62, whatever its size.
    static constexpr double kTapHalfW = 60, kTapAboveY = 62, kTapHalfH = 65;
    static constexpr double kSporeAboveY = 75;    // where its spore starts
    static constexpr double kFlashAboveY = 60;
    static constexpr double kFlashGrowth = 0.25, kFlashLargest = 5;
    static constexpr double kFlashFadeFrom = 1, kFlashFade = 0.1;
    static constexpr double kLayerDivisor = 2;
    static constexpr double kGoneLeft = -63;
    // The sound requests of snd_mushrooms.
    static constexpr double kSoundSpore = 1, kSoundEmpty = 2;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("elem_number", elem_number);
        m("scale_modul", scale_modul);
        m("spring", spring);
        m("spring_coef", spring_coef);
        m("yscale_aim", yscale_aim);
        m("pileus", pileus);
        m("pileus_img", pileus_img);
        m("flash_enabl", flash_enabl);
        m("flash_size", flash_size);
        m("flash_alfa", flash_alfa);
    }

    double elem_number = 0;
    double scale_modul = 1;
    double spring = 100000;
    double spring_coef = 0.15;
    double yscale_aim = kAimAtRest;
    double pileus = 1;
    double pileus_img = 1;
    double flash_enabl = 0;
    double flash_size = 0;
    double flash_alfa = 1;

  private:
    void tap();

    engine::SpriteId sprite_ = engine::kNoSprite;
    engine::SpriteId flash_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// 03_platform: the start depot's platform, in front of the building beside the track. It moves
// with the ground (half the scroll) and goes once it has scrolled off to the left; the route
// schedule creates it with the depot at the start of a visit.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_platform : public GameObject<obj_03_platform> {
public:
    static constexpr std::string_view kName = "03_platform";

    static constexpr double kLayerDivisor = 2;  // moves by scroll_speed / 2 a frame
    static constexpr double kY = 720;           // the sections stand on the bottom of the room
    static constexpr double kSectionStep = 133;
    static constexpr int kSections = 16;  // then the end section
    static constexpr double kGoneX = -2200;

    void create() override;
    void update() override;
    void draw() override;

private:
    engine::SpriteId section_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// 03_traffic_light: the light beside the track. While it does not show go, the locomotive
// brakes ahead of it; a press on its head steps it from stop to ready to go (and on to stop
// again), with its click. It moves with the ground, turns itself back to stop once the train has
// left it behind, and goes once it has scrolled off. It describes itself in the traffic_light
// row of GLB_event every frame.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_traffic_light : public GameObject<obj_03_traffic_light> {
public:
    static constexpr std::string_view kName = "03_traffic_light";

    static constexpr double kLayerDivisor = 2;  // moves by scroll_speed / 2 a frame
    static constexpr double kPostY = 650;       // the post stands on this line
    static constexpr double kHeadY = 380;       // the head sits on the post's top
    // The head's tap zone: 50 px either side of x, 85 px above and below y - 350.
    static constexpr double kTapHalfW = 50;
    static constexpr double kTapAboveY = 350;
    static constexpr double kTapHalfH = 85;
    static constexpr double kPassedX = 100;  // left behind by the train: back to stop
    static constexpr double kGoneX = -50;
    static constexpr double kStates = 3;  // stop, ready, go, then stop again

    void create() override;
    void update() override;
    void draw() override;

private:
    void request_sound();

    engine::SpriteId post_ = engine::kNoSprite;
    engine::SpriteId head_ = engine::kNoSprite;
};

}  // namespace pibbleton

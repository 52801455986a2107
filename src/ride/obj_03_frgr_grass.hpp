#pragma once
// 03_frgr_grass: a tuft of grass or flowers beside the track. It is a textured quad whose foot
// stays put while its top edge sways with a swing that slows down and settles; a finger held on
// the tuft strokes it and sets it swinging again (every tuft under the finger answers, without
// the tap arbiter). It moves with the ground and goes once it has passed the left edge. A tuft
// born while the start depot's platform or a big station's platform is near stays hidden for
// its whole life, so that no grass grows through a platform.
#include <array>

#include "engine/render.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_frgr_grass : public GameObject<obj_03_frgr_grass> {
public:
    static constexpr std::string_view kName = "03_frgr_grass";

    static constexpr int kSpriteNumber = 16;    // the tufts' art, frames 0..24
    static constexpr double kWidth = 150;       // the quad, from its top-left corner (x, y)
    static constexpr double kHeight = 75;
    static constexpr double kLayerDivisor = 2;  // moves by scroll_speed / 2 a frame
    static constexpr double kGoneX = -150;
    // The stroke zone: strictly within 100 px of x + 100 and 50 px of y + 50.
    static constexpr double kStrokeHalfW = 100;
    static constexpr double kStrokeHalfH = 50;
    static constexpr double kStrokeBelowSpeed = 0.2;  // a tuft this slow or slower can be stroked
    static constexpr double kStrokePhase = 100;       // a stroke adds this much to the phase
    static constexpr double kSlowestSwing = 0.001;    // the swing speed is reduced down to this
    // Hidden near platforms: the depot's right of this x, a big station's between these.
    static constexpr double kDepotPlatformNearX = -800;
    static constexpr double kBigPlatformNearFrom = -1800;
    static constexpr double kBigPlatformNearTo = 1400;

    void create() override;
    void update() override;
    void end_update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double flower_tex = 0;
    double flower_reflection = 1;
    double flower_duration = 150;
    double flower_swing_speed = 0.1;
    double flower_shuffle = 4;
    double flower_deceleration_rate = 0.001;
    double flower_swing_y = 1;

private:
    bool near_platform() const;

    engine::SpriteId sprite_ = engine::kNoSprite;
    std::array<engine::StripVertex, 4> quad_{};
};

}  // namespace pibbleton

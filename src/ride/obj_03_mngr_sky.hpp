#pragma once
// 03_mngr_sky: paints the train room's sky behind everything, before any object draws: the sky
// picture, one pixel wide, stretched over the room's width and drawn opaque.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_sky : public GameObject<obj_03_mngr_sky> {
public:
    static constexpr std::string_view kName = "03_mngr_sky";
    // Behind every layer of the landscape, so its draw_begin comes first.
    static constexpr double kDepth = 2000;

    void create() override {
        depth = kDepth;
        sky_ = game().assets().sprite("bg_03_sky");
    }
    void draw_begin() override {
        auto& cv = game().canvas();
        cv.set_blend(engine::Blend::opaque);
        cv.sprite_ext(sky_, 0, 0, 0, engine::kRoomWidth, 1, 0, engine::kWhite, 1);
        cv.set_blend(engine::Blend::normal);
    }
    void draw() override {}

private:
    engine::SpriteId sky_ = engine::kNoSprite;
};

}  // namespace pibbleton

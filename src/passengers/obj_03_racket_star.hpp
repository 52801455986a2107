#pragma once
// 03_racket_star: a goal of the racket game. It grows in while rising over the platform,
// shrinks a little, flies to its slot at the top of the screen and rests there while the game
// goes on; once the game is over it pulses for a while with the other stars, fades and goes.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_racket_star : public GameObject<obj_03_racket_star> {
public:
    static constexpr std::string_view kName = "03_racket_star";

    static constexpr double star_appear = 0, star_shrink = 1, star_fly = 2, star_in_slot = 3, star_pulse = 4,
                            star_vanish = 5, star_done = 6;
    static constexpr double kDepth = 151;  // in front of the games' confetti
    static constexpr double kSlotX[3] = {459, 640, 821};
    static constexpr double kSlotY = 70;
    static constexpr double kStartScale = 0.1, kStartAlpha = 0.5;
    static constexpr double kRestScale = 0.6;
    static constexpr double kFlySpeed = 15, kFlySlowest = 5, kFlySlowing = 0.25;
    static constexpr double kNearSlot = 8;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double object_status = star_appear;
    double object_place_x = 0, object_place_y = kSlotY;
    double object_puls_time = 0;

private:
    void act();
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// 03_boar_game_oreh: one nut of the boar's nut game. It grows in with a glow at the top of its
// column, falls spinning, and either drops into the boar's basket (a catch, which the boar
// counts) or hits the platform's strip, where it bounces off as a miss and tumbles out of the
// bottom of the screen through the platform. While the boar loses, the same nut rains down as a
// shower nut that counts nothing. Once the third star is won every nut fades out as it falls.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_boar_game_oreh : public GameObject<obj_03_boar_game_oreh> {
public:
    static constexpr std::string_view kName = "03_boar_game_oreh";

    static constexpr double oreh_growing = 0, oreh_falling = 1, oreh_bounced = 2;
    static constexpr double kDepth = 399;   // just in front of the boar, so it falls into the basket
    static constexpr double kStartY = 62;   // the top of the columns
    static constexpr double kGrow = 0.025, kGrowShower = 0.2;
    static constexpr double kCatchTop = 390, kCatchBottom = 430;  // the band, its top less the level
    static constexpr double kBasketHalf = 45;  // closer than this to basket_x: in the basket
    static constexpr double kTumbleSlowing = 0.05;
    static constexpr double kBouncedFall = 0.75, kBouncedFallMax = 16;
    static constexpr double kDrift = 0.025, kDriftStill = 0.02;
    static constexpr double kFadeWon = 0.05;
    static constexpr double kOut = 750;  // below this the nut is gone
    static constexpr double kCheerFrom = 12, kCheerLevel = 7;  // cheers from the 14th catch on fast levels
    static constexpr double kCheerX = 640, kCheerY = 550;
    static constexpr double kGlow = 0.2;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double object_status = oreh_growing;
    double object_kill = 0;
    double vert_speed = 0;  // the fall speed once grown, set by the game right after creation
    double angle_free_coef = 0;
    double angle_free_napr = 1;

private:
    void grow();
    void fall();
    void tumble();
    engine::SpriteId sprite_ = engine::kNoSprite;
};

}  // namespace pibbleton

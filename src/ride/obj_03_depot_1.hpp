#pragma once
// 03_depot_1: the start depot, the station building every visit begins at, with its clock high
// on the front. It moves with the far ground layer (a third of the scroll), rings the clock's
// chime when the clock is pressed, and goes once it has scrolled off to the left. The route
// schedule creates it at the start of a visit; it never returns on a later lap.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_depot_1 : public GameObject<obj_03_depot_1> {
public:
    static constexpr std::string_view kName = "03_depot_1";

    static constexpr double kLayerDivisor = 3;   // moves by scroll_speed / 3 a frame
    static constexpr double kY = 630;            // the building sections stand on this line
    static constexpr double kSectionStep = 133;  // one building section after the other
    static constexpr int kSections = 11;         // then the end section
    static constexpr double kClockX = 865;       // the clock, right of x
    static constexpr double kClockFaceY = 65;    // top of the face and its cover
    static constexpr double kClockTapY = 185;    // the middle of the face
    static constexpr double kHandsY = 183;       // where the hands turn
    static constexpr double kHourScale = 0.6;
    static constexpr double kMinuteScale = 0.9;
    static constexpr double kTapHalf = 50;  // the clock answers a press this far from its middle
    static constexpr double kGoneX = -1550;

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("clock_x", clock_x);
        m("clock_y", clock_y);
    }

    double clock_x = 0;
    double clock_y = 0;

private:
    engine::SpriteId building_ = engine::kNoSprite;
    engine::SpriteId face_ = engine::kNoSprite;
    engine::SpriteId hand_ = engine::kNoSprite;
    engine::SpriteId cover_ = engine::kNoSprite;
};

}  // namespace pibbleton

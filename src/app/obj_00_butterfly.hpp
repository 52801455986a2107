#pragma once
// 00_butterfly: a butterfly of the menu's bursts. It flies straight on along a random heading,
// at a speed that grows with its size, beating its wings (frames 0 to 7 and back in 14 frames),
// and is destroyed once it has flown out of the room.
#include "shared/game.hpp"

namespace pibbleton {

class obj_00_butterfly : public GameObject<obj_00_butterfly> {
public:
    static constexpr std::string_view kName = "00_butterfly";

    // The two butterfly sprites, by asset number; each has wing frames 0 to kLastWingFrame.
    static constexpr int kSpriteA = 8;
    static constexpr int kSpriteB = 7;
    static constexpr double kLastWingFrame = 7;
    static constexpr double kSpeedPerScale = 6;
    // It is destroyed with x below kLeftEdge or above kRightEdge, y below kTopEdge or above
    // kBottomEdge.
    static constexpr double kLeftEdge = -100;
    static constexpr double kRightEdge = 1380;
    static constexpr double kTopEdge = -100;
    static constexpr double kBottomEdge = 820;

    void create() override;
    void update() override;
    void end_update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double butterfly_animindex_dir = 1;  // +1 while the wing frame counts up, -1 while down
};

}  // namespace pibbleton

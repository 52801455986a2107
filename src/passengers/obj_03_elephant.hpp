#pragma once
// 03_elephant: the sprite passenger that fills a whole wagon and walks with a heavy step. Its
// trick is the trumpet: it raises its trunk, and at the height of the trumpet a spray of
// confetti shoots from the tip of the trunk (03_elephant_confetti).
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_elephant : public SpriteSpeciesObject<obj_03_elephant, elephant> {
public:
    static constexpr double pose_trick = 2;  // the trumpet
    static constexpr double kTrumpetStep = 0.1;
    static constexpr double kTrumpetLimit = 6.9;  // the strip shows counter 0.1 .. 7.0
    static constexpr double kBurstAt = 3;         // the confetti's frame of the trumpet
    static constexpr int kManyPieces = 500;       // from this many pieces on a burst is small
    static constexpr int kBurstLow = 80, kBurstHigh = 100, kSmallLow = 10, kSmallHigh = 20;
    // The tip of the trunk from (x, y), on the side it faces.
    static constexpr int kTipNear = 128, kTipFar = 132, kTipLow = -85, kTipHigh = -80;

    void create() override;

protected:
    void trick_block() override;
    bool draw_own_pose() override;

private:
    void burst();
    engine::SpriteId horn_ = engine::kNoSprite;
};

}  // namespace pibbleton

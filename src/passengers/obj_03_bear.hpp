#pragma once
// 03_bear: the sprite passenger whose trick is a flap of its arms. At the flap's peak it raises
// the bear_flap_signal row, and the bees round it flee upward. While it waits on the platform
// it keeps its swarm supplied: whenever ten bees or fewer are left in the room it lets a few
// more fly in from the left edge.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_bear : public SpriteSpeciesObject<obj_03_bear, bear> {
public:
    static constexpr double kFlapStep = 0.125;
    static constexpr double kFlapLimit = 38.875;  // the flap reaches 39.0: frames 0 .. 39
    static constexpr double kFlapPeak = 5;        // the signal is up while the counter rounds to it
    static constexpr int kSwarmLow = 10;          // topped up while at most this many bees fly
    static constexpr double kSupplyFromX = -40;   // ... and the bear stands at least this far right

    void create() override;
    void end_update() override;

protected:
    void trick_block() override;
    bool draw_own_pose() override;

private:
    void supply_bees();
    engine::SpriteId flap_ = engine::kNoSprite;
};

// Lowers the flap signal (no bear at its peak).
void lower_flap_signal(Game& game);

}  // namespace pibbleton

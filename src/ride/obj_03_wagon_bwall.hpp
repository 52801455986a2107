#pragma once
// 03_wagon_bwall: the back walls of both wagons' doorways, seen through an open door. They lie
// behind the riders, so they are drawn by an instance of their own, behind them.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_wagon_bwall : public GameObject<obj_03_wagon_bwall> {
public:
    static constexpr std::string_view kName = "03_wagon_bwall";

    // The wall is a little wider than the door, so that no gap shows round the doorway.
    static constexpr double kWallXScale = 1.1;

    void create() override;
    void draw() override;

private:
    engine::SpriteId door_ = engine::kNoSprite;
};

}  // namespace pibbleton

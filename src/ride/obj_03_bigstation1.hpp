#pragma once
// The big station, where every passenger leaves the train, as two objects:
//
// 03_bigstation1_bg: the station building with its departure board. It scrolls with the far
// layer (scroll_speed/3), publishes its place in the big_station row of GLB_event, lets the
// locomotive brake for it, holds the train in front of it (train_at_big_station) until both
// wagons are empty, and moves the scroll anchor as it passes.
//
// 03_bigstation1_gr: its platform, which scrolls with the ground (scroll_speed/2).
#include "engine/render.hpp"
#include "ride/train_depths.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_bigstation1_bg : public GameObject<obj_03_bigstation1_bg> {
public:
    static constexpr std::string_view kName = "03_bigstation1_bg";

    static constexpr double kScrollDivisor = 3;
    // Where the train is held: loco_x - big_station_x from 890 to 1500, rolling at most 0.5.
    static constexpr double kHoldNear = 890, kHoldFar = 1500;
    // The building behind the locomotive: from 900 px on the anchor moves right, from 1800 px on
    // it goes back to cruising.
    static constexpr double kPassed = -900, kLeftBehind = -1800;
    static constexpr double kDrawnBelow = 1500;  // drawn only once x is less than this
    static constexpr double kGone = -1700;       // destroyed at this x or less
    // The board's content changes as the building passes: frame 2 right of x 200, frame 3 down
    // to x -150, frame 4 from there on.
    static constexpr double kBoardFirstChange = 200, kBoardSecondChange = -150;
    static int board_frame(double x);

    // Neither object has a create of its own: the depth is the object's from construction.
    obj_03_bigstation1_bg() { depth = depth_big_station; }

    void update() override;
    void draw() override;

private:
    void load_sprites();
    bool loaded_ = false;
    struct Sprites {
        engine::SpriteId end, middle, exit_logo, board_stand, board;
    } spr_{};
};

class obj_03_bigstation1_gr : public GameObject<obj_03_bigstation1_gr> {
public:
    static constexpr std::string_view kName = "03_bigstation1_gr";
    static constexpr double kGone = -2900;  // destroyed at this x or less

    obj_03_bigstation1_gr() { depth = depth_big_station_platform; }

    void update() override;
    void draw() override;

private:
    engine::SpriteId pattern_ = engine::kNoSprite, closing_ = engine::kNoSprite;
};

}  // namespace pibbleton

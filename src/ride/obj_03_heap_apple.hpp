#pragma once
// 03_heap_apple: the apple heap that blocks the track on the first lap. It draws nothing; it
// builds a pyramid of 88 apples on the rails, scatters twelve more on the ground in front of and
// behind the track, asks the tree manager for an orchard, and holds the train while more than 20
// apples are left in the heap. Then the train may go on, the music comes back and the driver
// dances.
//
// Creating one: the route schedule makes it with g.create<obj_03_heap_apple>(2500, 630) once on
// the first lap. Everything it builds is laid out from its own place: the heap's near end at its
// x (published as apple_heap_x), the bottom row of the pyramid on its y, the scattered apples
// from 800 px left of it (behind the track) and 700 px left of it (in front). A test may create
// it anywhere in the same way.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_heap_apple : public GameObject<obj_03_heap_apple> {
public:
    static constexpr std::string_view kName = "03_heap_apple";

    static constexpr int kRows = 8;              // the pyramid's rows, bottom first
    static constexpr int kBottomRowApples = 18;  // two fewer in each row above
    static constexpr double kRowRise = 20;       // each row lies this much higher
    static constexpr double kRowIndent = 12;     // and begins this much further right
    static constexpr int kScattered = 6;         // apples on each side of the track
    static constexpr double kBackFromX = -800, kBackSpread = 500;
    static constexpr double kFrontFromX = -700, kFrontSpread = 1100;
    static constexpr double kOpenAtCount = 20;   // the heap opens with this many apples left
    static constexpr double kMusicBack = 0.8;    // the music's target once the heap opens

    void create() override;
    void update() override;
    void draw() override {}
};

}  // namespace pibbleton

#pragma once
// 03_cart: the hay cart that blocks the track on the first lap, with its pile of nine bales
// beside it. The train may not pass until all nine lie in the cart. It publishes its stop point
// (cart_stop_x, 200 px right of it) and its load (cart_hay_count) in the hay_cart row; a landing
// bale squashes its middle layer, which springs back by 0.005 a frame.
//
// Creating one: the route schedule makes it with g.create<obj_03_cart>(2500, 655) once on the
// first lap. Its create makes the loading bed (03_cart_collisionMask) and the nine bales of the
// pile, all placed from the cart's own position, so a test may create it anywhere the same way.
// It and everything it made scroll away with the ground and go once off the left edge.
#include <array>

#include "shared/game.hpp"

namespace pibbleton {

class obj_03_cart : public GameObject<obj_03_cart> {
public:
    static constexpr std::string_view kName = "03_cart";

    static constexpr double kStopAhead = 200;  // cart_stop_x = x + this
    static constexpr double kFull = 9;         // bales that fill it
    static constexpr double kSquashed = 0.95;  // its middle layer when a bale lands
    static constexpr double kSquashRecovery = 0.005;
    static constexpr double kGoneX = -400;
    // The pile beside it: each bale's place from the cart's x, and its y.
    struct PilePlace {
        double dx, y;
    };
    static constexpr std::array<PilePlace, 9> kPile{{{300, 620},
                                                    {340, 625},
                                                    {400, 618},
                                                    {475, 620},
                                                    {330, 595},
                                                    {375, 603},
                                                    {422, 592},
                                                    {362, 590},
                                                    {397, 591}}};

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override { m("cart_squash", cart_squash); }

    double cart_squash = 1;  // the vertical scale of its middle layer
};

// 03_cart_collisionMask: the cart's tilted loading bed, the shape falling bales land on. It
// follows the cart 40 px left of it and 60 px up, turned by -15 degrees (its right end lower),
// and draws nothing.
class obj_03_cart_collisionMask : public GameObject<obj_03_cart_collisionMask> {
public:
    static constexpr std::string_view kName = "03_cart_collisionMask";

    static constexpr double kFromCartX = -40, kFromCartY = -60, kAngle = -15;

    void create() override;
    void update() override;
    void draw() override {}
};

}  // namespace pibbleton

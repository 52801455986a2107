#include "ride/obj_03_cart.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::flt;

void obj_03_cart::create() {
    Game& g = game();
    depth = depth_cart;
    sprite_index = g.assets().sprite("spr_03_cart");
    image_speed = 0;
    cart_squash = 1;
    g.create<obj_03_cart_collisionMask>(x + obj_03_cart_collisionMask::kFromCartX,
                                        y + obj_03_cart_collisionMask::kFromCartY);
    for (const PilePlace& p : kPile) g.create<obj_03_hay>(x + p.dx, p.y);
    Table& ev = g.glb.GLB_event;
    ev.set(EventRow::hay_cart, HayCartCell::cart_hay_count, 0);
    ev.set(EventRow::hay_cart, HayCartCell::cart_stop_x, x + kStopAhead);
}

void obj_03_cart::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (flt(cart_squash, 1)) cart_squash += kSquashRecovery;
    else cart_squash = 1;
    const double s = ev(EventRow::train, TrainCell::scroll_speed);
    x -= s / 2;
    ev.add(EventRow::hay_cart, HayCartCell::cart_stop_x, -s / 2);
    if (flt(x, kGoneX)) g.destroy(this);
}

void obj_03_cart::draw() {
    auto& cv = game().canvas();
    cv.sprite_ext(sprite_index, 0, x, y, 1, 1, 0, engine::kWhite, 1);
    cv.sprite_ext(sprite_index, 1, x, y, 1, cart_squash, 0, engine::kWhite, 1);
    cv.sprite_ext(sprite_index, 2, x, y, 1, 1, 0, engine::kWhite, 1);
}

void obj_03_cart_collisionMask::create() {
    sprite_index = game().assets().sprite("spr_03_cart_collisionMask");
    image_angle = kAngle;
}

// After the cart has moved (it is made by the cart, so it runs after it); it goes once 40 px
// left of the cart is off the edge, before the cart does, and with the cart if that has gone.
void obj_03_cart_collisionMask::update() {
    Game& g = game();
    const obj_03_cart* cart = g.first<obj_03_cart>();
    if (cart) {
        x = cart->x + kFromCartX;
        y = cart->y + kFromCartY;
        image_angle = kAngle;
    }
    if (!cart || flt(x, obj_03_cart::kGoneX)) g.destroy(this);
}

}  // namespace pibbleton

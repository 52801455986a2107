/*
 * Hands the game seven object classes, from grass tufts to hay straws, in one call.
 */
#include "ride/obstacles.hpp"

#include "ride/obj_03_apple.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_heap_apple.hpp"

namespace pibbleton {

// Nothing is created here: the call only registers the classes, on the Game it is given.
void register_obstacles(Game& game) {
    game.register_object<obj_03_frgr_grass>();
    game.register_object<obj_03_heap_apple>();
    game.register_object<obj_03_apple>();
    game.register_object<obj_03_cart>();
    game.register_object<obj_03_cart_collisionMask>();
    game.register_object<obj_03_hay>();
    game.register_object<obj_03_hay_line>();
}

}  // namespace pibbleton

#include "ride/obstacles.hpp"

#include "ride/obj_03_frgr_grass.hpp"

namespace pibbleton {

void register_obstacles(Game& game) {
    game.register_object<obj_03_frgr_grass>();
}

}  // namespace pibbleton

/*
 * Makes a star and fixes its slot in one call, before the caller receives it.
 */
#include "passengers/obj_03_boar_game_star.hpp"

namespace pibbleton {

obj_03_boar_game_star* obj_03_boar_game_star::award(Game& g, double game_x) {
    obj_03_boar_game_star* star = g.create<obj_03_boar_game_star>(kStartX, kStartY);
    star->fix_slot(game_x);
    return star;
}

}  // namespace pibbleton

/*
 * Connects the passenger classes to the engine: one function registers each class with the game,
 * the other turns a SpeciesId into the engine's type for queries. The two meet only through the
 * object names in kSpecies, so the registration order below need not follow the order of that
 * table.
 */
#include "passengers/passenger.hpp"

#include "passengers/obj_03_ball.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_boar_game_button.hpp"
#include "passengers/obj_03_boar_game_decor_1.hpp"
#include "passengers/obj_03_boar_game_mngr.hpp"
#include "passengers/obj_03_boar_game_oreh.hpp"
#include "passengers/obj_03_boar_game_star.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_frog.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/obj_03_hippo.hpp"
#include "passengers/obj_03_kangaroo.hpp"
#include "passengers/obj_03_monkey.hpp"
#include "passengers/obj_03_owl.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_parrot_feathers.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_pig_apple.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/obj_03_rabbit_carrot.hpp"
#include "passengers/obj_03_racket.hpp"
#include "passengers/obj_03_racket_star.hpp"
#include "passengers/obj_03_robot.hpp"
#include "passengers/obj_03_soapbubble.hpp"
#include "passengers/twin_passenger.hpp"

namespace pibbleton {

engine::ObjectType species_type(SpeciesId s) {
    // Built on the first call and kept, so later calls cost one array read instead of a lookup by
    // name.
    static const auto types = [] {
        std::array<engine::ObjectType, kSpecies.size()> t{};
        // Slot i belongs to kSpecies[i], so SpeciesId must list the species in the same order: fox
        // is 4, and kSpecies[4] is 03_fox. A species inserted in one list alone would shift the
        // types of those after it.
        for (std::size_t i = 0; i < kSpecies.size(); ++i) t[i] = engine::object_type_of(kSpecies[i].name);
        return t;
    }();
    // The index is used unchecked; s must be one of the enumerators.
    return types[s];
}

// register_object is instantiated with each class, which is why this source includes their full
// headers. A new species needs a line here as well as its entries in kSpecies and SpeciesId.
void register_passengers(Game& game) {
    game.register_object<obj_03_hedgehog>();
    game.register_object<obj_03_elephant>();
    game.register_object<obj_03_elephant_confetti>();
    game.register_object<obj_03_fox>();
    game.register_object<obj_03_dog>();
    game.register_object<obj_03_cat>();
    game.register_object<obj_03_parrot>();
    game.register_object<obj_03_parrot_feathers>();
    game.register_object<obj_03_monkey>();
    game.register_object<obj_03_soapbubble>();
    game.register_object<obj_03_rabbit>();
    game.register_object<obj_03_rabbit_carrot>();
    game.register_object<obj_03_bear>();
    game.register_object<obj_03_pig>();
    game.register_object<obj_03_pig_apple>();
    game.register_object<obj_03_owl>();
    game.register_object<obj_03_hippo>();
    game.register_object<obj_03_crocodile>();
    game.register_object<obj_03_kangaroo>();
    game.register_object<obj_03_boar>();
    game.register_object<obj_03_frog>();
    // The robot, like the frog and the bee, has no entry in kSpecies, so species_type() cannot
    // give its type.
    game.register_object<obj_03_robot>();
    game.register_object<obj_03_bee>();
    // The crocodile's racket game.
    game.register_object<obj_03_racket>();
    game.register_object<obj_03_ball>();
    game.register_object<obj_03_racket_star>();
    // The boar's nut game: its manager and its props.
    game.register_object<obj_03_boar_game_mngr>();
    game.register_object<obj_03_boar_game_oreh>();
    game.register_object<obj_03_boar_game_decor_1>();
    game.register_object<obj_03_boar_game_button>();
    game.register_object<obj_03_boar_game_star>();
}

}  // namespace pibbleton

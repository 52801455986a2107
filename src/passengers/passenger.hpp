#pragma once
// The fifteen passenger species by name, and the poses and tap codes they share. The sprite
// species that live their life on the platforms and in the wagons are SpritePassenger
// (sprite_passenger.hpp), the skeletal ones SkeletalPassenger (skeletal_passenger.hpp).
#include <array>
#include <string_view>

#include "shared/game.hpp"

namespace pibbleton {

// Passenger poses, shared in meaning across the species.
inline constexpr double pose_stay = 0;
inline constexpr double pose_walk = 1;
inline constexpr double pose_board = 3;
inline constexpr double pose_ride = 4;
inline constexpr double pose_get_off = 5;
// Which way a passenger faces, as its image_xscale: its pictures look left.
inline constexpr double kFacesLeft = 1;
inline constexpr double kFacesRight = -1;
// The passengers' tap codes.
inline constexpr double touch_board = 1;
inline constexpr double touch_get_off = 2;
inline constexpr double touch_trick = 3;

struct Species {
    std::string_view name;  // the object's name
};

// In the order the route schedule creates them.
inline constexpr std::array<Species, 15> kSpecies{{
    {"03_hedgehog"}, {"03_parrot"}, {"03_elephant"}, {"03_rabbit"}, {"03_fox"},
    {"03_monkey"}, {"03_dog"}, {"03_cat"}, {"03_bear"}, {"03_pig"},
    {"03_owl"}, {"03_hippo"}, {"03_crocodile"}, {"03_kangaroo"}, {"03_boar"},
}};

enum SpeciesId : std::size_t {
    hedgehog, parrot, elephant, rabbit, fox, monkey, dog, cat, bear, pig, owl, hippo, crocodile,
    kangaroo, boar
};

// The object type of a species, for queries by type.
engine::ObjectType species_type(SpeciesId s);

void register_passengers(Game& game);

}  // namespace pibbleton

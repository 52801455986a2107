#pragma once
// The fifteen passenger species by name, the poses and tap codes they share, and the stand-in
// a species had until its own life was built (none is left; species_type still names each
// species' type through it): created by the route schedule with nothing set but its position,
// it stands in pose_stay on the platform facing left, moves with the ground and destroys itself
// once it has left the screen at x -810. The sprite species that live their life on the
// platforms and in the wagons are SpritePassenger (sprite_passenger.hpp), the skeletal ones
// SkeletalPassenger (skeletal_passenger.hpp).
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
// The passengers' tap codes.
inline constexpr double touch_board = 1;
inline constexpr double touch_get_off = 2;
inline constexpr double touch_trick = 3;

struct Species {
    std::string_view name;      // the object's name
    std::string_view pose;      // its pose member (object_pose for the crocodile and the boar)
    std::string_view animindex; // its frame counter member, empty for the skeletal species
    std::string_view sprite;    // its standing picture
    double y_offset;            // the parrot stands 3 px higher on the platform
};

// In the order the route schedule creates them.
inline constexpr std::array<Species, 15> kSpecies{{
    {"03_hedgehog", "hedgehog_pose", "hedgehog_animindex", "spr_03_hedgehog_stay", 0},
    {"03_parrot", "parrot_pose", "parrot_animindex", "spr_03_parrot_stay", 0},
    {"03_elephant", "elephant_pose", "elephant_animindex", "spr_03_elephant_stay", 0},
    {"03_rabbit", "rabbit_pose", "rabbit_animindex", "spr_03_rabbit_stay", 0},
    {"03_fox", "fox_pose", "fox_animindex", "spr_03_fox_stay", 0},
    {"03_monkey", "monkey_pose", "monkey_animindex", "spr_03_monkey_stay", 0},
    {"03_dog", "dog_pose", "dog_animindex", "spr_03_dog_stay", 0},
    {"03_cat", "cat_pose", "cat_animindex", "spr_03_cat_stay", 0},
    {"03_bear", "bear_pose", "bear_animindex", "spr_03_bear_stay", 0},
    {"03_pig", "pig_pose", "pig_animindex", "spr_03_pig_stay", 0},
    {"03_owl", "owl_pose", "owl_animindex", "spr_03_owl_stay", 0},
    {"03_hippo", "hippo_pose", "", "spr_03_hippo_stay", 0},
    {"03_crocodile", "object_pose", "", "spr_03_crocodile_stay", 0},
    {"03_kangaroo", "kangaroo_pose", "", "spr_03_kangaroo_stay", 0},
    {"03_boar", "object_pose", "", "spr_03_boar_stay", 0},
}};

enum SpeciesId : std::size_t {
    hedgehog, parrot, elephant, rabbit, fox, monkey, dog, cat, bear, pig, owl, hippo, crocodile,
    kangaroo, boar
};

// The stand-in's behaviour while it waits on the platform.
class Passenger : public engine::Instance {
public:
    static constexpr double kLeaveX = -810;
    static constexpr double kDepth = 400;  // on the platform, in front of the locomotive

    virtual const Species& species() const = 0;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    double pose = pose_stay;
    double animindex = 0;

protected:
    Game& game() const { return static_cast<Game&>(engine()); }
};

template <SpeciesId S>
class obj_passenger final : public engine::Object<obj_passenger<S>, Passenger> {
public:
    static constexpr std::string_view kName = kSpecies[S].name;
    const Species& species() const override { return kSpecies[S]; }
};


// The object type of a species, for queries by type.
engine::ObjectType species_type(SpeciesId s);

void register_passengers(Game& game);

}  // namespace pibbleton

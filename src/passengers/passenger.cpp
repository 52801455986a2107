#include "passengers/passenger.hpp"

#include "engine/numbers.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/twin_passenger.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
namespace {
double ground_step(const Game& g) { return g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2; }

template <SpeciesId... S>
void register_stand_ins(Game& game) {
    (game.register_object<obj_passenger<S>>(), ...);
}
}  // namespace

void Passenger::create() {
    pose = pose_stay;
    animindex = 0;
    depth = kDepth;
    image_speed = 0;
    image_xscale = 1;  // facing left
    sprite_index = game().assets().sprite(species().sprite);
    y += species().y_offset;
}

void Passenger::update() {
    x -= ground_step(game());
    if (engine::fle(x, kLeaveX)) game().destroy(this);
}

void Passenger::members(engine::MemberSink& m) const {
    m(species().pose, pose);
    if (!species().animindex.empty()) m(species().animindex, animindex);
}

void obj_03_bee::create() {
    depth = game().random().choose({360.0, 380.0});
    sprite_index = game().assets().sprite("spr_03_bee_fly");
    image_speed = 0;
}

void obj_03_bee::update() {
    Game& g = game();
    x -= ground_step(g);
    const bool no_station = g.count("03_station") == 0 && g.count("03_bigstation1_bg") == 0;
    if (engine::fle(y, -100) || engine::fge(y, 800) || engine::fle(x, -100) ||
        (engine::fgt(x, 1300) && no_station))
        g.destroy(this);
}

void register_passengers(Game& game) {
    game.register_object<obj_03_hedgehog>();
    game.register_object<obj_03_elephant>();
    game.register_object<obj_03_elephant_confetti>();
    game.register_object<obj_03_fox>();
    game.register_object<obj_03_dog>();
    game.register_object<obj_03_cat>();
    register_stand_ins<parrot, rabbit, monkey, bear, pig, owl, hippo, crocodile, kangaroo, boar>(game);
    game.register_object<obj_03_bee>();
}

}  // namespace pibbleton

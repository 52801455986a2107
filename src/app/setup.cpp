#include "app/obj_00_butterfly.hpp"
#include "app/obj_00_drift.hpp"
#include "app/obj_00_just_parents.hpp"
#include "app/obj_00_mngr_fon.hpp"
#include "app/obj_00_mngr_menu.hpp"
#include "app/obj_00_title.hpp"
#include "app/obj_begin_settings.hpp"
#include "app/obj_global_advert.hpp"
#include "app/obj_global_settings.hpp"
#include "app/obj_mngr_event.hpp"
#include "app/setup.hpp"
#include "passengers/passenger.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_balloons_confetti.hpp"
#include "ride/obj_03_balloons_flash.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_bird_in_sky.hpp"
#include "ride/obj_03_clocks.hpp"
#include "ride/obj_03_delta.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "ride/obj_03_mill.hpp"
#include "ride/obj_03_mngr_bg_ptrns.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "ride/obj_03_mngr_menu.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mngr_sky.hpp"
#include "ride/obj_03_mngr_stats.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "ride/obj_03_leaf.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_mushroom_elem.hpp"
#include "ride/obj_03_mngr_wagon.hpp"
#include "ride/obj_03_platform.hpp"
#include "ride/obj_03_ptrn_layer.hpp"
#include "ride/obj_03_smoke.hpp"
#include "ride/obj_03_smoke_wls.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/obj_03_steam.hpp"
#include "ride/obj_03_toy_plane.hpp"
#include "ride/obj_03_tree_animal.hpp"
#include "ride/obj_03_tractor.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "ride/obj_03_wagon_bwall.hpp"
#include "ride/obstacles.hpp"
#include "sound/obj_00_sounds.hpp"
#include "sound/obj_03_sounds.hpp"

namespace pibbleton {

void register_objects(Game& game) {
    game.register_object<obj_begin_settings>();
    game.register_object<obj_global_settings>();
    game.register_object<obj_global_advert>();
    game.register_object<obj_mngr_event>();
    game.register_object<obj_00_mngr_fon>();
    game.register_object<obj_00_title>();
    game.register_object<obj_00_stars>();
    game.register_object<obj_00_spiral>();
    game.register_object<obj_00_butterfly>();
    game.register_object<obj_00_mngr_menu>();
    game.register_object<obj_00_just_parents>();
    game.register_object<obj_00_sounds>();
    // The train room's placed instances.
    game.register_object<obj_03_delta>();
    game.register_object<obj_03_mngr_event>();
    game.register_object<obj_03_clocks>();
    game.register_object<obj_03_sounds>();
    game.register_object<obj_03_mngr_train>();
    game.register_object<obj_03_mngr_wagon>();
    game.register_object<obj_03_wagon_bwall>();
    game.register_object<obj_03_mngr_objects>();
    game.register_object<obj_03_mngr_menu>();
    game.register_object<obj_03_mngr_stats>();
    game.register_object<obj_03_sounds>();
    game.register_object<obj_03_mngr_bg_ptrns>();
    game.register_object<obj_03_mngr_sky>();
    game.register_object<obj_03_mngr_trees>();
    // Made by the locomotive, never placed: the chimney smoke, the steam jets, the wheel steam.
    game.register_object<obj_03_smoke>();
    game.register_object<obj_03_steam>();
    game.register_object<obj_03_smoke_wls>();
    // Made by the route schedule by path distance, never placed: the start depot with its
    // platform, the traffic lights, the stations and the passengers waiting on them.
    game.register_object<obj_03_depot_1>();
    game.register_object<obj_03_platform>();
    game.register_object<obj_03_traffic_light>();
    game.register_object<obj_03_station>();
    game.register_object<obj_03_station_collision>();
    game.register_object<obj_03_bigstation1_bg>();
    game.register_object<obj_03_bigstation1_gr>();
    register_passengers(game);
    register_obstacles(game);
    // Made by the landscape's manager, never placed: the six layers; and by the far fields: the
    // windmill and the tractor.
    game.register_object<obj_03_frgr_ptrn>();
    game.register_object<obj_03_rail>();
    game.register_object<obj_03_mdgr_ptrn>();
    game.register_object<obj_03_mdgr2_ptrn>();
    game.register_object<obj_03_bggr_ptrn>();
    game.register_object<obj_03_bggr_clouds>();
    game.register_object<obj_03_mill>();
    game.register_object<obj_03_tractor>();
    // The living countryside: the birds the route schedule launches; the balloons, with their
    // confetti, flash and toy plane, and the mushrooms with their spores, which the landscape's
    // spawners drop in.
    game.register_object<obj_03_bird_in_sky>();
    game.register_object<obj_03_balloons>();
    game.register_object<obj_03_balloons_confetti>();
    game.register_object<obj_03_balloons_flash>();
    game.register_object<obj_03_toy_plane>();
    game.register_object<obj_03_mushroom>();
    game.register_object<obj_03_mushroom_elem>();
    game.register_object<obj_03_mdgr_trees>();
    game.register_object<obj_03_owl_2>();
    game.register_object<obj_03_squirrel>();
    game.register_object<obj_03_leaf>();
}

// The room order: the first room holds the start-up and the splash, and only the splash leaves
// it; rooms 1 and 2 are never entered; the menu is the fourth room, the train room follows it.
// global_settings is the first instance of the rooms that have it.
void add_rooms(Game& game, bool debug_overlay) {
    game.add_room({"room_start", {{"begin_settings", 0, 0}, {"mngr_event", 0, 0}}, {}});
    game.add_room({"room_unused_1", {}, {}});
    game.add_room({"room_unused_2", {}, {}});
    game.add_room({"room_menu",
                   {{"global_settings", 0, 0},
                    {"global_advert", 0, 0},
                    {"00_mngr_fon", 0, 0},
                    {"00_title", obj_00_title::kX, obj_00_title::kY},
                    {"00_mngr_menu", 0, 0},
                    {"00_sounds", 0, 0}},
                   [&game] {
                       // Rooms 1 and 2 would start empty if they were ever entered.
                       game.room_clear_placed(1);
                       game.room_clear_placed(2);
                   }});
    engine::RoomDef train{"room_train",
                   // The state table and the rate factor come before everything that reads them,
                   // then the clocks' time, kept from the first frame of the visit on, then the
                   // sound table with its emitters.
                   // then the sound table with its emitters, then the landscape, whose far
                   // fields ask for sounds through that table. The tree planter follows the
                   // route schedule, so it plants an orchard in the frame the apple heap asks.
                   {{"global_settings", 0, 0},
                    {"global_advert", 0, 0},
                    {"03_delta", 0, 0},
                    {"03_mngr_event", 0, 0},
                    {"03_clocks", 0, 0},
                    {"03_sounds", 0, 0},
                    {"03_mngr_bg_ptrns", 0, 0},
                    {"03_mngr_train", 0, 0},
                    {"03_mngr_wagon", 0, 0},
                    {"03_wagon_bwall", 0, 0},
                    {"03_mngr_sky", 0, 0},
                    {"03_mngr_objects", 0, 0},
                    {"03_mngr_trees", 0, 0},
                    {"03_mngr_menu", 0, 0}},
                   {}};
    if (debug_overlay) train.placed.push_back({"03_mngr_stats", 0, 0});
    game.add_room(std::move(train));
}

std::unique_ptr<Game> make_game(engine::Engine::Backends backends, const GameConfig& config) {
    auto game = std::make_unique<Game>(std::move(backends), config.data_dir);
    game->assets().load(config.assets_dir);
    if (config.seeded) {
        game->random().seed_with(config.seed);
        game->random().set_fixed(true);
    } else {
        game->random().randomize();
    }
    register_objects(*game);
    add_rooms(*game, config.debug_overlay);
    return game;
}

}  // namespace pibbleton

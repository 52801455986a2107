#include "ride/obj_03_mngr_bg_ptrns.hpp"

#include "engine/numbers.hpp"
#include "passengers/obj_03_frog.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_mushroom.hpp"
#include "ride/obj_03_ptrn_layer.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
namespace {
template <LayerKindId K>
void make_layer(Game& g) {
    g.create<obj_03_ptrn_layer<K>>(kLayerKinds[K].x, kLayerKinds[K].y);
}

template <LayerKindId K>
void free_layer(Game& g) {
    g.each<obj_03_ptrn_layer<K>>([](LandscapeLayer& l) { l.free_queues(); });
}
}  // namespace

// The nearest layer first, the clouds last.
void obj_03_mngr_bg_ptrns::create() {
    Game& g = game();
    make_layer<layer_foreground>(g);
    make_layer<layer_rail>(g);
    make_layer<layer_middle_ground>(g);
    make_layer<layer_far_fields>(g);
    make_layer<layer_background>(g);
    make_layer<layer_clouds>(g);
}

// Tufts of grass come in at the right edge, now and then, while the train runs faster than a
// crawl, with a gap of ground between them.
void obj_03_mngr_bg_ptrns::drop_grass() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    const double s = ev(EventRow::train, TrainCell::scroll_speed);
    ev.add(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown, -s / 2);
    if (g.count<obj_03_frgr_grass>() <= kMostGrassBeforeOneMore && engine::fgt(s, kLeastGrassScroll) &&
        g.random().irandom_range(0, 15) == 7 &&
        engine::fle(ev(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown), 0)) {
        ev.set(EventRow::scenery_spawn, ScenerySpawnCell::grass_countdown, g.random().irandom_range(25, 125));
        g.create<obj_03_frgr_grass>(kGrassX, g.random().irandom_range(565, 590));
    }
}

// 1 while roadside mushrooms and balloons may come, else 0, for both alike: not near a station,
// and only while someone rides the train.
void obj_03_mngr_bg_ptrns::allow_mushrooms_and_balloons() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    double allowed = 1;
    if (const auto* station = g.first<obj_03_station>())
        allowed = (engine::fgt(station->x, kStationNearRight) || engine::flt(station->x, kStationNearLeft)) ? 1 : 0;
    if (const auto* big = g.first<obj_03_bigstation1_bg>()) allowed = engine::fgt(big->x, kStationNearRight) ? 1 : 0;
    if (engine::feq(ev(EventRow::wagon_1, WagonCell::wagon_seats), seats_free) &&
        engine::feq(ev(EventRow::wagon_2, WagonCell::wagon_seats), seats_free))
        allowed = 0;
    ev.set(EventRow::mushrooms, MushroomsCell::mushroom_allowed, allowed);
    ev.set(EventRow::balloons, BalloonsCell::balloon_allowed, allowed);
}

// The mushroom chooses its own row; its countdown holds while none may come, and none comes
// while hay bales lie about (the hay cart's pile).
void obj_03_mngr_bg_ptrns::drop_mushroom() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (!engine::feq(ev(EventRow::mushrooms, MushroomsCell::mushroom_allowed), 1)) return;
    ev.add(EventRow::mushrooms, MushroomsCell::mushroom_countdown,
           -ev(EventRow::train, TrainCell::scroll_speed) / 100);
    if (!engine::fle(ev(EventRow::mushrooms, MushroomsCell::mushroom_countdown), 0) ||
        g.count<obj_03_mushroom>() >= kMostMushrooms || g.exists<obj_03_hay>())
        return;
    ev.set(EventRow::mushrooms, MushroomsCell::mushroom_countdown,
           g.random().choose({1.0, 1.0, 2.0, 5.0, 25.0, 40.0, 40.0, 40.0, 40.0, 40.0, 60.0, 60.0, 80.0}));
    g.create<obj_03_mushroom>(kMushroomX, 0);
    // Now and then a frog hops along the ground from beside it.
    if (g.random().irandom_range(0, 12) == 6) {
        auto* frog = g.create<obj_03_frog>(kFrogX, obj_03_frog::kGroundY);
        frog->frog_pose = obj_03_frog::frog_hop;
        frog->image_xscale = g.random().choose({-1.0, 1.0});
        frog->image_yscale = 1;
        frog->depth = obj_03_frog::kDepthGround;
    }
}

// The balloon chooses its own height.
void obj_03_mngr_bg_ptrns::drop_balloon() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    if (!engine::feq(ev(EventRow::balloons, BalloonsCell::balloon_allowed), 1)) return;
    ev.add(EventRow::balloons, BalloonsCell::balloon_countdown,
           -ev(EventRow::train, TrainCell::scroll_speed) / 100);
    if (!engine::fle(ev(EventRow::balloons, BalloonsCell::balloon_countdown), 0) ||
        g.count<obj_03_balloons>() >= kMostBalloons)
        return;
    ev.set(EventRow::balloons, BalloonsCell::balloon_countdown,
           g.random().choose({1.0, 2.0, 2.0, 5.0, 25.0, 40.0, 50.0, 60.0, 60.0, 80.0, 80.0, 80.0, 90.0, 100.0, 100.0}));
    g.create<obj_03_balloons>(kBalloonX, 0);
}

void obj_03_mngr_bg_ptrns::update() {
    drop_grass();
    allow_mushrooms_and_balloons();
    drop_mushroom();
    drop_balloon();
}

void free_pattern_queues(Game& g) {
    free_layer<layer_foreground>(g);
    free_layer<layer_far_fields>(g);
    free_layer<layer_middle_ground>(g);
    free_layer<layer_clouds>(g);
    free_layer<layer_background>(g);
}

}  // namespace pibbleton

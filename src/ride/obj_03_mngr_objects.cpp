#include "ride/obj_03_mngr_objects.hpp"

#include "engine/numbers.hpp"
#include "passengers/passenger.hpp"
#include "ride/obj_03_balloons.hpp"
#include "ride/obj_03_bigstation1.hpp"
#include "ride/obj_03_bird_in_sky.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_depot_1.hpp"
#include "ride/obj_03_heap_apple.hpp"
#include "ride/obj_03_platform.hpp"
#include "ride/obj_03_station.hpp"
#include "ride/obj_03_traffic_light.hpp"
#include "ride/train_depths.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;

namespace {
// Which passengers wait at a new small station, by its number (rows) and the lap's animal slot
// (columns), each a set of species.
const std::initializer_list<SpeciesId> kStationAnimals[12][6] = {
    {{parrot, monkey}, {kangaroo}, {boar}, {parrot, owl}, {elephant}, {boar}},
    {{cat}, {rabbit}, {hedgehog}, {boar}, {crocodile}, {pig}},
    {{boar}, {owl}, {elephant}, {pig}, {dog}, {monkey}},
    {{elephant}, {hippo, crocodile}, {parrot, monkey}, {bear}, {pig, owl}, {hedgehog, parrot}},
    {{kangaroo}, {cat}, {dog, cat}, {elephant}, {bear}, {kangaroo}},
    {{hedgehog, fox}, {parrot}, {rabbit, crocodile}, {fox, monkey}, {hippo}, {hippo}},
    {{rabbit}, {elephant}, {hippo}, {rabbit, cat}, {parrot, monkey}, {cat, owl}},
    {{hippo, crocodile}, {monkey, boar}, {kangaroo}, {hippo}, {rabbit, fox}, {rabbit, fox}},
    {{dog}, {fox, dog}, {owl}, {kangaroo}, {kangaroo}, {elephant}},
    {{owl}, {hedgehog}, {fox}, {hedgehog}, {boar}, {crocodile}},
    {{bear}, {bear}, {bear}, {crocodile}, {hedgehog}, {dog}},
    {{pig}, {pig}, {pig}, {dog}, {cat}, {bear}},
};

bool contains(std::initializer_list<SpeciesId> cell, SpeciesId s) {
    for (SpeciesId c : cell)
        if (c == s) return true;
    return false;
}
}  // namespace

bool obj_03_mngr_objects::at_mark(double m, double mark) {
    const double r = engine::round_even(m);
    return r == mark || r == mark + 1;
}

bool obj_03_mngr_objects::in_range(double m, double a, double b) { return fge(m, a) && fle(m, b); }

void obj_03_mngr_objects::create() {
    full_cycle = 0;
    animals_slot = game().random().irandom_range(1, 6);
    place_depot();
}

// The start depot and its platform, at the very start of a visit only.
void obj_03_mngr_objects::place_depot() {
    Game& g = game();
    if (g.count<obj_03_depot_1>() == 0 && g.count<obj_03_platform>() == 0 &&
        feq(g.glb.GLB_event(EventRow::train, TrainCell::metr_way), 0)) {
        g.create("03_depot_1", 0, 630);
        g.create("03_platform", 0, 720);
    }
}

void obj_03_mngr_objects::update() {
    Game& g = game();
    Table& ev = g.glb.GLB_event;
    // 1. The lap's end: back to 50 m with the next animal slot.
    if (g.count<obj_03_station>() == 0 && in_range(ev(EventRow::train, TrainCell::metr_way), kLapEnd, kLapEnd + 2)) {
        ev.set(EventRow::train, TrainCell::metr_way, kLapStart);
        full_cycle += 1;
        animals_slot = fge(animals_slot, 6) ? 1 : animals_slot + 1;
    }
    const double m = ev(EventRow::train, TrainCell::metr_way);
    // 3. The traffic lights: one showing green near the depot, one showing red at 300 m.
    if (g.count<obj_03_traffic_light>() == 0) {
        if (in_range(m, 16, 18)) {
            if (auto* light = g.create("03_traffic_light", 1380, 650)) light->image_speed = 0;
        } else if (in_range(m, 300, 302)) {
            ev.set(EventRow::traffic_light, TrafficLightCell::traffic_light_state, light_stop);
            if (auto* light = g.create("03_traffic_light", 2500, 650)) light->image_speed = 0;
            ev.set(EventRow::traffic_light, TrafficLightCell::traffic_light_x, 2500);
        }
    }
    // 4. A small station at its mark, with its number on the lap.
    bool station_made = false;
    if (g.count<obj_03_station>() == 0) {
        for (int i = 0; i < 12; ++i) {
            if (!at_mark(m, kStationMarks[i])) continue;
            ev.set(EventRow::station, StationCell::number_station, i + 1);
            if (auto* station = g.create("03_station", 2500, 720)) station->image_speed = 0;
            ev.set(EventRow::station, StationCell::station_style, g.random().irandom_range(1, 6));
            ev.set(EventRow::station, StationCell::station_x, 2500);
            ev.set(EventRow::station, StationCell::station_stop_pending, 1);
            station_made = true;
            break;
        }
    }
    // 5. A big station at its mark.
    if (g.count<obj_03_bigstation1_bg>() == 0 && g.count<obj_03_bigstation1_gr>() == 0) {
        for (double mark : kBigStationMarks) {
            if (!at_mark(m, mark)) continue;
            g.create("03_bigstation1_bg", 2500, 630);
            ev.set(EventRow::big_station, BigStationCell::big_station_style, g.random().irandom_range(1, 3));
            ev.set(EventRow::big_station, BigStationCell::big_station_x, 2500);
            ev.set(EventRow::big_station, BigStationCell::big_station_stop_pending, 1);
            g.create("03_bigstation1_gr", 3450, 720);
            dress_big_station();
            break;
        }
    }
    // 6. The animals that wait at the new station.
    if (station_made && g.count<obj_03_station>() == 1) create_station_animals();
    // Now and then a bird, while fewer than three fly.
    if (g.count<obj_03_bird_in_sky>() < kMostBirds && g.random().irandom_range(0, 1600) == 1318)
        g.create<obj_03_bird_in_sky>(-50, 0);
    // On a visit's first lap only, last: the apple heap, then the hay cart, on the track at
    // their marks.
    if (feq(full_cycle, 0)) {
        if (!g.exists<obj_03_heap_apple>() && in_range(m, kHeapMark, kHeapMark + 2))
            g.create<obj_03_heap_apple>(kObstacleX, kHeapY);
        if (!g.exists<obj_03_cart>() && in_range(m, kCartMark, kCartMark + 2))
            g.create<obj_03_cart>(kObstacleX, kCartY);
    }
}

// Fifteen balloons in front of a new big station, at heights of their own.
void obj_03_mngr_objects::dress_big_station() {
    Game& g = game();
    auto& rng = g.random();
    for (int i = 0; i < kBigStationBalloons; ++i) {
        auto* b = g.create<obj_03_balloons>(3400 + rng.irandom_range(-400, 550), 600);
        b->depth = depth_big_station_balloons;
        b->y = rng.irandom_range(350, 500);
    }
}

// Each species the station's cell names comes once, unless one of it is still about anywhere
// in the room (waiting, riding or leaving); a bear brings its swarm of bees.
void obj_03_mngr_objects::create_station_animals() {
    Game& g = game();
    auto& rng = g.random();
    const int number = static_cast<int>(g.glb.GLB_event(EventRow::station, StationCell::number_station));
    const int slot = static_cast<int>(animals_slot);
    if (number < 1 || number > 12 || slot < 1 || slot > 6) return;
    const auto cell = kStationAnimals[number - 1][slot - 1];
    for (std::size_t s = 0; s < kSpecies.size(); ++s) {
        const auto id = static_cast<SpeciesId>(s);
        if (!contains(cell, id) || g.count(species_type(id)) > 0) continue;
        const double x = 2500 + rng.irandom_range(100, 500);
        engine::Instance* animal = g.create(kSpecies[s].name, x, id == parrot ? 552 : 555);
        if (id != bear || !animal) continue;
        const int bees = rng.choose({15, 20, 25, 30});
        for (int b = 0; b < bees; ++b) {
            const double bx = animal->x + rng.irandom_range(-100, 100);
            const double by = animal->y - rng.irandom_range(100, 300);
            g.create("03_bee", bx, by);
        }
    }
}

}  // namespace pibbleton

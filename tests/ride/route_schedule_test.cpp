// The route schedule: what it creates along the lap, at which path distance, lap after lap, and
// which animals wait at the stations.
#include <gtest/gtest.h>

#include <cmath>

#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"
#include "passengers/obj_03_crocodile.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hippo.hpp"
#include "passengers/passenger.hpp"
#include "ride/obj_03_mngr_bg_ptrns.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

struct Made {
    std::string what;
    double metres;
    friend bool operator==(const Made&, const Made&) = default;
};
std::ostream& operator<<(std::ostream& os, const Made& m) { return os << m.what << "@" << m.metres; }
std::vector<Made>* g_made = nullptr;

// Stand-ins for the stops: they note their creation at the path distance and go 10 m later,
// well past their mark's window and long before the next of their kind. Base is what a stand-in
// is to the objects that ask for its class.
template <const char* Name, class Base>
class StopProbe : public Base {
public:
    static constexpr std::string_view kName = Name;
    double made_at = 0;
    double metres() const { return this->game().glb.GLB_event(EventRow::train, TrainCell::metr_way); }
    void create() override {
        made_at = metres();
        g_made->push_back({std::string(kName), std::round(made_at)});
    }
    void update() override {
        if (std::fabs(metres() - made_at) > 10) this->game().destroy(this);
    }
};
template <const char* Name>
class obj_stop_probe final : public StopProbe<Name, GameObject<obj_stop_probe<Name>>> {};

constexpr char kDepot[] = "03_depot_1", kPlatform[] = "03_platform", kLight[] = "03_traffic_light",
               kStation[] = "03_station", kBigBg[] = "03_bigstation1_bg", kBigGr[] = "03_bigstation1_gr";

// The small station's stand-in is a station to those that ask for one by its class (a passenger
// notes the station it waits at), with a stand-in's life and nothing drawn.
class obj_station_probe final : public StopProbe<kStation, obj_03_station> {
public:
    void draw() override {}
};

struct Route {
    testing::TestGame t;
    std::vector<Made> made;
    Route() {
        g_made = &made;
        Game& g = t.game();
        g.register_object<obj_stop_probe<kDepot>>();
        g.register_object<obj_stop_probe<kPlatform>>();
        g.register_object<obj_stop_probe<kLight>>();
        g.register_object<obj_station_probe>();
        g.register_object<obj_stop_probe<kBigBg>>();
        g.register_object<obj_stop_probe<kBigGr>>();
        t.start();
        g.room_goto("room_train");
        t.step();
        g.destroy(g.first<obj_03_mngr_train>());  // the path is driven by the test
        // The stand-ins take the stops' names but not their classes: the objects that read a
        // stop as its own class (the sound director, the roadside spawner, the tufts) go too.
        t.without_sound_director();
        g.destroy(g.first<obj_03_mngr_bg_ptrns>());
    }
    ~Route() { g_made = nullptr; }
    obj_03_mngr_objects& schedule() { return *t.game().first<obj_03_mngr_objects>(); }
    double metres() { return t.game().glb.GLB_event(EventRow::train, TrainCell::metr_way); }
    // Drives the path on by `step` metres a frame until it has gone `distance` metres.
    void drive(double distance, double step = 0.5) {
        for (double gone = 0; gone < distance; gone += step) {
            t.game().glb.GLB_event.add(EventRow::train, TrainCell::metr_way, step);
            t.step();
        }
    }
};

std::vector<Made> lap(bool first) {
    std::vector<Made> v;
    if (first) v = {{kDepot, 0}, {kPlatform, 0}, {kLight, 16}};
    const double stations[] = {100, 200, 350, 750, 1050, 1300, 1400, 1700, 1850, 2200, 2450, 2800};
    const double bigs[] = {500, 1200, 1550, 2000, 3000};
    std::vector<Made> stops;
    for (double s : stations) stops.push_back({kStation, s});
    for (double b : bigs) {
        stops.push_back({kBigBg, b});
        stops.push_back({kBigGr, b});
    }
    stops.push_back({kLight, 300});
    std::stable_sort(stops.begin(), stops.end(), [](const Made& a, const Made& b) { return a.metres < b.metres; });
    v.insert(v.end(), stops.begin(), stops.end());
    return v;
}

TEST(RouteSchedule, TheFirstLapThenTheNextWithoutTheDepotAndTheFirstLight) {
    Route r;
    const double slot = r.schedule().animals_slot;
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, 6);
    r.drive(3172);
    // The marks are windows: a stop is noted where the path stood in the frame it came.
    std::vector<Made> first = r.made;
    for (auto& m : first) m.metres = std::round(m.metres / 2) * 2;  // to the mark's window
    std::vector<Made> want = lap(true);
    for (auto& m : want) m.metres = std::round(m.metres / 2) * 2;
    EXPECT_EQ(first, want);
    EXPECT_NEAR(r.metres(), 50 + (3172 - 3170), 2.5);  // back to 50 at the lap's end
    EXPECT_EQ(r.schedule().full_cycle, 1);
    EXPECT_EQ(r.schedule().animals_slot, slot >= 6 ? 1 : slot + 1);

    r.made.clear();
    r.drive(3170 - r.metres() + 2);
    std::vector<Made> second = r.made;
    for (auto& m : second) m.metres = std::round(m.metres / 2) * 2;
    want = lap(false);
    for (auto& m : want) m.metres = std::round(m.metres / 2) * 2;
    EXPECT_EQ(second, want);
    EXPECT_EQ(r.schedule().full_cycle, 2);
}

TEST(RouteSchedule, TheLightAt300ShowsRedFromItsFirstFrameTheOneAt16Green) {
    Route r;
    r.drive(20);
    EXPECT_EQ(r.t.game().glb.GLB_event(EventRow::traffic_light, TrafficLightCell::traffic_light_state), light_go);
    r.drive(283);
    EXPECT_EQ(r.t.game().glb.GLB_event(EventRow::traffic_light, TrafficLightCell::traffic_light_state), light_stop);
    EXPECT_EQ(r.t.game().glb.GLB_event(EventRow::traffic_light, TrafficLightCell::traffic_light_x), 2500);
}

TEST(RouteSchedule, TheAnimalsOfAStationComeByItsNumberAndTheLapsSlot) {
    struct Case {
        double slot;
        double upto;                  // metres driven
        std::vector<std::string> want;  // the species about afterwards, in creation order
    };
    const Case cases[] = {
        // Before each station's stand-in goes (10 m after it came): a waiting animal that lives
        // its life goes with the station that held it.
        {3, 105, {"03_boar"}},
        {3, 205, {"03_hedgehog"}},
        {1, 105, {"03_parrot", "03_monkey"}},
        {4, 105, {"03_parrot", "03_owl"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " to " << c.upto);
        Route r;
        r.schedule().animals_slot = c.slot;
        r.drive(c.upto);
        std::vector<std::string> about;
        for (const auto& s : kSpecies)
            if (r.t.game().count(s.name) > 0) about.emplace_back(s.name);
        EXPECT_EQ(about, c.want);
        for (const auto& s : kSpecies) {
            if (const auto* a = r.t.game().first_named(s.name)) {
                EXPECT_GE(a->x, 2600);
                EXPECT_LE(a->x, 3000);
                EXPECT_EQ(a->y, s.name == std::string_view("03_parrot") ? 552 : 555);
            }
        }
    }
}

TEST(RouteSchedule, ALapsEndTakesTheNextSlotAndSixComesRoundToOne) {
    struct Case {
        double slot, next;
        std::vector<std::string> first_station;  // the animals of station 1 in the new slot
    };
    const Case cases[] = {
        {1, 2, {"03_kangaroo"}},
        {5, 6, {"03_boar"}},
        {6, 1, {"03_parrot", "03_monkey"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot);
        Route r;
        r.schedule().animals_slot = c.slot;
        r.t.game().glb.GLB_event.set(EventRow::train, TrainCell::metr_way, 3160);
        r.drive(12);  // across the lap's end at 3170
        ASSERT_EQ(r.schedule().full_cycle, 1);
        EXPECT_EQ(r.schedule().animals_slot, c.next);
        for (const auto& s : kSpecies)
            while (engine::Instance* a = r.t.game().first_named(s.name)) r.t.game().destroy(a);
        r.drive(105 - r.metres());
        std::vector<std::string> about;
        for (const auto& s : kSpecies)
            if (r.t.game().count(s.name) > 0) about.emplace_back(s.name);
        EXPECT_EQ(about, c.first_station);
    }
}

TEST(RouteSchedule, AnAnimalStillAboutIsNotMadeAgainAndABearBringsItsBees) {
    Route r;
    r.schedule().animals_slot = 1;
    auto* riding = r.t.game().create<obj_03_hippo>(100, 555);  // still riding in the front wagon
    riding->pose = pose_ride;
    riding->id_wagon = 1;
    riding->random_true = 0;
    r.drive(1705);
    EXPECT_EQ(r.t.game().count<obj_03_hippo>(), 1);
    EXPECT_EQ(r.t.game().count<obj_03_crocodile>(), 1);  // station 8, slot 1: hippo and crocodile
    // Slot 1 brings the bear at station 11 (2450 m).
    // Up to the mark, while the station still stands, and checked in the frame the bear comes:
    // the bees have flown one step off the places they were made at (xprevious, yprevious).
    for (int i = 0; i < 1494 && !r.t.game().exists<obj_03_bear>(); ++i) r.drive(0.5);
    auto* bear = r.t.game().first<obj_03_bear>();
    ASSERT_NE(bear, nullptr);
    const int bees = r.t.game().count<obj_03_bee>();
    EXPECT_TRUE(bees == 15 || bees == 20 || bees == 25 || bees == 30) << bees;
    r.t.game().each<obj_03_bee>([&](const obj_03_bee& b) {
        EXPECT_LE(std::fabs(b.xprevious - bear->x), 100);
        EXPECT_GE(bear->y - b.yprevious, 100);
        EXPECT_LE(bear->y - b.yprevious, 300);
    });
}

TEST(RouteSchedule, AWaitingAnimalMovesWithTheGroundAndGoesOffTheScreen) {
    testing::TestGame t;
    t.start();
    t.game().room_goto("room_train");
    t.step();
    t.game().destroy(t.game().first<obj_03_mngr_train>());
    // On the platform of a station that has nearly gone itself (it goes at x -800).
    t.game().create<obj_03_station>(-770, 720);
    t.game().glb.GLB_event.set(EventRow::station, StationCell::station_x, -770);
    auto* fox = t.game().create<obj_03_fox>(-800, 555);
    EXPECT_EQ(fox->pose, pose_stay);
    t.game().glb.GLB_event.set(EventRow::train, TrainCell::scroll_speed, 8);
    t.step();
    EXPECT_EQ(t.game().count<obj_03_fox>(), 1);
    t.step(2);
    EXPECT_EQ(t.game().count<obj_03_fox>(), 0);  // gone at x -810 or less
}

}  // namespace
}  // namespace pibbleton

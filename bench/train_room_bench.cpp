// The train room driving at full speed, headless: frames of logic a second, heap allocations in
// a steady frame, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <filesystem>
#include <string>

#include "allocation_counter.hpp"
#include "app/setup.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/sprite_species.hpp"
#include "passengers/twin_passenger.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
namespace {

struct Ride {
    engine::HeadlessPlatform* platform;
    std::unique_ptr<Game> game;
    explicit Ride(bool clear_track) {
        auto p = std::make_unique<engine::HeadlessPlatform>();
        auto r = std::make_unique<engine::RecordingRenderer>();
        r->set_recording(false);
        platform = p.get();
        const auto dir = std::filesystem::temp_directory_path() / "pibbleton-bench";
        std::filesystem::create_directories(dir);
        game = make_game({std::move(p), std::move(r)}, GameConfig{dir.string(), PIBBLETON_ASSETS_DIR});
        game->calls().set_enabled(false);  // as in play: nothing keeps the frame's calls
        game->start();
        game->room_goto("room_train");
        game->step();
        // Coupled and driving at the top speed on an open track: no route schedule to place
        // stops that would hold the train (the ten-lap ride below has them).
        if (clear_track)
            for (const char* name : {"03_mngr_objects", "03_depot_1", "03_platform"})
                while (engine::Instance* i = game->first_named(name)) game->destroy(i);
        Table& ev = game->glb.GLB_event;
        ev.set(EventRow::train, TrainCell::train_coupled, 1);
        ev.set(EventRow::train, TrainCell::scroll_anchor_target, anchor_cruise);
        for (int i = 0; i < 600; ++i) drive();
    }
    // One frame, with the right arrow pressed now and then to hold the top speed.
    void drive() {
        if (game->frame() % 20 == 0) {
            engine::ScriptEvent e;
            e.frame = game->frame() + 1;
            e.kind = engine::ScriptEvent::Kind::key;
            e.key = engine::Key::right;
            platform->push(e);
        }
        game->step();
    }
};

// What a ten-lap ride counts: its frames, the heap allocations of all of them and of the steady
// ones (a frame that makes or frees no instance), and the process's peak memory.
class LapCounts {
public:
    explicit LapCounts(Game& game) : game_(game), before_(bench::allocations()) {}

    // Runs one frame through `step` and counts it.
    template <class Step>
    void frame(Step&& step) {
        const long a = bench::allocations();
        const int instances = game_.instance_count();
        step();
        if (game_.instance_count() == instances) {
            steady_allocations_ += bench::allocations() - a;
            ++steady_frames_;
        }
        ++frames_;
    }
    long frames() const { return frames_; }

    void report(benchmark::State& state) const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double frames = static_cast<double>(frames_);
        state.counters["frames"] = frames;
        state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["allocs_per_frame"] = frames_ ? static_cast<double>(bench::allocations() - before_) / frames : 0;
        state.counters["allocs_per_steady_frame"] =
            steady_frames_ ? static_cast<double>(steady_allocations_) / static_cast<double>(steady_frames_) : 0;
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }

private:
    Game& game_;
    long before_;
    long frames_ = 0, steady_frames_ = 0, steady_allocations_ = 0;
};

void BM_TrainRoomFullSpeed(benchmark::State& state) {
    Ride ride(true);
    long frames = 0;
    const long before = bench::allocations();
    for (auto _ : state) {
        ride.drive();
        ++frames;
    }
    const long allocations = bench::allocations() - before;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["scroll_speed"] = ride.game->glb.GLB_event(EventRow::train, TrainCell::scroll_speed);
}
BENCHMARK(BM_TrainRoomFullSpeed)->Unit(benchmark::kMicrosecond);

// Ten laps of the route at the top speed's scroll: every stop, station and animal the schedule
// places comes and goes. The world is driven at a steady scroll (the stops would otherwise hold
// the train for the child's taps), the train's speed held where the sound director hears its
// loops, clicks and clack. With argument 0 the room runs without its sound director, to show
// what the director costs.
void BM_TenLapRide(benchmark::State& state) {
    for (auto _ : state) {
        Ride ride(false);
        Game& g = *ride.game;
        g.destroy(g.first<obj_03_mngr_train>());
        if (state.range(0) == 0)
            while (engine::Instance* i = g.first_named("03_sounds")) g.destroy(i);
        Table& ev = g.glb.GLB_event;
        long laps = 0;
        double last = 0;
        LapCounts counts(g);
        while (laps < 10) {
            ev.set(EventRow::train, TrainCell::scroll_speed, 14.9);
            ev.set(EventRow::train, TrainCell::train_velocity, 7);
            ev.add(EventRow::train, TrainCell::metr_way, 0.149);
            counts.frame([&] { g.step(); });
            const double m = ev(EventRow::train, TrainCell::metr_way);
            if (m < last) ++laps;
            last = m;
        }
        counts.report(state);
    }
}
BENCHMARK(BM_TenLapRide)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten laps driven as a child drives: the right arrow now and then, the train stopping at every
// station and light; at each small station the child presses on every sprite animal that waits
// there, in the middle of its press box, and it boards or does its trick; riders leave by
// themselves at the big stations, which hold the train till then. The laps' animal slots bring
// each of the eleven sprite species to some station; the ride counts those it has seen and names
// in its label any that never came.
// The obstacles (the apple heap, the hay cart) are taken off the track as they come: clearing
// them is not what this measures, and this child does not know how.
void BM_TenLapsWithRiders(benchmark::State& state) {
    for (auto _ : state) {
        Ride ride(false);
        Game& g = *ride.game;
        Table& ev = g.glb.GLB_event;
        long laps = 0, riding_frames = 0, boardings = 0, light_taps = 0;
        std::array<bool, kSpriteSpecies.size()> seen{};
        double last = ev(EventRow::train, TrainCell::metr_way);
        LapCounts counts(g);
        bool released = true;
        auto push = [&](engine::ScriptEvent::Kind kind, double x, double y) {
            engine::ScriptEvent e;
            e.frame = g.frame() + 1;
            e.kind = kind;
            e.a = x;
            e.b = y;
            ride.platform->push(e);
        };
        while (laps < 10 && counts.frames() < 600000) {
            for (const char* name : {"03_heap_apple", "03_apple", "03_cart", "03_cart_collisionMask", "03_hay", "03_hay_line"})
                while (engine::Instance* i = g.first_named(name)) g.destroy(i);
            // The child: one press every ten frames while the train stands at a small station, on
            // a waiting animal; the red light is tapped to green.
            if (!released) {
                push(engine::ScriptEvent::Kind::release, 0, 0);
                released = true;
            } else if (counts.frames() % 10 == 0) {
                bool pressed = false;
                auto on = [&](SpritePassenger& p) {
                    if (pressed || !(p.pose == pose_stay || p.pose == pose_walk) || p.y < 545) return;
                    const SpeciesLife& l = p.species().life;
                    push(engine::ScriptEvent::Kind::press, p.x, p.y + (l.box_top + l.box_bottom) / 2);
                    pressed = true;
                };
                if (ev(EventRow::station, StationCell::train_at_station) == 1)
                    for (std::size_t s = 0; s < kSpriteSpecies.size() && !pressed; ++s) {
                        const engine::ObjectType type = species_type(static_cast<SpeciesId>(s));
                        for (int k = 0; k < g.count(type) && !pressed; ++k)
                            if (auto* p = dynamic_cast<SpritePassenger*>(g.nth(type, k))) on(*p);
                    }
                if (!pressed && g.count("03_traffic_light") == 1 &&
                    ev(EventRow::traffic_light, TrafficLightCell::traffic_light_state) < light_go) {
                    const double lx = ev(EventRow::traffic_light, TrafficLightCell::traffic_light_x);
                    push(engine::ScriptEvent::Kind::press, lx + 1, 300);
                    pressed = true;
                    ++light_taps;
                }
                released = !pressed;
            }
            const double seats = ev(EventRow::wagon_1, WagonCell::wagon_seats) + ev(EventRow::wagon_2, WagonCell::wagon_seats);
            counts.frame([&] { ride.drive(); });
            const double seats_after = ev(EventRow::wagon_1, WagonCell::wagon_seats) + ev(EventRow::wagon_2, WagonCell::wagon_seats);
            boardings += seats_after > seats;
            riding_frames += seats_after > 2 * seats_free;
            const double m = ev(EventRow::train, TrainCell::metr_way);
            if (m < last - 1000) ++laps;
            last = m;
            for (std::size_t s = 0; s < kSpriteSpecies.size(); ++s)
                seen[s] = seen[s] || g.count(species_type(static_cast<SpeciesId>(s))) > 0;
        }
        counts.report(state);
        std::string missing;
        int species_seen = 0;
        for (std::size_t s = 0; s < kSpriteSpecies.size(); ++s) {
            species_seen += seen[s];
            if (!seen[s]) missing += std::string(missing.empty() ? "never came: " : " ") + std::string(kSpecies[s].name);
        }
        state.SetLabel(missing);
        state.counters["sprite_species_seen"] = species_seen;
        state.counters["laps"] = static_cast<double>(laps);
        state.counters["boardings"] = static_cast<double>(boardings);
        state.counters["riding_share"] =
            counts.frames() ? static_cast<double>(riding_frames) / static_cast<double>(counts.frames()) : 0;
    }
}
BENCHMARK(BM_TenLapsWithRiders)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ten laps with the whole countryside: as the ten-lap ride, with a rider in the rear wagon all the
// way (so the roadside mushrooms and balloons come wherever no station is near), the first lap's
// hay cart and apple heap scrolling by, grass, trees with their animals, birds and the big
// stations' balloons.
void BM_TenLapCountryside(benchmark::State& state) {
    for (auto _ : state) {
        Ride ride(false);
        Game& g = *ride.game;
        g.destroy(g.first<obj_03_mngr_train>());
        Table& ev = g.glb.GLB_event;
        long laps = 0, most_instances = 0;
        double last = 0;
        LapCounts counts(g);
        while (laps < 10) {
            ev.set(EventRow::train, TrainCell::scroll_speed, 14.9);
            ev.add(EventRow::train, TrainCell::metr_way, 0.149);
            ev.set(EventRow::wagon_2, WagonCell::wagon_seats, left_seat_taken);
            counts.frame([&] { g.step(); });
            most_instances = std::max<long>(most_instances, g.instance_count());
            const double m = ev(EventRow::train, TrainCell::metr_way);
            if (m < last) ++laps;
            last = m;
        }
        counts.report(state);
        state.counters["most_instances"] = static_cast<double>(most_instances);
    }
}
BENCHMARK(BM_TenLapCountryside)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pibbleton

BENCHMARK_MAIN();

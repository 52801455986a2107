// The train room driving at full speed, headless: frames of logic a second, heap allocations in
// a steady frame, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "allocation_counter.hpp"
#include "app/setup.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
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
        long frames = 0, laps = 0;
        double last = 0;
        const long before = bench::allocations();
        long steady_allocations = 0, steady_frames = 0;
        while (laps < 10) {
            ev.set(EventRow::train, TrainCell::scroll_speed, 14.9);
            ev.set(EventRow::train, TrainCell::train_velocity, 7);
            ev.add(EventRow::train, TrainCell::metr_way, 0.149);
            const long a = bench::allocations();
            const int instances = g.instance_count();
            g.step();
            // A frame that makes or frees nothing is a steady one.
            if (g.instance_count() == instances) {
                steady_allocations += bench::allocations() - a;
                ++steady_frames;
            }
            const double m = ev(EventRow::train, TrainCell::metr_way);
            if (m < last) ++laps;
            last = m;
            ++frames;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations() - before) / frames;
        state.counters["allocs_per_steady_frame"] =
            steady_frames ? static_cast<double>(steady_allocations) / steady_frames : 0;
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_TenLapRide)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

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
        long frames = 0, laps = 0, most_instances = 0;
        double last = 0;
        const long before = bench::allocations();
        long steady_allocations = 0, steady_frames = 0;
        while (laps < 10) {
            ev.set(EventRow::train, TrainCell::scroll_speed, 14.9);
            ev.add(EventRow::train, TrainCell::metr_way, 0.149);
            ev.set(EventRow::wagon_2, WagonCell::wagon_seats, left_seat_taken);
            const long a = bench::allocations();
            const int instances = g.instance_count();
            g.step();
            if (g.instance_count() == instances) {
                steady_allocations += bench::allocations() - a;
                ++steady_frames;
            }
            most_instances = std::max<long>(most_instances, g.instance_count());
            const double m = ev(EventRow::train, TrainCell::metr_way);
            if (m < last) ++laps;
            last = m;
            ++frames;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations() - before) / frames;
        state.counters["allocs_per_steady_frame"] =
            steady_frames ? static_cast<double>(steady_allocations) / steady_frames : 0;
        state.counters["most_instances"] = static_cast<double>(most_instances);
        state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_TenLapCountryside)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pibbleton

BENCHMARK_MAIN();

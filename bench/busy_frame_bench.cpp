// The busiest frame the train room's route brings: a big station on screen with a bear and its
// bees, four more animals, steam from the dome and at the wheels, and a confetti burst; and the
// busiest frame of a mini-game (BM_BusiestGameFrame, below). Each
// frame is timed on its own; the median, the 99th percentile and the worst frame are reported
// in microseconds, by the wall clock and by the thread's own CPU time (a frame the processor
// was taken away from in the middle is long only by the wall clock), for 30, 60 and 120 bees and 250, 500 and 1000 pieces of confetti, so that
// the cost of a bee and of a particle can be read off. The scene is built by object name only,
// so that the same file measures an older engine side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/setup.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "shared/event_table.hpp"

#if __has_include("allocation_counter.hpp")
#include "allocation_counter.hpp"
#define BUSY_FRAME_COUNTS_ALLOCATIONS 1
#endif

namespace pibbleton {
namespace {

double thread_us() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The train room with the game's logic alone (nothing recorded of its drawing or calls) and no
// route schedule: a scene built in it stays as it is built.
std::unique_ptr<Game> train_room_without_route() {
    auto r = std::make_unique<engine::RecordingRenderer>();
    r->set_recording(false);
    const auto dir = std::filesystem::temp_directory_path() / "pibbleton-bench";
    std::filesystem::create_directories(dir);
    auto game = make_game({std::make_unique<engine::HeadlessPlatform>(), std::move(r)},
                          GameConfig{dir.string(), PIBBLETON_ASSETS_DIR});
    game->calls().set_enabled(false);
    game->start();
    game->room_goto("room_train");
    game->step();
    for (const char* name : {"03_mngr_objects", "03_depot_1", "03_platform"})
        while (engine::Instance* i = game->first_named(name)) game->destroy(i);
    return game;
}

constexpr int kConfettiRound = 60;  // frames between bursts; confetti lives 60 to 250 frames

struct BusyStation {
    std::unique_ptr<Game> game;
    int confetti = 0;
    long frames = 0;
    bool made = false;  // the upkeep made something before this frame

    BusyStation(int bees, int particles) : confetti(particles) {
        game = train_room_without_route();
        Game& g = *game;
        Table& ev = g.glb.GLB_event;
        // The train stands at the big station.
        ev.set(EventRow::big_station, BigStationCell::big_station_style, 2);
        ev.set(EventRow::big_station, BigStationCell::big_station_x, 200);
        ev.set(EventRow::big_station, BigStationCell::big_station_stop_pending, 0);
        g.create("03_bigstation1_bg", 200, 630);
        g.create("03_bigstation1_gr", 1150, 720);
        // A waiting animal lives only at the small station it came to, so one stands beside the
        // big one, under the bear and the four others.
        g.create("03_station", 250, 0);
        engine::Instance* bear = g.create("03_bear", 700, 555);
        double ax = 300;
        for (const char* animal : {"03_fox", "03_dog", "03_cat", "03_pig"}) {
            g.create(animal, ax, 555);
            ax += 150;
        }
        auto& rng = g.random();
        for (int b = 0; b < bees; ++b)
            g.create("03_bee", bear->x + rng.irandom_range(-300, 300), bear->y - rng.irandom_range(100, 300));
        for (int i = 0; i < 120; ++i) {
            upkeep();
            game->step();
        }
    }

    // Before a frame: the steam is made again when it has ended, the confetti burst every round.
    void upkeep() {
        Game& g = *game;
        made = false;
        if (g.count("03_steam") == 0) made = g.create("03_steam", 0, 0) != nullptr;
        if (g.count("03_smoke_wls") == 0) made = g.create("03_smoke_wls", 0, 0) != nullptr || made;
        if (frames % kConfettiRound == 0) {
            auto* events = static_cast<obj_03_mngr_event*>(g.first_named("03_mngr_event"));
            auto& p = g.particles();
            p.clear(static_cast<int>(events->part_sys_racket));
            p.burst(static_cast<int>(events->part_sysEm_conf), static_cast<int>(events->part_type_racket_conf),
                    confetti);
            made = true;
        }
        ++frames;
    }
};

// The busiest frame of a mini-game: the crocodile's racket game in play at a small station, the
// ball kept in the air by a racket that the scene's upkeep puts under it (as a finger would),
// three stars resting in their slots, 200 or 1000 pieces of confetti burst every round, the
// crocodile and five more animals waiting on the platform.
struct BusyGame {
    std::unique_ptr<Game> game;
    int confetti = 0;
    long frames = 0, games = 0;  // games: started since the scene was built
    bool made = false;

    explicit BusyGame(int particles) : confetti(particles) {
        game = train_room_without_route();
        Game& g = *game;
        g.create("03_station", 250, 0);
        g.glb.GLB_event.set(EventRow::station, StationCell::station_x, 250);
        double ax = 350;
        for (const char* animal : {"03_crocodile", "03_boar", "03_fox", "03_dog", "03_cat", "03_pig"}) {
            g.create(animal, ax, 555);
            ax += 110;
        }
        for (int i = 0; i < 120; ++i) {
            upkeep();
            game->step();
        }
        games = 0;
    }

    // A game in play: the row set as the crocodile sets it, the racket and three stars, which
    // fly to their slots; the ball comes once the racket has unfolded.
    void start_game() {
        Game& g = *game;
        Table& ev = g.glb.GLB_event;
        ev.set(EventRow::racket_game, RacketGameCell::racket_game_status, game_running);
        ev.set(EventRow::racket_game, RacketGameCell::racket_hits, 0);
        g.create("03_racket", 640, 500);
        while (g.count("03_racket_star") > 0) g.destroy(g.first_named("03_racket_star"));
        for (int s = 0; s < 3; ++s) {
            ev.set(EventRow::racket_game, RacketGameCell::racket_star_count, s);
            g.create("03_racket_star", 640, 228);
        }
        ++games;
    }

    // Before a frame: the racket under the ball; a new ball once the racket has unfolded, a new
    // game once the racket has folded; the confetti burst every round.
    void upkeep() {
        Game& g = *game;
        made = false;
        engine::Instance* racket = g.first_named("03_racket");
        engine::Instance* ball = g.first_named("03_ball");
        if (!racket) {
            start_game();
            made = true;
        } else if (!ball && racket->image_xscale >= 1) {
            ball = g.create("03_ball", racket->x, 400);
            ball->set_direction(90);
            ball->set_speed(8);
            made = true;
        } else if (ball) {
            racket->x = ball->x + ball->hspeed();
        }
        if (frames % kConfettiRound == 0) {
            auto* events = static_cast<obj_03_mngr_event*>(g.first_named("03_mngr_event"));
            auto& p = g.particles();
            p.clear(static_cast<int>(events->part_sys_racket));
            p.emitter_region(static_cast<int>(events->part_sysEm_conf), 250 - 30, 250 + 770, 550, 560);
            p.burst(static_cast<int>(events->part_sysEm_conf), static_cast<int>(events->part_type_racket_conf),
                    confetti);
            made = true;
        }
        ++frames;
    }
};

// Reports the median, the 99th percentile and the worst of frames timed by the wall clock (us)
// and by the thread's CPU time (cpu).
void report_times(benchmark::State& state, std::vector<double>& us, std::vector<double>& cpu) {
    std::sort(us.begin(), us.end());
    std::sort(cpu.begin(), cpu.end());
    const auto at = [](const std::vector<double>& v, double q) {
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    state.counters["median_us"] = at(us, 0.5);
    state.counters["p99_us"] = at(us, 0.99);
    state.counters["worst_us"] = us.back();
    state.counters["cpu_median_us"] = at(cpu, 0.5);
    state.counters["cpu_p99_us"] = at(cpu, 0.99);
    state.counters["cpu_worst_us"] = cpu.back();
}

// Times each frame of a scene (its upkeep, before the frame, is not timed) and reports the
// median, the 99th percentile and the worst frame, and the allocations of a steady frame.
template <class Scene>
void time_frames(benchmark::State& state, Scene& s) {
    std::vector<double> us, cpu;
    us.reserve(static_cast<std::size_t>(state.max_iterations));
    cpu.reserve(static_cast<std::size_t>(state.max_iterations));
    long steady_frames = 0, steady_allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();  // the scene's upkeep is not the frame's
        s.upkeep();
        const int instances = s.game->instance_count();
#ifdef BUSY_FRAME_COUNTS_ALLOCATIONS
        const long allocations = bench::allocations();
#endif
        state.ResumeTiming();
        const double c0 = thread_us();
        const auto t0 = std::chrono::steady_clock::now();
        s.game->step();
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = thread_us();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        cpu.push_back(c1 - c0);
        // A frame that makes or frees nothing is a steady one.
        if (!s.made && s.game->instance_count() == instances) {
            ++steady_frames;
#ifdef BUSY_FRAME_COUNTS_ALLOCATIONS
            steady_allocations += bench::allocations() - allocations;
#endif
        }
    }
    report_times(state, us, cpu);
    state.counters["particles"] = static_cast<double>(s.game->particles().total_count());
    state.counters["instances"] = static_cast<double>(s.game->instance_count());
    state.counters["steady_frames"] = static_cast<double>(steady_frames);
#ifdef BUSY_FRAME_COUNTS_ALLOCATIONS
    state.counters["allocs_per_steady_frame"] =
        steady_frames ? static_cast<double>(steady_allocations) / static_cast<double>(steady_frames) : 0;
#endif
}

void BM_BusiestStationFrame(benchmark::State& state) {
    BusyStation s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    time_frames(state, s);
    state.counters["bees"] = static_cast<double>(s.game->count("03_bee"));
}
BENCHMARK(BM_BusiestStationFrame)
    ->ArgNames({"bees", "confetti"})
    ->Args({30, 250})
    ->Args({60, 250})
    ->Args({120, 250})
    ->Args({30, 500})
    ->Args({30, 1000})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_BusiestGameFrame(benchmark::State& state) {
    BusyGame s(static_cast<int>(state.range(0)));
    time_frames(state, s);
    const Table& ev = s.game->glb.GLB_event;
    state.counters["stars"] = static_cast<double>(s.game->count("03_racket_star"));
    state.counters["hits"] = ev(EventRow::racket_game, RacketGameCell::racket_hits);
    state.counters["games"] = static_cast<double>(s.games);
}
BENCHMARK(BM_BusiestGameFrame)->ArgNames({"confetti"})->Args({200})->Args({1000})->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The machine's own spread, for reading the frames' worst cases: the same fixed piece of work
// every time, about as long as the busiest frame's median, timed as a frame is (with the same
// pause before it). Whatever its worst case adds to its median, this machine adds to any frame of
// that length; the game's own frames vary far less in the work they do.
void BM_FixedWorkControl(benchmark::State& state) {
    std::vector<std::uint64_t> data(2048);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = i * 2654435761u;
    const int rounds = static_cast<int>(state.range(0));
    std::vector<double> us, cpu;
    us.reserve(static_cast<std::size_t>(state.max_iterations));
    cpu.reserve(static_cast<std::size_t>(state.max_iterations));
    std::uint64_t h = 0;
    for (auto _ : state) {
        state.PauseTiming();
        state.ResumeTiming();
        const double c0 = thread_us();
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < rounds; ++r)
            for (std::uint64_t v : data) h = h * 31 + (v ^ (h >> 7));  // one long chain: no shortcut
        benchmark::DoNotOptimize(h);
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = thread_us();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        cpu.push_back(c1 - c0);
    }
    report_times(state, us, cpu);
}
BENCHMARK(BM_FixedWorkControl)->ArgNames({"rounds"})->Args({6})->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pibbleton

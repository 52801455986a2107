// The train room driving at full speed, headless: frames of logic a second, heap allocations in
// a steady frame, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "app/setup.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "shared/event_table.hpp"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Every heap allocation of the program is counted.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace pibbleton {
namespace {

struct Ride {
    engine::HeadlessPlatform* platform;
    std::unique_ptr<Game> game;
    Ride() {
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
        // Coupled and driving at the top speed.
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
    Ride ride;
    long frames = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        ride.drive();
        ++frames;
    }
    const long allocations = g_allocations.load() - before;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["scroll_speed"] = ride.game->glb.GLB_event(EventRow::train, TrainCell::scroll_speed);
}
BENCHMARK(BM_TrainRoomFullSpeed)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pibbleton

BENCHMARK_MAIN();

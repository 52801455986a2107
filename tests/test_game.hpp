#pragma once
// A headless game for tests: recording backends, a fixed seed, a private data folder, and
// scripted input pushed frame by frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "app/setup.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/script.hpp"
#include "engine/headless/recording_renderer.hpp"

namespace pibbleton::testing {

// A fresh folder under the system's temporary folder, removed again at the end.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("pibbleton-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

struct TestGameOptions {
    engine::Size window{1280, 720};
    bool standard_rooms = true;  // the game's own rooms; false leaves the rooms to the test
    std::uint64_t seed = 7;
    std::string assets_dir = PIBBLETON_ASSETS_DIR;
    // Makes the audio backend, called once as the game is made; none: the recording backend.
    std::function<std::unique_ptr<engine::AudioBackend>()> audio_backend{};
};

// Whether the instance that had this id still lives. The engine frees a destroyed instance at
// the end of its frame, so a test that may outlive an instance asks by its id, never through
// the pointer it kept.
inline bool lives(const engine::Engine& e, engine::InstanceId id) {
    const engine::Instance* i = e.find(id);
    return i != nullptr && i->alive();
}

class TestGame {
public:
    explicit TestGame(TestGameOptions o = {}) {
        auto platform = std::make_unique<engine::HeadlessPlatform>(o.window);
        auto renderer = std::make_unique<engine::RecordingRenderer>();
        platform_ = platform.get();
        renderer_ = renderer.get();
        engine::Engine::Backends backends{std::move(platform), std::move(renderer)};
        if (o.audio_backend) backends.audio_backend = o.audio_backend();
        game_ = std::make_unique<Game>(std::move(backends), dir_.str());
        game_->assets().load(o.assets_dir);
        game_->random().seed_with(o.seed);
        game_->random().set_fixed(true);
        register_objects(*game_);
        if (o.standard_rooms) add_rooms(*game_);
    }

    Game& game() { return *game_; }
    engine::HeadlessPlatform& platform() { return *platform_; }
    engine::RecordingRenderer& renderer() { return *renderer_; }
    const TempDir& dir() const { return dir_; }

    void start() { game_->start(); }
    // The input of a script file for the frames to come, as --script plays it; false with the
    // reason when the file cannot be read.
    bool play_script(const std::string& file, std::string& error) {
        engine::Script script;
        if (!engine::load_script(file, script, error)) return false;
        platform_->set_script(script);
        return true;
    }

    // An empty track: the route schedule and everything it has placed so far (the start depot
    // and its platform at a visit's start) go, so that a test places its own stops.
    void without_route() {
        for (const char* name : {"03_mngr_objects", "03_depot_1", "03_platform", "03_traffic_light",
                                 "03_station", "03_station_collision", "03_bigstation1_bg",
                                 "03_bigstation1_gr"})
            while (engine::Instance* i = game_->first_named(name)) game_->destroy(i);
    }
    // The train room without its sound director: requests stay in the sound table until the
    // test reads and answers them itself, so a requester can be tested alone.
    void without_sound_director() {
        while (engine::Instance* i = game_->first_named("03_sounds")) game_->destroy(i);
    }
    // Runs n frames; false if the game ended on the way.
    bool step(int n = 1) {
        for (int i = 0; i < n; ++i)
            if (!game_->step()) return false;
        return true;
    }
    long frame() const { return game_->frame(); }

    // Sounds of an asset started in the frame that has just run.
    std::size_t plays(int asset) {
        const std::string field = "\"asset\":" + std::to_string(asset) + ",";
        std::size_t n = 0;
        for (const auto& e : game_->calls().entries())
            if (e.find("\"service\":\"audio\",\"op\":\"play\"") != std::string::npos &&
                e.find(field) != std::string::npos)
                ++n;
        return n;
    }

    // Input for the next frame to run.
    void press(double x, double y) { push(engine::ScriptEvent::Kind::press, x, y); }
    void move(double x, double y) { push(engine::ScriptEvent::Kind::move, x, y); }
    void release() { push(engine::ScriptEvent::Kind::release); }
    void os_pause() { push(engine::ScriptEvent::Kind::pause); }
    void key(engine::Key k) {
        engine::ScriptEvent e;
        e.frame = frame() + 1;
        e.kind = engine::ScriptEvent::Kind::key;
        e.key = k;
        platform_->push(e);
    }
    void push(engine::ScriptEvent::Kind kind, double a = 0, double b = 0) {
        engine::ScriptEvent e;
        e.frame = frame() + 1;
        e.kind = kind;
        e.a = a;
        e.b = b;
        platform_->push(e);
    }

private:
    TempDir dir_;
    engine::HeadlessPlatform* platform_ = nullptr;
    engine::RecordingRenderer* renderer_ = nullptr;
    std::unique_ptr<Game> game_;
};

}  // namespace pibbleton::testing

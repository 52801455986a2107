// A whole lap (tests/fixtures/train/lap.script) with every species waiting on the route: the
// station animals' slot 1 puts each of the fifteen species at one of the twelve stations. The
// same lap runs twice, once through OpenAL Soft's loopback device, which mixes into memory, and
// once with the recording backend; the animals' sounds (and only they) are given a file, a
// square wave of each sound's length. Frame by frame, what the loopback mix holds must be what
// the recording says sounds: heard while a voice of an animal sounds at a gain that can be
// heard, silent while none does; and both runs make the same decisions. A child presses on the
// waiting animals at every small station, so that their tricks sound too.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio_files.hpp"
#include "engine/headless/script.hpp"
#include "engine/openal/openal_audio.hpp"
#include "engine/numbers.hpp"
#include "passengers/passenger.hpp"
#include "ride/obj_03_mngr_objects.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

constexpr int kRate = 22050;
constexpr int kFrameSamples = kRate / 60;
constexpr int kAmplitude = 8000;
// The lap's last input is at frame 30970. The sanitizer build runs many times slower per frame:
// there the lap is cut at frame 16000, after the first half of its stations.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kFrames = 16000;
constexpr std::size_t kLeastSounds = 5;  // the steps, the carrots, a trumpet and a wash
#else
constexpr long kFrames = 31000;
constexpr std::size_t kLeastSounds = 10;
#endif

// The sounds of the eleven station species, their props, the bees and the pig's apple.
const char* const kSpriteSpecies[] = {"03_parrot", "03_rabbit", "03_hedgehog", "03_elephant",
                                      "03_fox",    "03_monkey", "03_dog",      "03_cat",
                                      "03_bear",   "03_pig",    "03_owl"};

bool animal_sound(int asset) {
    return (asset >= 42 && asset <= 71) || asset == 83 || asset == 84 || asset == 90 || asset == 91;
}

// The game's assets with a square wave of its own length for every animal sound.
void assets_with_animal_sounds(const std::filesystem::path& to) {
    std::filesystem::copy(PIBBLETON_ASSETS_DIR, to, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(to / "sounds");
    std::ifstream in(to / "sounds.txt");
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.size() >= 5 && w[0][0] != '#' && animal_sound(std::stoi(w[0]))) {
            const int samples = std::stoi(w[2]) * kRate / 1000;
            const std::string file = "animal_" + w[0] + ".wav";
            engine::audio_test::write_file(
                to / "sounds" / file,
                engine::audio_test::wav_bytes(kRate, 1, 16,
                                              engine::audio_test::square(samples, 25, kAmplitude)));
            w.resize(5);
            line = w[0] + " " + w[1] + " " + w[2] + " " + w[3] + " " + w[4] + " " + file;
        }
        out << line << "\n";
    }
    in.close();
    std::ofstream(to / "sounds.txt") << out.str();
}

double field(const std::string& e, const std::string& key) {
    const std::string k = "\"" + key + "\":";
    const auto at = e.find(k);
    return at == std::string::npos ? std::nan("") : std::strtod(e.c_str() + at + k.size(), nullptr);
}
bool is_op(const std::string& e, const char* op) {
    return e.find(std::string("\"service\":\"audio\",\"op\":\"") + op + "\"") != std::string::npos;
}

// The animals' voices as the recording backend was told of them.
struct Ear {
    struct Voice {
        double asset, gain;
        bool paused = false;
    };
    std::map<double, Voice> voices;
    bool changed = false;  // a voice of an animal started, stopped or went quiet in this frame
    std::set<int> assets_heard;

    void hear(Game& g) {
        changed = false;
        for (const std::string& e : g.calls().entries()) {
            if (is_op(e, "play")) {
                const double asset = field(e, "asset");
                if (!animal_sound(static_cast<int>(asset))) continue;
                voices[field(e, "id")] = {asset, field(e, "gain")};
                assets_heard.insert(static_cast<int>(asset));
                changed = true;
                continue;
            }
            const auto v = voices.find(field(e, "id"));
            if (v == voices.end()) continue;
            if (is_op(e, "gain")) {
                // OpenAL eases a gain over a few samples: a step between heard and silent is a
                // change of the frame.
                const double was = v->second.gain, now = field(e, "gain");
                changed = changed || (was < 0.01) != (now < 0.01) || (was < 1e-6) != (now < 1e-6);
                v->second.gain = now;
            }
            if (is_op(e, "pause")) v->second.paused = true;
            if (is_op(e, "resume")) v->second.paused = false;
            if (is_op(e, "stop")) {
                voices.erase(v);
                changed = true;
            }
        }
    }
    double loudest() const {
        double l = 0;
        for (const auto& [id, v] : voices)
            if (!v.paused) l = std::max(l, v.gain);
        return l;
    }
};

// What the game decided of the animals' sounds in a frame, whatever the backend: which of their
// assets sound and at what gain and pitch, and the gains the block keeps for the wing beats
// and the dance tune.
std::string decisions(Game& g) {
    std::ostringstream s;
    engine::Audio& a = g.audio();
    for (int asset = 42; asset <= 91; ++asset) {
        if (!animal_sound(asset) || !a.is_asset_playing(asset)) continue;
        s << asset << ":" << a.asset_gain(asset) << "/" << a.asset_pitch(asset) << " ";
    }
    s << g.glb.GLB_sounds.get(34, 1) << " " << g.glb.GLB_sounds.get(47, 1);
    return s.str();
}

struct Lap {
    engine::OpenAlAudio* openal = nullptr;  // made while t is, so declared before it
    testing::TestGame t;
    bool slot_set = false;

    testing::TestGameOptions options(const std::filesystem::path& assets, bool through_openal) {
        testing::TestGameOptions o{.seed = 1, .assets_dir = assets.string()};
        if (through_openal)
            o.audio_backend = [this] {
                auto b = engine::OpenAlAudio::open_loopback(kRate);
                openal = b.get();
                return std::unique_ptr<engine::AudioBackend>(std::move(b));
            };
        return o;
    }
    Lap(const std::filesystem::path& assets, bool through_openal) : t(options(assets, through_openal)) {
        engine::Script script;
        std::string error;
        EXPECT_TRUE(engine::load_script(PIBBLETON_FIXTURES_DIR "/train/lap.script", script, error)) << error;
        t.platform().set_script(script);
        t.start();
    }
    // The child: while the train stands at a small station, a press every 15 frames on one of
    // the animals waiting on the screen in turn, on its body and on its head by turns. A press
    // that would board it is let go (no one rides, so the lap's script keeps its timing), so
    // the presses start the animals' tricks.
    bool step() {
        Game& g = t.game();
        bool pressed = false;
        const bool standing = g.room_name() == "room_train" &&
                              engine::feq(g.glb.GLB_event(EventRow::station, StationCell::train_at_station), 1);
        if (standing && t.frame() >= next_press) {
            std::vector<const engine::Instance*> waiting;
            for (const char* name : kSpriteSpecies)
                if (const engine::Instance* a = g.first_named(name); a && a->x > 60 && a->x < 1220 && a->y > 500)
                    waiting.push_back(a);
            if (!waiting.empty()) {
                const engine::Instance* a = waiting[static_cast<std::size_t>(presses) % waiting.size()];
                t.press(a->x, a->y - (presses % 2 ? 100 : 20));
                pressed = true;
                ++presses;
                next_press = t.frame() + 15;
            }
        }
        if (!t.step()) return false;
        if (pressed) {
            t.release();
            if (TapArbiter* arb = tap_arbiter(g); arb && engine::feq(arb->touch_event, touch_board)) arb->free();
        }
        // Every species comes once on the lap: the route's first slot, set as the room starts.
        if (auto* m = g.first<obj_03_mngr_objects>(); m && !slot_set) {
            m->animals_slot = 1;
            slot_set = true;
        }
        return true;
    }
    long next_press = 0;
    int presses = 0;
};

TEST(StationAnimalsOpenAl, AWholeLapWithEverySpeciesSoundsThroughOpenAlAsTheRecordingSays) {
    testing::TempDir dir;
    const std::filesystem::path assets = dir.path() / "assets";
    assets_with_animal_sounds(assets);
    Lap heard(assets, true);
    ASSERT_NE(heard.openal, nullptr) << "OpenAL Soft's loopback device (ALC_SOFT_loopback)";
    ASSERT_EQ(heard.t.game().audio().backend_name(), "openal");
    Lap recorded(assets, false);
    ASSERT_EQ(recorded.t.game().audio().backend_name(), "recording");

    std::vector<float> mix(2 * kFrameSamples);
    auto level = [&] {
        heard.openal->render(mix.data(), kFrameSamples);
        double sum = 0;
        for (float s : mix) sum += std::fabs(s);
        return sum / static_cast<double>(mix.size());
    };
    Ear ear;
    bool was_changed = false;
    long compared = 0, loud_frames = 0, silent_frames = 0, differing = 0;
    std::set<std::string> species_seen;
    for (long f = 1; f <= kFrames; ++f) {
        ASSERT_TRUE(heard.step());
        ASSERT_TRUE(recorded.step());
        const double l = level();
        ear.hear(recorded.t.game());
        if (decisions(heard.t.game()) != decisions(recorded.t.game()) && differing++ < 5)
            ADD_FAILURE() << "frame " << f << ": " << decisions(heard.t.game()) << " | "
                          << decisions(recorded.t.game());
        for (const char* name : kSpriteSpecies)
            if (recorded.t.game().first_named(name)) species_seen.insert(name);
        // A start or an end may fall either side of the frame's mix by a few samples.
        const bool settled = !ear.changed && !was_changed;
        was_changed = ear.changed;
        if (!settled) continue;
        const double loudest = ear.loudest();
        if (loudest >= 0.01) {
            ++compared;
            ++loud_frames;
            EXPECT_GT(l, 0.0001) << "frame " << f << ": an animal sounds at " << loudest;
        } else if (loudest < 1e-6) {
            ++compared;
            ++silent_frames;
            EXPECT_LT(l, 1e-6) << "frame " << f << ": no animal sounds";
        }
    }
    EXPECT_EQ(differing, 0);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(species_seen.size(), 11u);
#endif
    EXPECT_GT(loud_frames, 100);
    EXPECT_GT(silent_frames, 1000);
    EXPECT_GT(compared, kFrames / 2);
    std::ostringstream which;
    for (int a : ear.assets_heard) which << a << " ";
    EXPECT_GE(ear.assets_heard.size(), kLeastSounds) << "heard: " << which.str();
}

}  // namespace
}  // namespace pibbleton

// The recorded ride (tests/fixtures/train/ride.script) through OpenAL Soft for real: its
// loopback device mixes into memory when asked, so the test runs with no sound card (as CI
// does) and hears what the director's frames play. A few of the room's sounds are given a file
// (a square wave): the country ambience, the two running loops, the rail click and the music.
// The room is silent until the train runs and the music starts, and silent again once the
// ride has left it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "engine/audio_files.hpp"
#include "engine/headless/script.hpp"
#include "engine/openal/openal_audio.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

constexpr int kRate = 22050;
constexpr int kFrameSamples = kRate / 60;

// The game's assets with a file for a few of the train room's sounds.
void assets_with_sounds(const std::filesystem::path& to, const std::set<int>& heard) {
    std::filesystem::copy(PIBBLETON_ASSETS_DIR, to, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(to / "sounds");
    engine::audio_test::write_file(
        to / "sounds" / "square.wav",
        engine::audio_test::wav_bytes(kRate, 1, 16, engine::audio_test::square(kRate, 25, 8000)));
    std::ifstream in(to / "sounds.txt");
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.size() >= 5 && w[0][0] != '#' && heard.count(std::stoi(w[0]))) {
            w.resize(5);
            line = w[0] + " " + w[1] + " " + w[2] + " " + w[3] + " " + w[4] + " square.wav";
        }
        out << line << "\n";
    }
    in.close();
    std::ofstream(to / "sounds.txt") << out.str();
}

TEST(SoundDirectorOpenAl, TheRecordedRidePlaysThroughOpenAlSoftsLoopbackDevice) {
    testing::TempDir assets;
    const std::filesystem::path dir = assets.path() / "assets";
    assets_with_sounds(dir, {4, 33, 34, 36, 172, 173});
    engine::OpenAlAudio* openal = nullptr;
    testing::TestGame t({.seed = 1, .assets_dir = dir.string(), .audio_backend = [&] {
                             auto b = engine::OpenAlAudio::open_loopback(kRate);
                             openal = b.get();
                             return std::unique_ptr<engine::AudioBackend>(std::move(b));
                         }});
    engine::Script script;
    std::string error;
    ASSERT_TRUE(engine::load_script(PIBBLETON_FIXTURES_DIR "/train/ride.script", script, error))
        << error;
    t.platform().set_script(script);
    t.start();
    ASSERT_NE(openal, nullptr) << "OpenAL Soft's loopback device (ALC_SOFT_loopback)";
    ASSERT_EQ(t.game().audio().backend_name(), "openal");

    std::vector<float> mix(2 * kFrameSamples);
    auto level = [&] {
        openal->render(mix.data(), kFrameSamples);
        double sum = 0;
        for (float s : mix) sum += std::fabs(s);
        return sum / static_cast<double>(mix.size());
    };
    long first_in = 0, music_on = 0, heard_frames = 0, music_frames = 0, left_at = 0;
    double loudest = 0;
    bool silent_at_first = false, silent_after = true;
    for (long f = 1; f <= 1100; ++f) {
        ASSERT_TRUE(t.step());
        Game& g = t.game();
        const double l = level();
        loudest = std::max(loudest, l);
        const bool in = g.room_name() == "room_train";
        if (in && !first_in) {
            first_in = f;
            silent_at_first = l == 0;  // the room's sounds are still loading
        }
        if (in) {
            heard_frames += l > 0.001;
            const bool music =
                g.glb.GLB_sounds(SoundRow::snd_music, SndMusicCell::snd_state) == 1 &&
                g.audio().is_asset_playing(172);
            if (music && !music_on) music_on = f;
            if (music) {
                ++music_frames;
                EXPECT_GT(l, 0.001) << "the music is heard, frame " << f;
            }
        } else if (first_in && !left_at) {
            left_at = f;
        } else if (left_at && f > left_at + 2) {
            silent_after = silent_after && l == 0;
        }
    }
    EXPECT_GT(first_in, 0);
    EXPECT_TRUE(silent_at_first);
    EXPECT_GT(music_on, first_in);
    EXPECT_GT(music_frames, 60);
    EXPECT_GT(heard_frames, music_frames);  // the running loops before the music
    EXPECT_GT(left_at, music_on);
    EXPECT_TRUE(silent_after) << "leaving the room stops every sound";
    EXPECT_LT(loudest, 1.0);
}

}  // namespace
}  // namespace pibbleton

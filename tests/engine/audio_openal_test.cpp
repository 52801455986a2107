// OpenAL Soft for real, with no sound card: its loopback device mixes into memory when asked,
// so the test hears what the backend plays. A played square is heard, at the gain and from
// the side the audio service decided; stopping, pausing and a gain of 0 are silence. With no
// device the game falls back to the silent backend.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "audio_rig.hpp"
#include "engine/openal/openal_audio.hpp"

namespace engine {
namespace {

using audio_test::fresh_dir;
using audio_test::square;
using audio_test::table_of;
using audio_test::wav_bytes;
using audio_test::write_file;

constexpr int kRate = 22050;

// How loud each side of the next stretch of mixed sound is: the mean of its samples' size.
struct Level {
    double left = 0, right = 0;
    bool silent() const { return left == 0 && right == 0; }
};

class AudioOpenAl : public testing::Test {
protected:
    void SetUp() override {
        const auto dir = fresh_dir("openal");
        write_file(dir / "square.wav", wav_bytes(kRate, 1, 16, square(kRate, 25, 8000)));
        // Half a second of the square, then half a second of nothing.
        std::vector<int> half = square(kRate, 25, 8000);
        std::fill(half.begin() + kRate / 2, half.end(), 0);
        write_file(dir / "half.wav", wav_bytes(kRate, 1, 16, half));
        std::filesystem::copy_file(
            std::filesystem::path(PIBBLETON_FIXTURES_DIR) / "audio" / "tone.ogg", dir / "tone.ogg");
        auto backend = OpenAlAudio::open_loopback(kRate);
        ASSERT_NE(backend, nullptr) << "OpenAL Soft's loopback device (ALC_SOFT_loopback)";
        openal_ = backend.get();
        audio_ = std::make_unique<Audio>(std::move(backend),
                                         table_of("1 snd_square 1000 1 0 square.wav\n"
                                                  "2 snd_tone 250 0 0 tone.ogg\n"
                                                  "3 snd_quiet 500 0 0 -\n"
                                                  "4 snd_half 1000 0 0 half.wav\n",
                                                  dir.string()),
                                         log_);
    }

    // Runs a frame of the game and mixes the next 1024 frames of sound (a little more than
    // the game's frame, so that a change of gain has settled in the second one).
    Level frame() {
        audio_->tick();
        std::vector<float> mix(2 * 1024);
        openal_->render(mix.data(), 1024);
        Level l;
        for (std::size_t i = 0; i < mix.size(); i += 2) {
            l.left += std::fabs(mix[i]);
            l.right += std::fabs(mix[i + 1]);
        }
        l.left /= 1024;
        l.right /= 1024;
        return l;
    }
    Level settled() {
        frame();
        return frame();
    }

    CallLog log_;
    OpenAlAudio* openal_ = nullptr;
    std::unique_ptr<Audio> audio_;
};

TEST_F(AudioOpenAl, APlayedSoundIsHeardAndStoppingItIsSilence) {
    EXPECT_EQ(audio_->backend_name(), "openal");
    EXPECT_EQ(audio_->asset_load(1), SoundLoad::loaded);
    EXPECT_EQ(audio_->asset_load(2), SoundLoad::loaded);
    EXPECT_TRUE(frame().silent()) << "nothing plays yet";

    const SoundId id = audio_->play(1, 0, true);
    const Level full = frame();
    EXPECT_GT(full.left, 0.05);
    EXPECT_NEAR(full.left, full.right, 1e-6) << "an unplaced sound is in the middle";

    audio_->set_gain(id, 0.5);
    EXPECT_NEAR(settled().left / full.left, 0.5, 0.02) << "the service's gain is what is heard";
    audio_->set_gain(id, 0);
    EXPECT_TRUE(settled().silent());
    audio_->set_gain(id, 1);
    EXPECT_NEAR(settled().left, full.left, 0.02 * full.left);

    audio_->pause(id);
    EXPECT_TRUE(settled().silent());
    audio_->resume(id);
    EXPECT_GT(frame().left, 0.05);

    audio_->stop(id);
    EXPECT_TRUE(frame().silent());
    EXPECT_TRUE(frame().silent());
}

TEST_F(AudioOpenAl, APlacedSoundIsHeardFromItsSideAtTheServicesFalloff) {
    const SoundId middle = audio_->play(1, 0, true);
    const double full = settled().left;
    audio_->stop(middle);

    // Within the reference distance: full gain, and only from its side.
    SoundId id = audio_->play_at(1, 100, 0, 0, 150, 400, 1, 0, true);
    Level l = settled();
    EXPECT_GT(l.right, 10 * l.left) << "heard from the right";
    audio_->stop(id);
    id = audio_->play_at(1, -100, 0, 0, 150, 400, 1, 0, true);
    l = settled();
    EXPECT_GT(l.left, 10 * l.right) << "heard from the left";
    const double side = l.left;
    EXPECT_GT(side, full) << "all of it on one side";
    audio_->stop(id);

    // Halfway from the reference to the maximum: half the gain, and no more falloff on top.
    id = audio_->play_at(1, -275, 0, 0, 150, 400, 1, 0, true);
    EXPECT_NEAR(settled().left / side, 0.5, 0.02);
    audio_->stop(id);
    // Beyond the maximum with a factor of 1: nothing.
    id = audio_->play_at(1, -900, 0, 0, 150, 400, 1, 0, true);
    EXPECT_TRUE(settled().silent());
    // The listener walks up to it and past it: it is heard again, now from the right.
    audio_->set_listener_position(-1000, 0, 0);
    l = settled();
    EXPECT_GT(l.right, 10 * l.left);
    EXPECT_NEAR(l.right, side, 0.02 * side);
    audio_->stop(id);
    EXPECT_TRUE(frame().silent());
}

TEST_F(AudioOpenAl, AnOggSoundPlaysOutAndASoundWithNoFileIsTimedSilence) {
    const SoundId tone = audio_->play(2, 0, false);  // 250 ms: 15 frames
    EXPECT_GT(frame().left, 0.02);
    for (int i = 1; i < 15; ++i) frame();
    EXPECT_FALSE(audio_->is_playing(tone));
    EXPECT_TRUE(frame().silent());

    const SoundId quiet = audio_->play(3, 0, false);
    EXPECT_NE(quiet, kNoSound);
    EXPECT_TRUE(frame().silent());
    EXPECT_TRUE(audio_->is_playing(quiet));
}

TEST_F(AudioOpenAl, OpenAlStartsASoundAtItsAssetsOffset) {
    SoundId id = audio_->play(4, 0, false);
    EXPECT_GT(frame().left, 0.05) << "its first half is the square";
    audio_->stop(id);
    audio_->set_asset_offset(4, 0.6);
    id = audio_->play(4, 0, false);
    EXPECT_TRUE(frame().silent()) << "from 0.6 s on it is silent";
    EXPECT_TRUE(audio_->is_playing(id));
}

// A play and the gain and pitch that the frame sets after it reach OpenAL together: mixed
// before the frame's end, the sound is not heard at the gain an earlier frame left on its
// asset. Paused before the frame's end, it starts only when resumed.
TEST_F(AudioOpenAl, AFramesPlaysStartWithTheGainsTheFrameGaveThem) {
    std::vector<float> mix(2 * 1024);
    auto mixed_now = [&] {  // what the device mixes now, inside the frame
        openal_->render(mix.data(), 1024);
        double sum = 0;
        for (float f : mix) sum += std::fabs(f);
        return sum;
    };
    audio_->set_asset_gain(1, 1);  // the level an earlier frame left
    const SoundId id = audio_->play(1, 0, true);
    audio_->set_asset_gain(1, 0);
    EXPECT_EQ(mixed_now(), 0) << "nothing sounds before the frame's end";
    EXPECT_TRUE(frame().silent()) << "it starts at the frame's gain, 0";
    audio_->set_asset_gain(1, 0.5);
    EXPECT_GT(settled().left, 0.02);
    audio_->stop(id);

    const SoundId paused = audio_->play(1, 0, true);
    audio_->pause(paused);
    EXPECT_TRUE(settled().silent()) << "paused before it began";
    audio_->resume(paused);
    EXPECT_GT(settled().left, 0.02);
    const SoundId gone = audio_->play(2, 0, false);
    audio_->stop(gone);
    audio_->stop(paused);
    EXPECT_TRUE(settled().silent()) << "a play stopped in its frame never starts";
}

TEST(AudioOpenAlDevice, WithNoDeviceTheGameRunsSilentlyAllTheSame) {
    CallLog log;
    Audio audio(open_audio_backend("no such audio device"), table_of("1 snd_a 100 0 0 -"), log);
    EXPECT_EQ(audio.backend_name(), "null");
    const SoundId id = audio.play(1, 0, false);
    EXPECT_NE(id, kNoSound);
    for (int i = 0; i < 5; ++i) audio.tick();
    EXPECT_TRUE(audio.is_playing(id));
    audio.tick();
    EXPECT_FALSE(audio.is_playing(id));
}

TEST(AudioOpenAlDevice, LookingForADeviceThatIsNotThereSaysNothing) {
    // A child process, so that the libraries start fresh and their words can be caught.
    const auto err = fresh_dir("quiet") / "stderr.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::unsetenv("ALSOFT_LOGLEVEL");
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(3);
        const bool opened = open_audio_backend() && open_audio_backend("no such audio device");
        ::_exit(opened ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(err);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "");
}

}  // namespace
}  // namespace engine

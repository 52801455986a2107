// Reading sound files into 16-bit mono: WAV in its common sample formats through SDL, Ogg
// Vorbis through libvorbisfile, channels mixed down to their average; and files that must
// be refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "audio_files.hpp"
#include "engine/audio/decode.hpp"

namespace engine {
namespace {

using audio_test::fresh_dir;
using audio_test::wav_bytes;
using audio_test::write_file;

// Opens in binary so that no byte is translated. A file that can't be opened gives an empty
// string, not an error, so callers must check the size.
std::string fixture_bytes(const char* name) {
    std::ifstream in(std::filesystem::path(PIBBLETON_FIXTURES_DIR) / "audio" / name,
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AudioDecode, WavFilesComeOutMonoAndSixteenBit) {
    struct Case {
        const char* what;
        int rate, channels, bits;
        std::vector<int> in;    // interleaved frames as written
        std::vector<int> want;  // mono 16-bit
        int slack;              // SDL's conversion may round a sample by one
    };
    // Eight-bit samples are unsigned around 128 and scale by 256: 192 becomes (192 - 128) * 256 =
    // 16384 and 64 becomes -16384, so the frame 192, 64 averages to 0. The lowest sample, 0,
    // scales to -32768, within the slack of 1 from the -32767 wanted.
    const Case cases[] = {
        {"mono 16-bit",
         22050,
         1,
         16,
         {1000, -1000, 32767, -32768},
         {1000, -1000, 32767, -32768},
         0},
        {"stereo 16-bit",
         44100,
         2,
         16,
         {1000, 3000, -2000, -4000, 32767, 32767, 500, -500},
         {2000, -3000, 32767, 0},
         1},
        {"stereo 8-bit",
         11025,
         2,
         8,
         {192, 192, 64, 64, 192, 64, 128, 128},
         {16384, -16384, 0, 0},
         1},
        {"mono 8-bit", 8000, 1, 8, {255, 0, 128}, {32512, -32767, 0}, 1},
    };
    const auto dir = fresh_dir("decode_wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "sound.wav";
        write_file(path, wav_bytes(c.rate, c.channels, c.bits, c.in));
        MonoPcm pcm;
        ASSERT_TRUE(decode_sound_file(path.string(), pcm));
        EXPECT_EQ(pcm.rate, c.rate);
        // Asserted, not just expected: the loop below indexes pcm.samples by the wanted count and
        // would read past the end of a shorter result.
        ASSERT_EQ(pcm.samples.size(), c.want.size());
        for (std::size_t i = 0; i < c.want.size(); ++i)
            EXPECT_LE(std::abs(pcm.samples[i] - c.want[i]), c.slack)
                << "sample " << i << ": " << pcm.samples[i];
        EXPECT_DOUBLE_EQ(pcm.seconds(), static_cast<double>(c.want.size()) / c.rate);
    }
}

TEST(AudioDecode, AnOggVorbisFileComesOutMonoAtItsRate) {
    // The fixture: a quarter second of a stereo 440 Hz sine at 22050 Hz, left at amplitude 0.5
    // and right at 0.25 (see tests/fixtures/audio/make_tone_ogg.c). Mixed down it peaks near
    // 0.375; either channel alone would peak near 0.5 or 0.25.
    MonoPcm pcm;
    ASSERT_TRUE(decode_sound_file(std::string(PIBBLETON_FIXTURES_DIR) + "/audio/tone.ogg", pcm));
    EXPECT_EQ(pcm.rate, 22050);
    EXPECT_EQ(pcm.samples.size(), 22050u / 4);
    int peak = 0, crossings = 0;
    double square_sum = 0;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i])));
        square_sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
        // A crossing is a change of sign between neighbours, with 0 counted as positive, so a wave
        // that passes through an exact 0 is counted once.
        if (i > 0 && (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0)) ++crossings;
    }
    const double rms = std::sqrt(square_sum / static_cast<double>(pcm.samples.size()));
    // 0.375 * 32767 is about 12288 and the tolerance about 1229, so the left channel alone (about
    // 16384) or the right alone (about 8192) would fall outside.
    EXPECT_NEAR(peak, 0.375 * 32767, 0.1 * 0.375 * 32767);
    // A sine's RMS is its peak over the square root of 2, about 8689 here. It takes in every
    // sample, where the peak rests on a single one.
    EXPECT_NEAR(rms, 0.375 * 32767 / std::sqrt(2.0), 0.1 * 0.375 * 32767);
    EXPECT_NEAR(crossings, 2 * 440 / 4, 10) << "a 440 Hz tone crosses zero 880 times a second";
}

TEST(AudioDecode, FilesThatAreNoSoundAreRefused) {
    const std::string ogg = fixture_bytes("tone.ogg");
    const std::string wav = wav_bytes(22050, 1, 16, {1, 2, 3, 4});
    // An unreadable fixture would come back empty, and the two cut Ogg cases would then be refused
    // for being empty, not for being cut.
    ASSERT_GT(ogg.size(), 1000u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"an Ogg file cut short", ogg.substr(0, 300)},
        {"an Ogg file cut in its setup", ogg.substr(0, 3000)},
        {"a WAV file cut in its header", wav.substr(0, 20)},
        {"a WAV file with no samples", wav_bytes(22050, 1, 16, {})},
        {"text", "this is not a sound at all\n"},
        {"an empty file", ""},
    };
    const auto dir = fresh_dir("decode_refused");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "sound.ogg";
        write_file(path, c.bytes);
        MonoPcm pcm;
        // A rate other than 0 beforehand shows that a refused file resets the result, not merely
        // leaves it untouched.
        pcm.rate = 7;
        EXPECT_FALSE(decode_sound_file(path.string(), pcm));
        EXPECT_TRUE(pcm.samples.empty());
        EXPECT_EQ(pcm.rate, 0);
    }
    MonoPcm pcm;
    EXPECT_FALSE(decode_sound_file((dir / "not_there.wav").string(), pcm));
}

}  // namespace
}  // namespace engine

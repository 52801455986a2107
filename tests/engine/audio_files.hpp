#pragma once
// Files for the audio tests, written where each test can have its own: a fresh folder, raw
// bytes, and WAV files of given samples.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio_test {

// The folders made by fresh_dir, removed again when the test program ends.
struct FreshDirs {
    std::vector<std::filesystem::path> made;
    ~FreshDirs() {
        std::error_code ec;
        for (const auto& d : made) std::filesystem::remove_all(d, ec);
    }
};
inline FreshDirs& fresh_dirs() {
    static FreshDirs dirs;
    return dirs;
}

// A fresh, empty folder for one test's files.
inline std::filesystem::path fresh_dir(std::string_view name) {
    const auto dir =
        std::filesystem::path(testing::TempDir()) /
        // One folder per test process: CTest runs the tests side by side.
        ("pibbleton_audio_" + std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    fresh_dirs().made.push_back(dir);
    return dir;
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A PCM WAV file's bytes: `bits` 8 (unsigned) or 16 (signed), frames interleaved by channel.
inline std::string wav_bytes(int rate, int channels, int bits, const std::vector<int>& samples) {
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](std::uint32_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>((v >> 8) & 0xff);
    };
    const std::uint32_t bytes =
        static_cast<std::uint32_t>(samples.size()) * static_cast<std::uint32_t>(bits / 8);
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint32_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    u16(static_cast<std::uint32_t>(channels * bits / 8));
    u16(static_cast<std::uint32_t>(bits));
    out += "data";
    u32(bytes);
    for (int s : samples) {
        if (bits == 8)
            out += static_cast<char>(s);
        else
            u16(static_cast<std::uint32_t>(
                static_cast<std::uint16_t>(static_cast<std::int16_t>(s))));
    }
    return out;
}

// A mono 16-bit square wave: `frames` samples, flipping between +amplitude and -amplitude
// every `half_period` samples.
inline std::vector<int> square(int frames, int half_period, int amplitude) {
    std::vector<int> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        s[static_cast<std::size_t>(i)] = (i / half_period) % 2 ? -amplitude : amplitude;
    return s;
}

}  // namespace engine::audio_test

#pragma once
// Reads a sound file into 16-bit mono samples: Ogg Vorbis through libvorbisfile, WAV through
// SDL. Several channels are mixed down to one (their average), because a placed sound is only
// heard from its position when it is mono.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct MonoPcm {
    std::vector<std::int16_t> samples;
    int rate = 0;  // samples a second
    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// The kind is told by the file's first bytes, not its name. False (and `out` empty) when the
// file cannot be opened, is of neither kind, fails to decode or holds no samples.
bool decode_sound_file(const std::string& path, MonoPcm& out);

}  // namespace engine

#pragma once
// A small rig for the audio tests: the audio service over the recording backend, with a sound
// table from a few manifest rows, driven one tick (one frame) at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "audio_files.hpp"
#include "engine/audio/audio.hpp"
#include "engine/calls.hpp"
#include "engine/headless/recording_audio.hpp"

namespace engine::audio_test {

// number name length_ms loop group [file]
inline constexpr std::string_view kRows = R"(
10 snd_tick    100   0 0 -
11 snd_chime   1000  0 0 -
12 snd_hum     500   1 0 -
13 snd_drum    250   0 0 -
20 snd_song    2000  1 1 -
)";

inline SoundTable table_of(std::string_view rows, const std::string& sounds_dir = {}) {
    SoundTable t;
    t.parse(rows, sounds_dir);
    return t;
}

struct AudioRig {
    explicit AudioRig(std::string_view rows = kRows, const std::string& sounds_dir = {})
        : audio(make_backend(), table_of(rows, sounds_dir), log) {}

    void ticks(int n) {
        for (int i = 0; i < n; ++i) audio.tick();
    }
    // What the backend was last told of a sound. When it plays nothing for it, the test fails
    // and reads an empty voice.
    const RecordedVoice& heard(SoundId id) const {
        if (const RecordedVoice* v = recording->voice_of(id)) return *v;
        ADD_FAILURE() << "the backend plays nothing for sound " << id;
        static const RecordedVoice none{};
        return none;
    }
    bool backend_plays(SoundId id) const { return recording->voice_of(id) != nullptr; }

    CallLog log;
    RecordingAudio* recording = nullptr;
    Audio audio;

private:
    std::unique_ptr<AudioBackend> make_backend() {
        auto r = std::make_unique<RecordingAudio>(log);
        recording = r.get();
        return r;
    }
};

}  // namespace engine::audio_test

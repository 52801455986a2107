#pragma once
// The recording backend: plays nothing and writes every call that reaches it into the call
// log (service "audio"), so the state dump lists the frame's audio. It keeps what each voice
// was last told, for tests to read. It decodes the files of the groups it loads (without
// keeping them), so that a file that would not decode fails here just as it would in play;
// sound lengths come from the manifest. Nothing depends on the wall clock.
//
// Entries: load {asset, ok}, unload {asset}, play {id, asset, loop, offset, gain, pitch
// [, x, y, z]}, stop {id, reason: stop|end|steal}, pause {id}, resume {id}, gain {id, gain},
// pitch {id, pitch}, position {id, x, y, z}, listener {x, y, z, at: [..], up: [..]}.
#include <array>

#include "engine/audio/audio_backend.hpp"
#include "engine/calls.hpp"

namespace engine {

// A voice as the backend was last told of it.
struct RecordedVoice {
    SoundId id = kNoSound;  // kNoSound: nothing on the voice
    int asset = -1;
    bool loop = false;
    bool paused = false;
    double offset_s = 0;
    VoiceOutput out;
};

class RecordingAudio final : public AudioBackend {
public:
    explicit RecordingAudio(CallLog& log) : log_(log) {}

    std::string_view name() const override { return "recording"; }
    bool load(int sound, const SoundInfo& info) override;
    void unload(int sound, const SoundInfo& info) override;
    void play(int voice, const VoiceStart& start) override;
    void stop(int voice, StopReason why) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void set_gain(int voice, double gain) override;
    void set_pitch(int voice, double pitch) override;
    void set_position(int voice, const Vec3& position) override;
    void set_listener(const Listener& listener) override;

    // The voice a sound plays on, as the backend knows it; nullptr when it plays on none.
    const RecordedVoice* voice_of(SoundId id) const;
    const Listener& listener() const { return listener_; }

private:
    CallLog& log_;
    std::array<RecordedVoice, kAudioVoices> voices_{};
    Listener listener_{};
};

}  // namespace engine

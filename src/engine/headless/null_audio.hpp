#pragma once
// The silent backend, for a machine with no audio device: it plays nothing and decodes
// nothing. The audio service above it keeps every sound's timing all the same, so the game
// runs exactly as it does with sound.
#include "engine/audio/audio_backend.hpp"

namespace engine {

class NullAudio final : public AudioBackend {
public:
    std::string_view name() const override { return "null"; }
    bool load(int, const SoundInfo&) override { return true; }
    void unload(int, const SoundInfo&) override {}
    void play(int, const VoiceStart&) override {}
    void stop(int, StopReason) override {}
    void pause(int) override {}
    void resume(int) override {}
    void set_gain(int, double) override {}
    void set_pitch(int, double) override {}
    void set_position(int, const Vec3&) override {}
    void set_listener(const Listener&) override {}
};

}  // namespace engine

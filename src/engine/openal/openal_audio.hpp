#pragma once
// The OpenAL Soft backend: a source for each voice, a mono buffer for each loaded sound (so a
// placed sound is heard from its side), and nothing decided here. The audio service hands
// over final gains with the distance falloff already in them, so OpenAL's own attenuation is
// switched off (AL_NONE) and positions only pan: what is heard matches the recording backend's
// numbers. A sound with no buffer (no file, or one that would not decode) plays nothing; the
// service times its silence. The service holds every gain at 1 at most, as OpenAL would.
//
// A frame's plays start together at the frame's end (frame_done), with the gains, pitches and
// positions that the frame set after them, so that no sound is heard for a moment at the
// levels an earlier frame left on its asset.
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/openal/al_handles.hpp"

namespace engine {

class OpenAlAudio final : public AudioBackend {
public:
    // An output device by name, the system's default for nullptr; nullptr when it cannot be
    // opened (no audio device) or set up.
    static std::unique_ptr<OpenAlAudio> open(const char* device = nullptr);
    // A loopback device, which mixes only when render() asks it: interleaved stereo floats at
    // `rate` samples a second. nullptr when OpenAL lacks ALC_SOFT_loopback.
    static std::unique_ptr<OpenAlAudio> open_loopback(int rate);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    // Mixes the next `frames` frames of a loopback device into `stereo` (2 floats a frame).
    void render(float* stereo, int frames);
    bool loopback() const { return render_ != nullptr; }

    std::string_view name() const override { return "openal"; }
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
    void frame_done() override;

private:
    // A voice's start that waits for the frame's end; held: it was paused before then.
    enum class Start { none, due, held };

    OpenAlAudio() = default;
    bool start_up(al::Device device, const ALCint* attributes);
    void use() const;
    ALuint source(int voice) const { return sources_[static_cast<std::size_t>(voice)].get(); }

    // Declared in this order so they go in the reverse one (see al_handles.hpp).
    al::Device device_;
    al::Context context_;
    std::vector<al::Buffer> buffers_;     // by sound table index; empty when not loaded
    std::vector<double> buffer_seconds_;  // each buffer's length
    std::array<al::Source, kAudioVoices> sources_;
    std::array<Start, kAudioVoices> starts_{};
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
};

// OpenAL Soft on an output device (the default for nullptr) when it opens, else the silent
// backend; Audio::backend_name() tells which one runs.
std::unique_ptr<AudioBackend> open_audio_backend(const char* device = nullptr);

}  // namespace engine

#pragma once
// What plays the sounds: the interface between the audio service (which decides everything the
// game hears: which sounds play, how loud, how high, from where, for how long) and a backend
// that only carries it out. Three backends: OpenAL Soft for play, a null one when there is no
// audio device, and a recording one for tests and the state dump.
//
// A backend plays up to kAudioVoices sounds at once, each on a numbered voice. Every number it
// is handed is final: the gain already holds the distance falloff, and nothing is attenuated
// again, so every backend hears the same numbers.
#include <string_view>

#include "engine/audio/sound_table.hpp"

namespace engine {

// A sound instance's id: a whole number in a double, never 0, never reused in a run.
using SoundId = double;
inline constexpr SoundId kNoSound = 0;

inline constexpr int kAudioVoices = 32;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// The one listener: where it is and which way it faces ("at") with which way is up.
struct Listener {
    Vec3 position{};
    Vec3 at{0, 0, -1};
    Vec3 up{0, 1, 0};
};

// How a voice plays right now.
struct VoiceOutput {
    double gain = 1;      // 0 or more, distance falloff included
    double pitch = 1;     // more than 0
    bool placed = false;  // heard from `position`; otherwise at the listener, in the middle
    Vec3 position{};
};

struct VoiceStart {
    SoundId id = kNoSound;
    int sound = -1;  // index into the sound table
    int asset = -1;  // the game's asset number, for the log
    bool loop = false;
    double offset_s = 0;  // where in the sound it starts
    VoiceOutput out;
};

enum class StopReason { asked, ended, stolen };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    // Makes a sound with a file ready to play (decodes it). False when the file cannot be
    // decoded; the sound then plays as silence of its length.
    virtual bool load(int sound, const SoundInfo& info) = 0;
    virtual void unload(int sound, const SoundInfo& info) = 0;

    // Starts a sound on a voice that is free (the service stops a voice before reusing it).
    virtual void play(int voice, const VoiceStart& start) = 0;
    virtual void stop(int voice, StopReason why) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void set_gain(int voice, double gain) = 0;
    virtual void set_pitch(int voice, double pitch) = 0;
    virtual void set_position(int voice, const Vec3& position) = 0;
    virtual void set_listener(const Listener& listener) = 0;

    // The frame's changes have all been handed over.
    virtual void frame_done() {}
};

}  // namespace engine

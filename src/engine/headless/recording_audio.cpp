/*
 * Mirrors the audio service's calls into a table with one record per voice and, while the call log
 * is enabled, into log entries. Play fills a voice's record, the setters change it, and stop
 * empties it. The table is updated whether or not the log is on, so voice_of and listener answer
 * the same either way. A voice number indexes the table unchecked, so it must lie from 0 to
 * kAudioVoices - 1.
 */
#include "engine/headless/recording_audio.hpp"

#include "engine/audio/decode.hpp"
#include "engine/numbers.hpp"

namespace engine {

namespace {
const char* reason_name(StopReason why) {
    switch (why) {
        case StopReason::ended:
            return "end";
        case StopReason::stolen:
            return "steal";
        // An asked stop leaves the switch for the shared return below, which gives "stop".
        case StopReason::asked:
            break;
    }
    return "stop";
}
}  // namespace

bool RecordingAudio::load(int, const SoundInfo& info) {
    // Decoded only to learn whether it works; the samples go when the function returns, and the
    // result is both logged and returned.
    MonoPcm pcm;
    const bool ok = decode_sound_file(info.path, pcm);
    if (log_.enabled())
        log_.begin("audio", "load")
            .field("asset", static_cast<double>(info.number))
            .field("ok", ok);
    return ok;
}

void RecordingAudio::unload(int, const SoundInfo& info) {
    if (log_.enabled())
        log_.begin("audio", "unload").field("asset", static_cast<double>(info.number));
}

void RecordingAudio::play(int voice, const VoiceStart& start) {
    RecordedVoice& v = voices_[static_cast<std::size_t>(voice)];
    // The whole record is replaced, so nothing of the voice's last sound survives. The literal
    // false is paused: a sound put on a voice that was paused starts unpaused.
    v = RecordedVoice{start.id, start.asset, start.loop, false, start.offset_s, start.out};
    if (!log_.enabled()) return;
    auto w = log_.begin("audio", "play");
    w.field("id", start.id)
        .field("asset", static_cast<double>(start.asset))
        .field("loop", start.loop)
        .field("offset", start.offset_s)
        .field("gain", start.out.gain)
        .field("pitch", start.out.pitch);
    // Coordinates are logged only for a placed sound, so an entry without x, y and z means one
    // with no position.
    if (start.out.placed)
        w.field("x", start.out.position.x)
            .field("y", start.out.position.y)
            .field("z", start.out.position.z);
}

void RecordingAudio::stop(int voice, StopReason why) {
    RecordedVoice& v = voices_[static_cast<std::size_t>(voice)];
    // Logged before the record is emptied, because the entry takes its id from it.
    if (log_.enabled())
        log_.begin("audio", "stop").field("id", v.id).field("reason", reason_name(why));
    v = RecordedVoice{};
}

void RecordingAudio::pause(int voice) {
    RecordedVoice& v = voices_[static_cast<std::size_t>(voice)];
    v.paused = true;
    if (log_.enabled()) log_.begin("audio", "pause").field("id", v.id);
}

void RecordingAudio::resume(int voice) {
    RecordedVoice& v = voices_[static_cast<std::size_t>(voice)];
    v.paused = false;
    if (log_.enabled()) log_.begin("audio", "resume").field("id", v.id);
}

void RecordingAudio::set_gain(int voice, double gain) {
    RecordedVoice& v = voices_[static_cast<std::size_t>(voice)];
    v.out.gain = gain;
    if (log_.enabled()) log_.begin("audio", "gain").field("id", v.id).field("gain", gain);
}

void RecordingAudio::set_pitch(int voice, double pitch) {
    RecordedVoice& v = voices_[static_cast<std::size_t>(voice)];
    v.out.pitch = pitch;
    if (log_.enabled()) log_.begin("audio", "pitch").field("id", v.id).field("pitch", pitch);
}

void RecordingAudio::set_position(int voice, const Vec3& p) {
    RecordedVoice& v = voices_[static_cast<std::size_t>(voice)];
    v.out.position = p;
    if (log_.enabled())
        log_.begin("audio", "position")
            .field("id", v.id)
            .field("x", p.x)
            .field("y", p.y)
            .field("z", p.z);
}

void RecordingAudio::set_listener(const Listener& l) {
    listener_ = l;
    if (!log_.enabled()) return;
    auto w = log_.begin("audio", "listener");
    w.field("x", l.position.x).field("y", l.position.y).field("z", l.position.z);
    w.key("at").begin_array().value(l.at.x).value(l.at.y).value(l.at.z).end_array();
    w.key("up").begin_array().value(l.up.x).value(l.up.y).value(l.up.z).end_array();
}

// Idle voices hold kNoSound, so the first test keeps a search for kNoSound from matching one of
// them. The pointer leads into the table itself: a later play or stop on that voice changes what
// it shows.
const RecordedVoice* RecordingAudio::voice_of(SoundId id) const {
    for (const RecordedVoice& v : voices_)
        if (fgt(v.id, kNoSound) && feq(v.id, id)) return &v;
    return nullptr;
}

}  // namespace engine

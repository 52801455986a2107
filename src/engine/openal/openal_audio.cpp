#include "engine/openal/openal_audio.hpp"

#include <AL/al.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/decode.hpp"
#include "engine/headless/null_audio.hpp"
#include "engine/numbers.hpp"

namespace engine {
namespace {
void say_nothing(const char*, int, const char*, int, const char*, ...) {}

// With no sound device, OpenAL Soft and the ALSA library it tries would print their errors on
// the terminal; the game runs silently instead. Their log levels are set before OpenAL's first
// call, unless someone has asked for OpenAL's messages (ALSOFT_LOGLEVEL), who then gets both.
void quiet_audio_libraries() {
    static const bool quiet = [] {
        if (std::getenv("ALSOFT_LOGLEVEL")) return false;
        ::setenv("ALSOFT_LOGLEVEL", "0", 0);
        // ALSA is looked up, not linked: where it is missing there is nothing to quiet.
        if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            using SetHandler = int (*)(Handler);
            if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
                set(say_nothing);
        }
        return true;
    }();
    (void)quiet;
}
}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(const char* device) {
    quiet_audio_libraries();
    al::Device d(alcOpenDevice(device));
    if (!d) return nullptr;
    std::unique_ptr<OpenAlAudio> a(new OpenAlAudio);
    if (!a->start_up(std::move(d), nullptr)) return nullptr;
    return a;
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::open_loopback(int rate) {
    quiet_audio_libraries();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open_device = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open_device || !supported || !render) return nullptr;
    al::Device d(open_device(nullptr));
    if (!d || !supported(d.get(), rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return nullptr;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 0};
    std::unique_ptr<OpenAlAudio> a(new OpenAlAudio);
    if (!a->start_up(std::move(d), attributes)) return nullptr;
    a->render_ = render;
    return a;
}

bool OpenAlAudio::start_up(al::Device device, const ALCint* attributes) {
    device_ = std::move(device);
    context_.reset(alcCreateContext(device_.get(), attributes));
    if (!context_ || !alcMakeContextCurrent(context_.get())) return false;
    // The service's gains hold the distance falloff already; positions only pan.
    alDistanceModel(AL_NONE);
    for (al::Source& s : sources_) {
        s = al::Source::make();
        if (!s) return false;
    }
    return true;
}

OpenAlAudio::~OpenAlAudio() {
    // The sources and buffers are deleted in this context, right after this body.
    if (context_) use();
}

void OpenAlAudio::use() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

void OpenAlAudio::render(float* stereo, int frames) {
    if (render_) render_(device_.get(), stereo, frames);
}

bool OpenAlAudio::load(int sound, const SoundInfo& info) {
    use();
    const auto at = static_cast<std::size_t>(sound);
    if (buffers_.size() <= at) {
        buffers_.resize(at + 1);
        buffer_seconds_.resize(at + 1, 0.0);
    }
    buffers_[at].reset();
    MonoPcm pcm;
    if (!decode_sound_file(info.path, pcm)) return false;
    al::Buffer b = al::Buffer::make();
    if (!b) return false;
    alGetError();
    alBufferData(b.get(), AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(pcm.samples[0])), pcm.rate);
    if (alGetError() != AL_NO_ERROR) return false;
    buffers_[at] = std::move(b);
    buffer_seconds_[at] = pcm.seconds();
    return true;
}

void OpenAlAudio::unload(int sound, const SoundInfo&) {
    use();
    if (static_cast<std::size_t>(sound) < buffers_.size())
        buffers_[static_cast<std::size_t>(sound)].reset();
}

void OpenAlAudio::play(int voice, const VoiceStart& start) {
    use();
    const ALuint s = source(voice);
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    const auto at = static_cast<std::size_t>(start.sound);
    if (at >= buffers_.size() || !buffers_[at]) return;  // silence: the service times it

    // The manifest's length rules; a file shorter than it is silent for the rest.
    double offset = start.offset_s;
    const double length = buffer_seconds_[at];
    if (fge(offset, length)) {
        if (!start.loop) return;
        offset = std::fmod(offset, length);
    }
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffers_[at].get()));
    alSourcei(s, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    alSourcef(s, AL_GAIN, static_cast<ALfloat>(start.out.gain));
    alSourcef(s, AL_PITCH, static_cast<ALfloat>(start.out.pitch));
    if (start.out.placed) {
        alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        set_position(voice, start.out.position);
    } else {
        // An unplaced sound sits on the listener: heard in the middle.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
    }
    alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    // It starts with the frame's other plays, once the frame's gains and pitches are on it.
    starts_[static_cast<std::size_t>(voice)] = Start::due;
}

void OpenAlAudio::stop(int voice, StopReason) {
    use();
    starts_[static_cast<std::size_t>(voice)] = Start::none;
    alSourceStop(source(voice));
    alSourcei(source(voice), AL_BUFFER, 0);  // so the buffer can be let go
}

void OpenAlAudio::pause(int voice) {
    use();
    Start& start = starts_[static_cast<std::size_t>(voice)];
    if (start == Start::due) start = Start::held;  // paused before it began
    else alSourcePause(source(voice));
}

void OpenAlAudio::resume(int voice) {
    use();
    Start& start = starts_[static_cast<std::size_t>(voice)];
    if (start == Start::held) {
        start = Start::due;
        return;
    }
    // Only a paused source resumes: one whose shorter file has played out stays silent.
    ALint state = 0;
    alGetSourcei(source(voice), AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) alSourcePlay(source(voice));
}

void OpenAlAudio::frame_done() {
    use();
    std::array<ALuint, kAudioVoices> due{};
    ALsizei n = 0;
    for (std::size_t v = 0; v < starts_.size(); ++v) {
        if (starts_[v] != Start::due) continue;
        starts_[v] = Start::none;
        due[static_cast<std::size_t>(n++)] = sources_[v].get();
    }
    if (n > 0) alSourcePlayv(n, due.data());
}

void OpenAlAudio::set_gain(int voice, double gain) {
    use();
    alSourcef(source(voice), AL_GAIN, static_cast<ALfloat>(gain));
}

void OpenAlAudio::set_pitch(int voice, double pitch) {
    use();
    alSourcef(source(voice), AL_PITCH, static_cast<ALfloat>(pitch));
}

void OpenAlAudio::set_position(int voice, const Vec3& p) {
    use();
    alSource3f(source(voice), AL_POSITION, static_cast<ALfloat>(p.x), static_cast<ALfloat>(p.y),
               static_cast<ALfloat>(p.z));
}

void OpenAlAudio::set_listener(const Listener& l) {
    use();
    alListener3f(AL_POSITION, static_cast<ALfloat>(l.position.x),
                 static_cast<ALfloat>(l.position.y), static_cast<ALfloat>(l.position.z));
    const ALfloat orientation[6] = {static_cast<ALfloat>(l.at.x), static_cast<ALfloat>(l.at.y),
                                    static_cast<ALfloat>(l.at.z), static_cast<ALfloat>(l.up.x),
                                    static_cast<ALfloat>(l.up.y), static_cast<ALfloat>(l.up.z)};
    alListenerfv(AL_ORIENTATION, orientation);
}

std::unique_ptr<AudioBackend> open_audio_backend(const char* device) {
    if (auto a = OpenAlAudio::open(device)) return a;
    return std::make_unique<NullAudio>();
}

}  // namespace engine

#pragma once
// Owners of OpenAL's handles. Each handle goes with its owner; members are destroyed in the
// reverse of their declaration, so an owner that declares its device, then its context, then
// its buffers, then its sources lets the sources go before the buffers they play, and both
// before the context and the device.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <utility>

namespace engine::al {

struct CloseDevice {
    void operator()(ALCdevice* d) const { alcCloseDevice(d); }
};
using Device = std::unique_ptr<ALCdevice, CloseDevice>;

struct DestroyContext {
    void operator()(ALCcontext* c) const {
        if (alcGetCurrentContext() == c) alcMakeContextCurrent(nullptr);
        alcDestroyContext(c);
    }
};
using Context = std::unique_ptr<ALCcontext, DestroyContext>;

// A buffer's or a source's name in the current context, deleted with its owner.
template <class Kind>
class Name {
public:
    Name() = default;
    // A new name; an empty one when OpenAL cannot make it.
    static Name make() {
        Name n;
        alGetError();
        Kind::gen(1, &n.id_);
        if (alGetError() != AL_NO_ERROR) n.id_ = 0;
        return n;
    }
    ~Name() { reset(); }
    Name(Name&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    Name& operator=(Name&& o) noexcept {
        if (this != &o) {
            reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    ALuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_ != 0) Kind::remove(1, &id_);
        id_ = 0;
    }

private:
    ALuint id_ = 0;
};

struct BufferKind {
    static void gen(ALsizei n, ALuint* ids) { alGenBuffers(n, ids); }
    static void remove(ALsizei n, const ALuint* ids) { alDeleteBuffers(n, ids); }
};
struct SourceKind {
    static void gen(ALsizei n, ALuint* ids) { alGenSources(n, ids); }
    static void remove(ALsizei n, const ALuint* ids) { alDeleteSources(n, ids); }
};
using Buffer = Name<BufferKind>;
using Source = Name<SourceKind>;

}  // namespace engine::al

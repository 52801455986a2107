/*
 * Picks a decoder by a file's first four bytes and fills one buffer with its samples. The Vorbis
 * path pulls blocks from libvorbisfile and averages the channels itself, while the WAV path loads
 * the whole file and leaves the conversion to SDL. Neither path resamples, so the file's own rate
 * goes out with the samples. Both may leave a partly filled buffer when they fail, and
 * decode_sound_file empties it.
 */
#include "engine/audio/decode.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

namespace {

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The first four bytes of a file, or nothing when it has fewer.
std::string magic(const std::string& path) {
    std::unique_ptr<std::FILE, CloseFile> f(std::fopen(path.c_str(), "rb"));
    char buf[4];
    if (!f || std::fread(buf, 1, sizeof buf, f.get()) != sizeof buf) return {};
    return std::string(buf, sizeof buf);
}

// Adds interleaved 16-bit frames to `out` as their channels' average.
void mix_down(const std::int16_t* frames, std::size_t count, int channels, MonoPcm& out) {
    for (std::size_t i = 0; i < count; ++i) {
        // The sum is an int because two loud 16-bit samples already overflow 16 bits. The division
        // drops the fraction towards zero: 100 and -103 give -3 / 2 = -1.
        int sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += frames[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        out.samples.push_back(static_cast<std::int16_t>(sum / channels));
    }
}

bool decode_vorbis(const std::string& path, MonoPcm& out) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    // Declared only after ov_fopen succeeded, so every return below closes the file and a failed
    // open clears nothing.
    struct Clear {
        OggVorbis_File* vf;
        ~Clear() { ov_clear(vf); }
    } clear{&vf};

    const vorbis_info* info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->rate < 1) return false;
    const int channels = info->channels;
    out.rate = static_cast<int>(info->rate);
    // The total counts frames, not single samples, so it is the mono length. It only sizes the
    // buffer; a total of 0 or an error code just skips the reservation.
    if (const auto total = ov_pcm_total(&vf, -1); total > 0)
        out.samples.reserve(static_cast<std::size_t>(total));

    const int big_endian = std::endian::native == std::endian::big ? 1 : 0;
    std::int16_t buf[4096];
    for (;;) {
        int section = 0;
        const long got =
            ov_read(&vf, reinterpret_cast<char*>(buf), sizeof buf, big_endian, 2, 1, &section);
        if (got == 0) break;           // the end of the stream
        if (got == OV_HOLE) continue;  // a gap in the data; the rest still plays
        if (got < 0) return false;
        // A chained stream may change its channels or rate; the game's sounds never do.
        const vorbis_info* now = ov_info(&vf, section);
        if (!now || now->channels != channels || now->rate != out.rate) return false;
        // ov_read returns bytes, and a frame holds 2 bytes for each channel: 4096 stereo bytes are
        // 1024 frames.
        const std::size_t frames =
            static_cast<std::size_t>(got) / (2u * static_cast<std::size_t>(channels));
        mix_down(buf, frames, channels, out);
    }
    return !out.samples.empty();
}

bool decode_wav(const std::string& path, MonoPcm& out) {
    SDL_AudioSpec layout;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &layout, &data, &len)) return false;
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(data, &SDL_FreeWAV);
    if (layout.channels < 1 || layout.freq < 1 || len == 0) return false;

    // SDL converts the samples to 16 bits and mixes the channels down in one pass.
    SDL_AudioCVT cvt;
    // The same rate is given for source and target, so only the sample format and the channel
    // count can change.
    const int built = SDL_BuildAudioCVT(&cvt, layout.format, layout.channels, layout.freq,
                                        AUDIO_S16SYS, 1, layout.freq);
    if (built < 0) return false;
    out.rate = layout.freq;
    // 0 means the data is 16-bit mono already and is copied as it is; an odd last byte is dropped.
    if (built == 0) {
        out.samples.resize(len / 2);
        if (out.samples.empty()) return false;
        std::memcpy(out.samples.data(), data, out.samples.size() * 2);
        return true;
    }
    // SDL converts in place, so the buffer needs room for the largest step in between, len_mult
    // times the input. len_cvt then tells how many bytes hold the result.
    std::vector<Uint8> work(static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, len);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.samples.resize(static_cast<std::size_t>(cvt.len_cvt) / 2);
    if (out.samples.empty()) return false;
    std::memcpy(out.samples.data(), work.data(), out.samples.size() * 2);
    return true;
}

}  // namespace

bool decode_sound_file(const std::string& path, MonoPcm& out) {
    out = MonoPcm{};
    const std::string kind = magic(path);
    bool ok = false;
    if (kind == "OggS")
        ok = decode_vorbis(path, out);
    else if (kind == "RIFF")
        ok = decode_wav(path, out);
    if (!ok) out = MonoPcm{};
    return ok;
}

}  // namespace engine

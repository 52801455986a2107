/*
 * Decodes a PNG once into a surface the object owns; loaded() must be true before the size or a
 * pixel is read.
 */
#pragma once
// A picture written by --screenshot, read back as RGBA pixels.
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <string>

namespace pibbleton::testing {

using Rgb = std::array<int, 3>;

class PngShot {
public:
    explicit PngShot(const std::string& png) {
        if (SDL_Surface* raw = IMG_Load(png.c_str())) {
            // RGBA32 puts the bytes in red, green, blue, alpha order on every platform, as at()
            // expects.
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~PngShot() { SDL_FreeSurface(s_); }
    // A copy would free the same surface twice.
    PngShot(const PngShot&) = delete;
    PngShot& operator=(const PngShot&) = delete;

    bool loaded() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    Rgb at(int x, int y) const {
        // Rows are pitch bytes apart: with pitch 40, pixel (2, 1) starts at byte 48.
        const auto* p = static_cast<const std::uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* s_ = nullptr;
};

}  // namespace pibbleton::testing

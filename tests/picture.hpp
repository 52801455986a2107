#pragma once
// A screenshot written by the command line, read back for tests: its pixels as RGBA.
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace pibbleton::testing {

struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& png) {
        if (SDL_Surface* raw = IMG_Load(png.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() { SDL_FreeSurface(s); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int brightness(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return p[0] + p[1] + p[2];
    }
    // Pixels in a box that are not the black of the empty room.
    int lit(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += brightness(x, y) > 30;
        return n;
    }
    // Pixels of a box in which this picture and another differ.
    long differing(const Picture& o, int x1, int y1, int x2, int y2) const {
        long n = 0;
        for (int y = y1; y < y2; ++y) {
            const auto* a = static_cast<const std::uint32_t*>(s->pixels) + y * (s->pitch / 4);
            const auto* b = static_cast<const std::uint32_t*>(o.s->pixels) + y * (o.s->pitch / 4);
            for (int x = x1; x < x2; ++x) n += a[x] != b[x];
        }
        return n;
    }
};

}  // namespace pibbleton::testing

#include "engine/sdl/sdl_placeholder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine::sdl {

namespace {

constexpr int kRim = 2;          // the darker outline, in the frame's pixels
constexpr int kLabelMargin = 3;  // room kept between the label and the rim
constexpr int kLabelSizes[] = {12, 9, 7};
constexpr SDL_Color kLabelInk{20, 20, 28, 255};

std::uint32_t fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color from_hsv(double hue, double sat, double val) {
    const double c = val * sat;
    const double hp = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const double m = val - c;
    auto byte = [](double v) { return static_cast<int>(std::lround(v * 255)); };
    return rgb(byte(r + m), byte(g + m), byte(b + m));
}

Uint32 map(const SDL_Surface* s, Color c, std::uint8_t a) {
    return SDL_MapRGBA(s->format, c.r, c.g, c.b, a);
}

// Writes one line of the label centred on (cx, top + its own half height).
void blit_line(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int cx, int top) {
    SurfacePtr line(TTF_RenderUTF8_Blended(font, text.c_str(), kLabelInk));
    if (!line) return;
    SDL_Rect at{cx - line->w / 2, top, line->w, line->h};
    SDL_BlitSurface(line.get(), nullptr, sheet, &at);
}

int text_width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 1 << 30;
}

// The name over the frame number when both fit, else both on one line, at the largest size
// that fits; failing that the frame number alone, or nothing.
void label_frame(SDL_Surface* sheet, const SDL_Rect& frame, TTF_Font* font, const std::string& name,
                 int index) {
    const std::string number = std::to_string(index);
    const std::string one_line = name + " " + number;
    const int room_w = frame.w - 2 * (kRim + kLabelMargin);
    const int room_h = frame.h - 2 * kRim;
    const int cx = frame.x + frame.w / 2;
    const int cy = frame.y + frame.h / 2;
    for (int size : kLabelSizes) {
        if (TTF_SetFontSize(font, size) != 0) continue;
        const int skip = TTF_FontLineSkip(font);
        const int line_h = TTF_FontHeight(font);
        if (skip + line_h <= room_h && text_width(font, name) <= room_w &&
            text_width(font, number) <= room_w) {
            const int top = cy - (skip + line_h) / 2;
            blit_line(sheet, font, name, cx, top);
            blit_line(sheet, font, number, cx, top + skip);
            return;
        }
        if (line_h <= room_h && text_width(font, one_line) <= room_w) {
            blit_line(sheet, font, one_line, cx, cy - line_h / 2);
            return;
        }
    }
    const int smallest = kLabelSizes[std::size(kLabelSizes) - 1];
    if (TTF_SetFontSize(font, smallest) == 0 && TTF_FontHeight(font) <= room_h &&
        text_width(font, number) <= room_w)
        blit_line(sheet, font, number, cx, cy - TTF_FontHeight(font) / 2);
}

}  // namespace

Color placeholder_color(std::string_view name) {
    const std::uint32_t h = fnv1a(name);
    const double hue = h % 360;
    const double sat = 0.45 + ((h >> 9) % 20) / 100.0;
    const double val = 0.78 + ((h >> 17) % 15) / 100.0;
    return from_hsv(hue, sat, val);
}

SurfacePtr make_placeholder_sheet(const SpriteInfo& info, int columns, TTF_Font* label_font) {
    const int w = info.width, h = info.height;
    const int frames = std::max(1, info.frames);
    columns = std::clamp(columns, 1, frames);
    const int rows = (frames + columns - 1) / columns;
    SurfacePtr sheet(
        SDL_CreateRGBSurfaceWithFormat(0, w * columns, h * rows, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return nullptr;
    SDL_FillRect(sheet.get(), nullptr, map(sheet.get(), kBlack, 0));

    const Color fill = placeholder_color(info.name);
    const Color rim = rgb(fill.r * 11 / 20, fill.g * 11 / 20, fill.b * 11 / 20);
    const bool has_rim = w > 3 * kRim && h > 3 * kRim;
    for (int f = 0; f < frames; ++f) {
        const SDL_Rect frame{(f % columns) * w, (f / columns) * h, w, h};
        if (!has_rim) {
            SDL_FillRect(sheet.get(), &frame, map(sheet.get(), fill, kPlaceholderAlpha));
            continue;
        }
        SDL_FillRect(sheet.get(), &frame, map(sheet.get(), rim, 255));
        const SDL_Rect inner{frame.x + kRim, frame.y + kRim, w - 2 * kRim, h - 2 * kRim};
        SDL_FillRect(sheet.get(), &inner, map(sheet.get(), fill, kPlaceholderAlpha));
        if (label_font) label_frame(sheet.get(), frame, label_font, info.name, f);
    }
    return sheet;
}

}  // namespace engine::sdl

#include "engine/sdl/sdl_placeholder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine::sdl {

namespace {

constexpr int kRim = 2;          // the darker outline, in the frame's pixels
constexpr int kLabelMargin = 3;  // room kept between the label and the rim
constexpr SDL_Color kLabelInk{20, 20, 28, 255};
// Neighbouring frames turn the hue this far and alternate light and dark, so an animation or
// a change of state shows at a glance.
constexpr double kFrameHueStep = 47;
constexpr double kOddFrameShade = 0.18;
// A soft placeholder: a round cloud, at most this opaque in its middle and clear at its edge,
// its colour lightened towards white.
constexpr double kSoftPeakAlpha = 120;
constexpr double kSoftLighten = 0.45;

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

int text_width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 1 << 30;
}

// A round cloud filling the frame: opaque at most kSoftPeakAlpha in its middle, clear at its
// edge, with no rim and no label, so that puffs drawn over each other stay see-through.
void soft_frame(SDL_Surface* sheet, const SDL_Rect& frame, Color c) {
    const Color light = rgb(c.r + static_cast<int>((255 - c.r) * kSoftLighten),
                            c.g + static_cast<int>((255 - c.g) * kSoftLighten),
                            c.b + static_cast<int>((255 - c.b) * kSoftLighten));
    const double rx = frame.w / 2.0, ry = frame.h / 2.0;
    for (int y = 0; y < frame.h; ++y)
        for (int x = 0; x < frame.w; ++x) {
            const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
            const double d2 = dx * dx + dy * dy;
            if (d2 >= 1) continue;
            const double fall = (1 - d2) * (1 - d2);
            const auto a = static_cast<std::uint8_t>(std::lround(kSoftPeakAlpha * fall));
            auto* row = static_cast<std::uint8_t*>(sheet->pixels) + (frame.y + y) * sheet->pitch;
            reinterpret_cast<Uint32*>(row)[frame.x + x] = map(sheet, light, a);
        }
}

}  // namespace

Color placeholder_color(std::string_view name, int frame) {
    const std::uint32_t h = fnv1a(name);
    const double hue = h % 360 + frame * kFrameHueStep;
    const double sat = 0.45 + ((h >> 9) % 20) / 100.0;
    const double val = 0.78 + ((h >> 17) % 15) / 100.0 - (frame % 2 != 0 ? kOddFrameShade : 0);
    return from_hsv(hue, sat, val);
}

Color placeholder_color(const SpriteInfo& info, int frame) {
    if (info.tints.empty()) return placeholder_color(info.name, frame);
    const unsigned t = info.tints[static_cast<std::size_t>(frame) % info.tints.size()];
    return rgb(static_cast<int>((t >> 16) & 0xff), static_cast<int>((t >> 8) & 0xff),
               static_cast<int>(t & 0xff));
}

PlainLook plain_look(const SpriteInfo& info, int frame) {
    PlainLook look;
    look.fill = placeholder_color(info, frame);
    look.rim = rgb(look.fill.r * 11 / 20, look.fill.g * 11 / 20, look.fill.b * 11 / 20);
    look.rim_width = info.width > 3 * kRim && info.height > 3 * kRim ? kRim : 0;
    return look;
}

// The name and the frame number on one line in the frame's top-left corner, at the largest
// small size that fits; failing that the frame number alone, or nothing.
Label make_label(const SpriteInfo& info, int frame, const LabelFonts& fonts) {
    Label label;
    const int rim = plain_look(info, frame).rim_width;
    if (rim == 0) return label;
    const std::string number = std::to_string(frame);
    const std::string one_line = info.name + " " + number;
    const int room_w = info.width - 2 * (rim + kLabelMargin);
    const int room_h = info.height - 2 * rim;
    label.left = rim + kLabelMargin;
    label.top = rim;
    auto fits = [&](TTF_Font* font, const std::string& text) {
        return font && TTF_FontHeight(font) <= room_h && text_width(font, text) <= room_w;
    };
    for (TTF_Font* font : fonts.by_size)
        if (fits(font, one_line)) {
            label.line.reset(TTF_RenderUTF8_Blended(font, one_line.c_str(), kLabelInk));
            return label;
        }
    TTF_Font* smallest = fonts.by_size[std::size(fonts.by_size) - 1];
    if (fits(smallest, number))
        label.line.reset(TTF_RenderUTF8_Blended(smallest, number.c_str(), kLabelInk));
    return label;
}

void draw_placeholder_frame(SDL_Surface* art, const SpriteInfo& info, int frame, const LabelFonts& fonts) {
    const SDL_Rect whole{0, 0, art->w, art->h};
    if (info.soft) {
        SDL_FillRect(art, nullptr, map(art, kBlack, 0));
        soft_frame(art, whole, placeholder_color(info, frame));
        return;
    }
    const PlainLook look = plain_look(info, frame);
    const int r = look.rim_width;
    SDL_FillRect(art, nullptr, map(art, look.rim, 255));
    const SDL_Rect inner{r, r, art->w - 2 * r, art->h - 2 * r};
    SDL_FillRect(art, &inner, map(art, look.fill, kPlaceholderAlpha));
    const Label label = make_label(info, frame, fonts);
    if (!label.line) return;
    SDL_Rect at{label.left, label.top, label.line->w, label.line->h};
    SDL_BlitSurface(label.line.get(), nullptr, art, &at);
}

SurfacePtr make_placeholder_frame(const SpriteInfo& info, int frame, const LabelFonts& fonts) {
    SurfacePtr art(
        SDL_CreateRGBSurfaceWithFormat(0, info.width, info.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (art) draw_placeholder_frame(art.get(), info, frame, fonts);
    return art;
}

}  // namespace engine::sdl

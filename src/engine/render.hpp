#pragma once
// The drawing backend interface. Three implementations: SDL2's accelerated renderer for play,
// SDL2's software renderer into a surface for screenshots, and a recording one for tests.
//
// Coordinates handed to a backend are in the current space: room coordinates while a view is
// set (the draw phases), window pixels while the overlay is set (overlay_end). The backend maps
// them to the window.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/assets.hpp"

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    friend constexpr bool operator==(Color, Color) = default;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// normal: alpha blending; add: additive; opaque: alpha blending switched off (the sky).
enum class Blend { normal, add, opaque };
enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// One corner of a textured triangle strip: a point of the current space, and the point of the
// sprite's frame that it shows (u and v run from 0 at the frame's left or top edge to 1 at its
// right or bottom edge).
struct StripVertex {
    double x = 0, y = 0, u = 0, v = 0;
};

// What the backend maps from (a region of the room, or the window itself) and to (a port of
// the window, in pixels).
struct Space {
    Rect from;
    Rect to;
    bool overlay = false;  // window pixels, for overlay_end
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void begin_frame(int window_w, int window_h) = 0;
    virtual void end_frame() = 0;
    virtual void set_space(const Space& space) = 0;
    virtual void set_blend(Blend blend) = 0;

    virtual void sprite(SpriteId id, const SpriteInfo& info, int frame, double x, double y,
                        double xscale, double yscale, double angle, Color tint, double alpha) = 0;
    // A filled or outlined rectangle; the four colours are its corners (top-left, top-right,
    // bottom-right, bottom-left), the same for a plain one.
    virtual void rect(double x1, double y1, double x2, double y2, const Color (&corners)[4],
                      double alpha, bool outline) = 0;
    virtual void circle(double cx, double cy, double r, Color color, double alpha, bool outline) = 0;
    virtual void line(double x1, double y1, double x2, double y2, double width, Color color,
                      double alpha) = 0;
    virtual void triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                          Color color, double alpha, bool outline) = 0;
    // A strip of triangles, each made of three neighbouring vertices (0 1 2, 1 2 3, ...), that
    // shows the sprite's frame mapped by the vertices' u and v, tinted and faded. A triangle of
    // no area draws nothing and spoils nothing.
    virtual void strip(SpriteId id, const SpriteInfo& info, int frame,
                       std::span<const StripVertex> vertices, Color tint, double alpha) = 0;
    virtual void text(FontId font, const FontInfo& info, double x, double y, std::string_view s,
                      HAlign halign, VAlign valign, double xscale, double yscale, double angle,
                      Color color, double alpha) = 0;

    // Drops every texture from video memory; they are loaded again when next drawn.
    virtual void flush_textures() = 0;

    // False for a renderer that keeps nothing of what it is given (the recording renderer
    // while it does not record): the canvas then hands it no drawing at all.
    virtual bool draws() const { return true; }
};

}  // namespace engine

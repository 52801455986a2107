#pragma once
// The drawing calls that objects make from their draw handlers. It keeps the drawing state
// (colour, alpha, font, alignment, blend mode) and forwards every call to the backend.
#include <string_view>

#include "engine/render.hpp"

namespace engine {

class Canvas {
public:
    Canvas(Assets& assets, Renderer*& renderer) : assets_(assets), renderer_(renderer) {}

    void set_color(Color c) { color_ = c; }
    Color color() const { return color_; }
    void set_alpha(double a) { alpha_ = a; }
    double alpha() const { return alpha_; }
    void set_font(FontId f) { font_ = f; }
    void set_halign(HAlign h) { halign_ = h; }
    void set_valign(VAlign v) { valign_ = v; }
    void set_blend(Blend b);
    Blend blend() const { return blend_; }
    // Back to the state every frame starts with.
    void reset();

    void sprite(SpriteId id, double frame, double x, double y) {
        sprite_ext(id, frame, x, y, 1, 1, 0, kWhite, alpha_);
    }
    void sprite_ext(SpriteId id, double frame, double x, double y, double xscale, double yscale,
                    double angle, Color tint, double alpha);

    // A skeleton's placeholder: its box about (x, y) under the scales (a negative horizontal
    // scale mirrors it), a wedge on the art's front side, and the name and whole frame of the
    // track-0 animation.
    void skeleton(SkeletonId id, std::string_view anim, double frame, double x, double y,
                  double xscale, double yscale, Color tint, double alpha);

    void rect(double x1, double y1, double x2, double y2, bool outline = false);
    void rect_colors(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                     Color c4, bool outline = false);
    void circle(double cx, double cy, double r, bool outline = false);
    void line(double x1, double y1, double x2, double y2, double width = 1);
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                  bool outline = false);
    // A textured triangle strip of a sprite's frame (at least three vertices, else nothing).
    void strip(SpriteId id, double frame, std::span<const StripVertex> vertices, Color tint,
               double alpha);
    void text(double x, double y, std::string_view s) { text_ext(x, y, s, 1, 1, 0); }
    void text_ext(double x, double y, std::string_view s, double xscale, double yscale,
                  double angle);

    Assets& assets() { return assets_; }
    // False while the renderer keeps nothing: every drawing call then returns at once.
    bool drawing() const { return renderer_->draws(); }

private:
    Assets& assets_;
    Renderer*& renderer_;
    Color color_ = kWhite;
    double alpha_ = 1;
    FontId font_ = -1;
    HAlign halign_ = HAlign::left;
    VAlign valign_ = VAlign::top;
    Blend blend_ = Blend::normal;
};

}  // namespace engine

#include "engine/canvas.hpp"

#include "engine/numbers.hpp"

#include <cmath>

namespace engine {

void Canvas::set_blend(Blend b) {
    blend_ = b;
    renderer_->set_blend(b);
}

void Canvas::reset() {
    color_ = kWhite;
    alpha_ = 1;
    font_ = -1;
    halign_ = HAlign::left;
    valign_ = VAlign::top;
    set_blend(Blend::normal);
}

void Canvas::sprite_ext(SpriteId id, double frame, double x, double y, double xscale,
                        double yscale, double angle, Color tint, double alpha) {
    if (id < 0 || static_cast<std::size_t>(id) >= assets_.sprite_count()) return;
    const SpriteInfo& info = assets_.sprite_info(id);
    // The frame is the counter's tolerant whole part (0.9999999999999999 shows frame 1), and
    // frames wrap like an animation: frame 5 of a 4-frame sprite is frame 1.
    int f = static_cast<int>(ffloor(frame));
    f %= info.frames;
    if (f < 0) f += info.frames;
    renderer_->sprite(id, info, f, x, y, xscale, yscale, angle, tint, alpha);
}

void Canvas::rect(double x1, double y1, double x2, double y2, bool outline) {
    const Color c[4] = {color_, color_, color_, color_};
    renderer_->rect(x1, y1, x2, y2, c, alpha_, outline);
}

void Canvas::rect_colors(double x1, double y1, double x2, double y2, Color c1, Color c2,
                         Color c3, Color c4, bool outline) {
    const Color c[4] = {c1, c2, c3, c4};
    renderer_->rect(x1, y1, x2, y2, c, alpha_, outline);
}

void Canvas::circle(double cx, double cy, double r, bool outline) {
    renderer_->circle(cx, cy, r, color_, alpha_, outline);
}

void Canvas::line(double x1, double y1, double x2, double y2, double width) {
    renderer_->line(x1, y1, x2, y2, width, color_, alpha_);
}

void Canvas::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                      bool outline) {
    renderer_->triangle(x1, y1, x2, y2, x3, y3, color_, alpha_, outline);
}

void Canvas::text_ext(double x, double y, std::string_view s, double xscale, double yscale,
                      double angle) {
    if (font_ < 0) font_ = assets_.font("fnt_txt");
    renderer_->text(font_, assets_.font_info(font_), x, y, s, halign_, valign_, xscale, yscale,
                    angle, color_, alpha_);
}

}  // namespace engine

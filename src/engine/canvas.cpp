/*
 * Turns drawing calls into renderer calls, adding the canvas's current colour, alpha, font and
 * alignment where a call does not bring its own. Nothing is drawn unless drawing() holds, and
 * sprite and skeleton ids outside the assets are ignored. Colour, alpha and font are only read at
 * the next draw, while the blend mode is passed to the renderer as soon as it changes. Skeletons
 * are shown as a tinted box with a wedge and a label.
 */
#include "engine/canvas.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/numbers.hpp"

namespace engine {

void Canvas::set_blend(Blend b) {
    blend_ = b;
    renderer_->set_blend(b);
}

// The blend goes through set_blend so that the renderer is reset with it. A font of -1 means none
// is chosen, and the next text looks up the default.
void Canvas::reset() {
    color_ = kWhite;
    alpha_ = 1;
    font_ = -1;
    halign_ = HAlign::left;
    valign_ = VAlign::top;
    set_blend(Blend::normal);
}

namespace {
// The frame is the counter's tolerant whole part (0.9999999999999999 shows frame 1), and
// frames wrap like an animation: frame 5 of a 4-frame sprite is frame 1.
int wrap_frame(double frame, int frames) {
    int f = static_cast<int>(ffloor(frame)) % frames;
    // The remainder of a negative number is negative in C++: frame -1 of 4 gives -1, which becomes
    // 3.
    return f < 0 ? f + frames : f;
}
}  // namespace

void Canvas::sprite_ext(SpriteId id, double frame, double x, double y, double xscale,
                        double yscale, double angle, Color tint, double alpha) {
    if (!drawing() || id < 0 || static_cast<std::size_t>(id) >= assets_.sprite_count()) return;
    const SpriteInfo& info = assets_.sprite_info(id);
    renderer_->sprite(id, info, wrap_frame(frame, info.frames), x, y, xscale, yscale, angle, tint,
                      alpha);
}

void Canvas::strip(SpriteId id, double frame, std::span<const StripVertex> vertices, Color tint,
                   double alpha) {
    // Fewer than three vertices cannot make a triangle.
    if (!drawing() || id < 0 || static_cast<std::size_t>(id) >= assets_.sprite_count() ||
        vertices.size() < 3)
        return;
    const SpriteInfo& info = assets_.sprite_info(id);
    renderer_->strip(id, info, wrap_frame(frame, info.frames), vertices, tint, alpha);
}

void Canvas::skeleton(SkeletonId id, std::string_view anim, double frame, double x, double y,
                      double xscale, double yscale, Color tint, double alpha) {
    if (!drawing() || id < 0 || static_cast<std::size_t>(id) >= assets_.skeleton_count()) return;
    const SkeletonInfo& s = assets_.skeleton_info(id);
    // The origin lands on x, and the scale stretches the box around it. With a width of 100, an
    // origin of 20 and x at 200, scale 1 gives left 180 and right 280; scale -1 gives left 220 and
    // right 120.
    const double left = x - s.xorig * xscale, right = x + (s.width - s.xorig) * xscale;
    const double top = y - s.yorig * yscale, bottom = y + (s.height - s.yorig) * yscale;
    const Color fill = rgb(tint.r * 3 / 5, tint.g * 3 / 4, tint.b * 2 / 3);
    const Color c[4] = {fill, fill, fill, fill};
    // A negative scale swaps the sides, so the corners are put in order for the rectangles. left
    // and right keep their mirrored order for the wedge below.
    const double x1 = std::min(left, right), x2 = std::max(left, right);
    const double y1 = std::min(top, bottom), y2 = std::max(top, bottom);
    // The darker fill goes first at half alpha, so the outline in the full tint lies on top of it.
    renderer_->rect(x1, y1, x2, y2, c, alpha * 0.5, false);
    const Color edge[4] = {tint, tint, tint, tint};
    renderer_->rect(x1, y1, x2, y2, edge, alpha, true);
    // The art faces its left side; the wedge there shows which way the mirror turns it.
    const double mid = (top + bottom) / 2, reach = (right - left) / 6;
    renderer_->triangle(left, mid, left + reach, mid - std::abs(reach), left + reach,
                        mid + std::abs(reach), tint, alpha, false);

    // "anim_stay 12", written into a buffer of its own: nothing is allocated while drawing.
    char label[64];
    // At most 48 characters of the name are kept, which leaves 16 for the space and the frame
    // number.
    const std::size_t n = std::min(anim.size(), sizeof label - 16);
    std::copy_n(anim.data(), n, label);
    label[n] = ' ';
    const auto res =
        std::to_chars(label + n + 1, label + sizeof label, static_cast<long>(ffloor(frame)));
    // The lookup is stored in font_, so it happens once and later text uses the same font until it
    // is changed or reset.
    if (font_ < 0) font_ = assets_.font("fnt_txt");
    renderer_->text(font_, assets_.font_info(font_), x, (top + bottom) / 2,
                    std::string_view(label, static_cast<std::size_t>(res.ptr - label)),
                    HAlign::center, VAlign::middle, 0.5, 0.5, 0, tint, alpha);
}

void Canvas::rect(double x1, double y1, double x2, double y2, bool outline) {
    if (!drawing()) return;
    const Color c[4] = {color_, color_, color_, color_};
    renderer_->rect(x1, y1, x2, y2, c, alpha_, outline);
}

void Canvas::rect_colors(double x1, double y1, double x2, double y2, Color c1, Color c2, Color c3,
                         Color c4, bool outline) {
    if (!drawing()) return;
    // The corners bring their own colours, but the alpha is still the canvas's.
    const Color c[4] = {c1, c2, c3, c4};
    renderer_->rect(x1, y1, x2, y2, c, alpha_, outline);
}

void Canvas::circle(double cx, double cy, double r, bool outline) {
    if (!drawing()) return;
    renderer_->circle(cx, cy, r, color_, alpha_, outline);
}

void Canvas::line(double x1, double y1, double x2, double y2, double width) {
    if (!drawing()) return;
    renderer_->line(x1, y1, x2, y2, width, color_, alpha_);
}

void Canvas::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                      bool outline) {
    if (!drawing()) return;
    renderer_->triangle(x1, y1, x2, y2, x3, y3, color_, alpha_, outline);
}

void Canvas::text_ext(double x, double y, std::string_view s, double xscale, double yscale,
                      double angle) {
    // The default font is settled before the drawing test, so font_ is set even by a call that
    // draws nothing.
    if (font_ < 0) font_ = assets_.font("fnt_txt");
    if (!drawing()) return;
    renderer_->text(font_, assets_.font_info(font_), x, y, s, halign_, valign_, xscale, yscale,
                    angle, color_, alpha_);
}

}  // namespace engine

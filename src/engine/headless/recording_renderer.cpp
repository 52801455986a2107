/*
 * Turns drawing calls into DrawCall records that tests can read back in order. Each drawing method
 * goes through push, which counts the call and, while recording, appends a record stamped with the
 * current blend and overlay state; the method then fills in its own fields. Because the state is
 * copied at that moment, set_blend and set_space affect only the calls after them.
 */
#include "engine/headless/recording_renderer.hpp"

namespace engine {

// The records stay readable after end_frame and go only here, when the next frame begins. The
// counters run on across frames.
void RecordingRenderer::begin_frame(int, int) {
    calls_.clear();
    vertices_.clear();
    blend_ = Blend::normal;
    overlay_ = false;
}

void RecordingRenderer::set_space(const Space& space) {
    space_ = space;
    overlay_ = space.overlay;
}

// With recording off a call is only counted: nothing is built for it.
DrawCall* RecordingRenderer::push(DrawCall::Kind kind) {
    ++call_count_;
    if (!recording_) return nullptr;
    // The pointer handed back is good only until the next push, since a growing vector may move
    // its records.
    DrawCall& c = calls_.emplace_back();
    c.kind = kind;
    c.blend = blend_;
    c.overlay = overlay_;
    return &c;
}

void RecordingRenderer::sprite(SpriteId id, const SpriteInfo&, int frame, double x, double y,
                               double xscale, double yscale, double angle, Color tint,
                               double alpha) {
    DrawCall* const rec = push(DrawCall::Kind::sprite);
    if (!rec) return;
    DrawCall& c = *rec;
    c.sprite = id;
    c.frame = frame;
    c.x = x;
    c.y = y;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.color = tint;
    c.alpha = alpha;
}

void RecordingRenderer::rect(double x1, double y1, double x2, double y2,
                             const Color (&corners)[4], double alpha, bool outline) {
    DrawCall* const rec = push(DrawCall::Kind::rect);
    if (!rec) return;
    DrawCall& c = *rec;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    // Only the first corner's colour is kept, so a gradient reads back as that one colour.
    c.color = corners[0];
    c.alpha = alpha;
    c.outline = outline;
}

void RecordingRenderer::circle(double cx, double cy, double r, Color color, double alpha,
                               bool outline) {
    DrawCall* const rec = push(DrawCall::Kind::circle);
    if (!rec) return;
    DrawCall& c = *rec;
    c.x = cx;
    c.y = cy;
    // The radius goes in x2, as a circle has no second point.
    c.x2 = r;
    c.color = color;
    c.alpha = alpha;
    c.outline = outline;
}

void RecordingRenderer::line(double x1, double y1, double x2, double y2, double width,
                             Color color, double alpha) {
    DrawCall* const rec = push(DrawCall::Kind::line);
    if (!rec) return;
    DrawCall& c = *rec;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    // The width goes in x3, which a line does not otherwise use.
    c.x3 = width;
    c.color = color;
    c.alpha = alpha;
}

void RecordingRenderer::triangle(double x1, double y1, double x2, double y2, double x3,
                                 double y3, Color color, double alpha, bool outline) {
    DrawCall* const rec = push(DrawCall::Kind::triangle);
    if (!rec) return;
    DrawCall& c = *rec;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.x3 = x3;
    c.y3 = y3;
    c.color = color;
    c.alpha = alpha;
    c.outline = outline;
}

void RecordingRenderer::strip(SpriteId id, const SpriteInfo&, int frame,
                              std::span<const StripVertex> vertices, Color tint, double alpha) {
    DrawCall* const rec = push(DrawCall::Kind::strip);
    if (!rec) return;
    DrawCall& c = *rec;
    c.sprite = id;
    c.frame = frame;
    c.color = tint;
    c.alpha = alpha;
    // Must be read before the insert below, while the size is still the start of this strip's
    // range. After a strip of 6 vertices, one of 4 gets first_vertex 6 and vertex_count 4. Offsets
    // stay right when vertices_ grows and moves, where pointers would not.
    c.first_vertex = vertices_.size();
    c.vertex_count = vertices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void RecordingRenderer::text(FontId font, const FontInfo&, double x, double y, std::string_view s,
                             HAlign, VAlign, double xscale, double yscale, double angle,
                             Color color, double alpha) {
    DrawCall* const rec = push(DrawCall::Kind::text);
    if (!rec) return;
    DrawCall& c = *rec;
    c.font = font;
    c.x = x;
    c.y = y;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.color = color;
    c.alpha = alpha;
    // Copied, because the view's characters need not outlive the call. The alignments are not
    // recorded, so x and y are the anchor as passed, not the text's left top corner.
    c.text.assign(s);
}

}  // namespace engine

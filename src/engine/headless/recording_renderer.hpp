#pragma once
// The recording renderer: keeps every drawing call of the last drawn frame, so tests can read
// what a frame showed, where and in what order, without a screen.
#include <span>
#include <string>
#include <vector>

#include "engine/render.hpp"

namespace engine {

struct DrawCall {
    enum class Kind { sprite, rect, circle, line, triangle, strip, text } kind = Kind::sprite;
    SpriteId sprite = kNoSprite;
    FontId font = -1;
    int frame = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    double xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Color color = kWhite;
    bool outline = false;
    Blend blend = Blend::normal;
    bool overlay = false;  // drawn in window pixels (overlay_end) rather than room coordinates
    // A strip's vertices: a range of the renderer's strip_vertices().
    std::size_t first_vertex = 0, vertex_count = 0;
    std::string text;
};

class RecordingRenderer final : public Renderer {
public:
    // With recording off only the count of calls is kept, and nothing is built (benchmarks,
    // headless runs).
    void set_recording(bool on) { recording_ = on; }

    void begin_frame(int window_w, int window_h) override;
    void end_frame() override { ++frames_drawn_; }
    void set_space(const Space& space) override;
    void set_blend(Blend blend) override { blend_ = blend; }
    void sprite(SpriteId id, const SpriteInfo& info, int frame, double x, double y, double xscale,
                double yscale, double angle, Color tint, double alpha) override;
    void rect(double x1, double y1, double x2, double y2, const Color (&corners)[4], double alpha,
              bool outline) override;
    void circle(double cx, double cy, double r, Color color, double alpha, bool outline) override;
    void line(double x1, double y1, double x2, double y2, double width, Color color,
              double alpha) override;
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color color,
                  double alpha, bool outline) override;
    void strip(SpriteId id, const SpriteInfo& info, int frame,
               std::span<const StripVertex> vertices, Color tint, double alpha) override;
    void text(FontId font, const FontInfo& info, double x, double y, std::string_view s,
              HAlign halign, VAlign valign, double xscale, double yscale, double angle,
              Color color, double alpha) override;
    void flush_textures() override { ++flushes_; }
    bool draws() const override { return recording_; }

    const std::vector<DrawCall>& calls() const { return calls_; }
    // The vertices of a recorded strip.
    std::span<const StripVertex> strip_vertices(const DrawCall& c) const {
        return std::span<const StripVertex>(vertices_).subspan(c.first_vertex, c.vertex_count);
    }
    long frames_drawn() const { return frames_drawn_; }
    // The drawing calls that reached it (the canvas sends none while it does not record).
    long call_count() const { return call_count_; }
    int flushes() const { return flushes_; }
    const Space& space() const { return space_; }

private:
    DrawCall* push(DrawCall::Kind kind);  // null while not recording
    std::vector<DrawCall> calls_;
    std::vector<StripVertex> vertices_;  // of every strip of the frame, kept from frame to frame
    bool recording_ = true;
    bool overlay_ = false;
    Blend blend_ = Blend::normal;
    Space space_{};
    long frames_drawn_ = 0;
    long call_count_ = 0;
    int flushes_ = 0;
};

}  // namespace engine

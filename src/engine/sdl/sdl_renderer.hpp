#pragma once
// The SDL2 drawing backend. On a window it uses SDL's accelerated renderer with batching on;
// for screenshots it uses SDL's software renderer into a surface of the window's size, which
// needs no display. Sprites come from their PNG files when supplied, otherwise from generated
// placeholders (a tinted frame with the sprite's name and frame number), one texture per
// sheet from a PNG; a plain placeholder frame is drawn as fills, its label a small texture of
// its own, and a soft one (or one a strip maps) is a texture; text is drawn with SDL2_ttf.
#include <memory>
#include <string>

#include "engine/render.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // A renderer for the game's window; null (with `error`) when none can be made.
    static std::unique_ptr<SdlRenderer> for_window(SDL_Window* window, Assets& assets,
                                                   std::string& error);
    // A software renderer drawing into a surface of w x h pixels (no display needed).
    static std::unique_ptr<SdlRenderer> offscreen(int w, int h, Assets& assets, std::string& error);
    ~SdlRenderer() override;

    void begin_frame(int window_w, int window_h) override;
    void end_frame() override;
    void set_space(const Space& space) override;
    void set_blend(Blend blend) override;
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
    void flush_textures() override;

    // Offscreen renderers only: writes what was drawn last as a PNG, at the fastest
    // compression. False on failure.
    bool write_png(const std::string& path) const;

    // Offscreen renderers only: one pixel of what was drawn (transparent black outside the
    // surface or on a window renderer). For tests and screenshots.
    struct Pixel {
        Color color = kBlack;
        int alpha = 0;
    };
    Pixel read_pixel(int x, int y) const;

    // How many sprites (a sheet, or placeholder frames) and rendered texts are held as textures
    // right now.
    std::size_t sheet_textures() const;
    std::size_t text_textures() const;
    // The pixels those sprite textures hold.
    std::size_t sheet_texture_pixels() const;

    struct Impl;

private:
    explicit SdlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Draws every call into two renderers: the run's own and a screenshot's.
class TeeRenderer final : public Renderer {
public:
    TeeRenderer(Renderer& a, Renderer& b) : a_(a), b_(b) {}
    void begin_frame(int w, int h) override { a_.begin_frame(w, h); b_.begin_frame(w, h); }
    void end_frame() override { a_.end_frame(); b_.end_frame(); }
    void set_space(const Space& s) override { a_.set_space(s); b_.set_space(s); }
    void set_blend(Blend bl) override { a_.set_blend(bl); b_.set_blend(bl); }
    void sprite(SpriteId id, const SpriteInfo& info, int frame, double x, double y, double xs,
                double ys, double angle, Color tint, double alpha) override {
        a_.sprite(id, info, frame, x, y, xs, ys, angle, tint, alpha);
        b_.sprite(id, info, frame, x, y, xs, ys, angle, tint, alpha);
    }
    void rect(double x1, double y1, double x2, double y2, const Color (&c)[4], double alpha,
              bool outline) override {
        a_.rect(x1, y1, x2, y2, c, alpha, outline);
        b_.rect(x1, y1, x2, y2, c, alpha, outline);
    }
    void circle(double cx, double cy, double r, Color color, double alpha, bool outline) override {
        a_.circle(cx, cy, r, color, alpha, outline);
        b_.circle(cx, cy, r, color, alpha, outline);
    }
    void line(double x1, double y1, double x2, double y2, double width, Color color,
              double alpha) override {
        a_.line(x1, y1, x2, y2, width, color, alpha);
        b_.line(x1, y1, x2, y2, width, color, alpha);
    }
    void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color color,
                  double alpha, bool outline) override {
        a_.triangle(x1, y1, x2, y2, x3, y3, color, alpha, outline);
        b_.triangle(x1, y1, x2, y2, x3, y3, color, alpha, outline);
    }
    void strip(SpriteId id, const SpriteInfo& info, int frame, std::span<const StripVertex> v,
               Color tint, double alpha) override {
        a_.strip(id, info, frame, v, tint, alpha);
        b_.strip(id, info, frame, v, tint, alpha);
    }
    void text(FontId font, const FontInfo& info, double x, double y, std::string_view s,
              HAlign h, VAlign v, double xs, double ys, double angle, Color color,
              double alpha) override {
        a_.text(font, info, x, y, s, h, v, xs, ys, angle, color, alpha);
        b_.text(font, info, x, y, s, h, v, xs, ys, angle, color, alpha);
    }
    void flush_textures() override { a_.flush_textures(); b_.flush_textures(); }
    bool draws() const override { return a_.draws() || b_.draws(); }

private:
    Renderer& a_;
    Renderer& b_;
};

}  // namespace engine

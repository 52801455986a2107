#include "engine/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/png_file.hpp"
#include "engine/sdl/sdl_handles.hpp"
#include "engine/sdl/sdl_placeholder.hpp"
#include "engine/sdl/sdl_text_cache.hpp"

namespace engine {

namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFallbackFont = "DejaVuSans.ttf";
constexpr std::size_t kTextCacheSize = 256;
// The offscreen surface and the placeholder frames drawn into it keep their pixels as bytes B,
// G, R, A: SDL has its fast blends, tints and scaled copies for that layout (ARGB8888 on this
// machine's byte order) and goes pixel by pixel through its generic path for R, G, B, A.
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_BGRA32;

std::uint8_t to_byte(double alpha) {
    if (!(alpha > 0)) return 0;  // also NaN
    if (alpha >= 1) return 255;
    return static_cast<std::uint8_t>(std::lround(alpha * 255));
}

SDL_Color vertex_color(Color c, std::uint8_t a) {
    return SDL_Color{c.r, c.g, c.b, a};
}

SDL_BlendMode sdl_blend(Blend b) {
    switch (b) {
        case Blend::add: return SDL_BLENDMODE_ADD;
        case Blend::opaque: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}

// How the current space maps its coordinates into window pixels.
struct Mapping {
    double fx = 0, fy = 0;  // the origin of `from`
    double tx = 0, ty = 0;  // the origin of `to`
    double sx = 1, sy = 1;  // window pixels per unit
    SDL_FPoint operator()(double x, double y) const {
        return SDL_FPoint{static_cast<float>(tx + (x - fx) * sx),
                          static_cast<float>(ty + (y - fy) * sy)};
    }
};

}  // namespace

struct SdlRenderer::Impl {
    // Members are released in the reverse order: texts and sheets first, then the fonts, the
    // renderer, the surface it draws into, and SDL2_ttf last.
    Assets& assets;
    sdl::TtfUse ttf;
    sdl::SurfacePtr target;  // offscreen renderers: the surface drawn into
    sdl::RendererPtr renderer;
    bool window = false;

    struct Font {
        sdl::FontPtr font;
        bool tried = false;
    };
    std::vector<Font> fonts;  // by FontId
    std::array<sdl::FontPtr, std::size(sdl::LabelFonts::kSizes)> label_fonts;  // the labels' sizes
    sdl::LabelFonts labels;
    bool label_fonts_tried = false;

    // A placeholder frame, made on its first draw. A plain frame is drawn as fills of its
    // look, and only its label is a texture (a few hundred pixels where the whole frame can be
    // a landscape's width); a soft cloud, or a plain frame that a strip maps, is a texture.
    struct Frame {
        sdl::PlainLook look;
        sdl::TexturePtr label;
        SDL_Rect label_box{};  // where the label lies in the frame
        sdl::TexturePtr art;   // the whole frame
        bool made = false, art_tried = false;
    };
    struct Sheet {
        sdl::TexturePtr texture;    // from the sprite's PNG: its frames side by side
        std::vector<Frame> frames;  // else placeholder frames
        bool tried = false;         // made (or failed) since the last flush
        bool held() const {
            return texture || std::any_of(frames.begin(), frames.end(),
                                          [](const Frame& f) { return f.label || f.art; });
        }
    };
    std::vector<Sheet> sheets;  // by SpriteId
    // A frame of a sprite: the texture that holds it and where in that texture it lies.
    struct Piece {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        bool round = false;  // a round cloud about its origin: the same turned or mirrored
    };
    sdl::TextCache texts{kTextCacheSize};

    Mapping map;
    Blend blend = Blend::normal;
    std::vector<SDL_Vertex> verts;  // scratch for the shapes, kept to avoid allocating
    std::vector<int> indices;
    std::vector<SDL_FPoint> points;

    explicit Impl(Assets& a) : assets(a) {}

    void flush() {
        if (renderer) SDL_RenderFlush(renderer.get());
    }

    // --- Fonts ------------------------------------------------------------------------------

    // A font file: first the game's own fonts folder, then the system's DejaVu folder.
    sdl::FontPtr open_font(const std::string& file, int size) const {
        if (!ttf.on()) return nullptr;
        std::vector<std::string> paths;
        if (!file.empty()) {
            if (!assets.dir().empty())
                paths.push_back((std::filesystem::path(assets.dir()) / "fonts" / file).string());
            paths.push_back(std::string(kSystemFontDir) + file);
        }
        paths.push_back(std::string(kSystemFontDir) + kFallbackFont);
        for (const auto& p : paths) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(p, ec)) continue;
            if (TTF_Font* f = TTF_OpenFont(p.c_str(), size)) return sdl::FontPtr(f);
        }
        return nullptr;
    }

    TTF_Font* font(FontId id, const FontInfo& info) {
        if (id < 0) return nullptr;
        if (static_cast<std::size_t>(id) >= fonts.size()) fonts.resize(id + 1);
        Font& f = fonts[id];
        if (!f.tried) {
            f.tried = true;
            f.font = open_font(info.file, info.size);
        }
        return f.font.get();
    }

    const sdl::LabelFonts& placeholder_fonts() {
        if (!label_fonts_tried) {
            label_fonts_tried = true;
            for (std::size_t i = 0; i < label_fonts.size(); ++i) {
                label_fonts[i] = open_font(kFallbackFont, sdl::LabelFonts::kSizes[i]);
                labels.by_size[i] = label_fonts[i].get();
            }
        }
        return labels;
    }

    // --- Textures ---------------------------------------------------------------------------

    sdl::TexturePtr texture_of(SDL_Surface* s) const {
        sdl::TexturePtr t(SDL_CreateTextureFromSurface(renderer.get(), s));
        if (t) SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        return t;
    }

    // A placeholder frame as a texture. The software renderer's texture is a surface: the
    // frame is drawn straight into it, with no surface of its own to make, copy and free.
    sdl::TexturePtr placeholder_texture(const SpriteInfo& info, int frame) {
        if (window) {
            sdl::SurfacePtr art = sdl::make_placeholder_frame(info, frame, placeholder_fonts());
            return art ? texture_of(art.get()) : nullptr;
        }
        sdl::TexturePtr t(SDL_CreateTexture(renderer.get(), kOffscreenFormat,
                                            SDL_TEXTUREACCESS_STREAMING, info.width, info.height));
        SDL_Surface* art = nullptr;
        if (!t || SDL_LockTextureToSurface(t.get(), nullptr, &art) != 0) return nullptr;
        sdl::draw_placeholder_frame(art, info, frame, placeholder_fonts());
        SDL_UnlockTexture(t.get());
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        return t;
    }

    // The sprite's sheet, made on its first draw: from its PNG when there is one that loads,
    // otherwise a placeholder of as many frames, each made on its own first draw.
    Sheet& sheet(SpriteId id, const SpriteInfo& info) {
        if (static_cast<std::size_t>(id) >= sheets.size()) sheets.resize(id + 1);
        Sheet& s = sheets[id];
        if (!s.tried) {
            s.tried = true;
            if (!info.placeholder && !info.file.empty()) {
                sdl::SurfacePtr png(IMG_Load(info.file.c_str()));
                if (png) s.texture = texture_of(png.get());
            }
            if (!s.texture) s.frames.resize(std::max(1, info.frames));
        }
        return s;
    }

    static int clamp_frame(const SpriteInfo& info, int frame) {
        return std::clamp(frame, 0, std::max(1, info.frames) - 1);
    }

    // A plain placeholder frame of the sheet, its look and label made on its first draw.
    const Frame& plain_frame(Sheet& s, const SpriteInfo& info, int f) {
        Frame& fr = s.frames[f];
        if (!fr.made) {
            fr.made = true;
            fr.look = sdl::plain_look(info, f);
            const sdl::Label label = sdl::make_label(info, f, placeholder_fonts());
            if (label.line) {
                fr.label = texture_of(label.line.get());
                fr.label_box = SDL_Rect{label.left, label.top, label.line->w, label.line->h};
            }
        }
        return fr;
    }

    // A frame of the sprite (clamped to its frames) as a piece of a texture: of the PNG's
    // sheet, or the whole placeholder frame. No texture when none could be made.
    Piece piece(SpriteId id, const SpriteInfo& info, int frame) {
        Sheet& s = sheet(id, info);
        const int f = clamp_frame(info, frame);
        if (s.texture) return Piece{s.texture.get(), SDL_Rect{f * info.width, 0, info.width, info.height}};
        Frame& fr = s.frames[f];
        if (!fr.art_tried) {
            fr.art_tried = true;
            fr.art = placeholder_texture(info, f);
        }
        const bool round = info.soft && info.width == info.height && 2 * info.xorig == info.width &&
                           2 * info.yorig == info.height;
        return Piece{fr.art.get(), SDL_Rect{0, 0, info.width, info.height}, round};
    }

    // Draws a w x h piece of a texture so that its point (xo, yo) lands on (x, y) of the
    // current space, scaled (negative flips), turned counterclockwise by angle degrees about
    // that point, tinted and faded.
    void draw_texture(SDL_Texture* tex, const SDL_Rect& src, double xo, double yo, double x,
                      double y, double xscale, double yscale, double angle, Color tint,
                      double alpha) {
        const double xs = xscale * map.sx, ys = yscale * map.sy;
        if (xs == 0 || ys == 0) return;
        const std::uint8_t a = to_byte(alpha);
        if (a == 0) return;
        const SDL_FPoint at = map(x, y);
        const double ax = std::fabs(xs), ay = std::fabs(ys);
        // A flipped piece is mirrored inside its box, so its pivot is measured from the far side.
        const float px = static_cast<float>((xs < 0 ? src.w - xo : xo) * ax);
        const float py = static_cast<float>((ys < 0 ? src.h - yo : yo) * ay);
        const SDL_FRect dst{at.x - px, at.y - py, static_cast<float>(src.w * ax),
                            static_cast<float>(src.h * ay)};
        const int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, a);
        SDL_SetTextureBlendMode(tex, sdl_blend(blend));
        if (angle == 0 && flip == 0) {
            SDL_RenderCopyF(renderer.get(), tex, &src, &dst);
            return;
        }
        if (!window) {
            turned_quad(tex, src, at, px, py, dst.w, dst.h, xs < 0, ys < 0, angle, tint, a);
            return;
        }
        const SDL_FPoint center{px, py};
        // The game turns counterclockwise on a screen whose y points down; SDL turns clockwise.
        SDL_RenderCopyExF(renderer.get(), tex, &src, &dst, -angle, &center,
                          static_cast<SDL_RendererFlip>(flip));
    }

    // The software renderer turns or mirrors a copied piece by making a turned copy of it, as
    // large as the piece on the screen, for every call (a grown smoke puff is hundreds of pixels
    // wide). Two textured triangles draw the same box straight from the sheet instead: the
    // box's corners, w x h with the pivot (px, py) inside it on `at`, turned about the pivot,
    // each carrying its corner of the piece (swapped where it is mirrored).
    void turned_quad(SDL_Texture* tex, const SDL_Rect& src, SDL_FPoint at, float px, float py,
                     float w, float h, bool mirror_x, bool mirror_y, double angle, Color tint,
                     std::uint8_t a) {
        int tw = 0, th = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
        const double rad = angle * std::numbers::pi / 180;
        const double c = std::cos(rad), sn = std::sin(rad);
        // Counterclockwise on a screen whose y points down.
        auto corner = [&](double dx, double dy) {
            return SDL_FPoint{static_cast<float>(at.x + dx * c + dy * sn),
                              static_cast<float>(at.y - dx * sn + dy * c)};
        };
        const float u0 = static_cast<float>(src.x) / tw, u1 = static_cast<float>(src.x + src.w) / tw;
        const float v0 = static_cast<float>(src.y) / th, v1 = static_cast<float>(src.y + src.h) / th;
        const float ul = mirror_x ? u1 : u0, ur = mirror_x ? u0 : u1;
        const float vt = mirror_y ? v1 : v0, vb = mirror_y ? v0 : v1;
        const SDL_Color vc = vertex_color(tint, a);
        const SDL_Vertex quad[4] = {{corner(-px, -py), vc, {ul, vt}},
                                    {corner(w - px, -py), vc, {ur, vt}},
                                    {corner(w - px, h - py), vc, {ur, vb}},
                                    {corner(-px, h - py), vc, {ul, vb}}};
        static constexpr int kTwoTriangles[6] = {0, 1, 2, 0, 2, 3};
        // The tint and the fade ride on the corners.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderGeometry(renderer.get(), tex, quad, 4, kTwoTriangles, 6);
    }

    // A plain placeholder frame drawn as it would be from its texture: placed, scaled (negative
    // mirrors), turned, tinted and faded like any sprite, its rim and fill drawn as fills and its
    // label copied over them. Upright, the frame's edges are rounded to whole pixels so that the
    // rim and the fill tile the box with no gap or overlap; turned, they are coloured triangles.
    void draw_plain(const Frame& fr, const SpriteInfo& info, double x, double y, double xscale,
                    double yscale, double angle, Color tint, double alpha) {
        const double xs = xscale * map.sx, ys = yscale * map.sy;
        if (xs == 0 || ys == 0) return;
        const std::uint8_t a = to_byte(alpha);
        if (a == 0) return;
        const SDL_FPoint at = map(x, y);
        // The tint and the fade as a texture's colour and alpha mods apply them.
        auto mod = [&](Color c, int c_alpha) {
            return SDL_Color{static_cast<Uint8>(c.r * tint.r / 255), static_cast<Uint8>(c.g * tint.g / 255),
                             static_cast<Uint8>(c.b * tint.b / 255), static_cast<Uint8>(c_alpha * a / 255)};
        };
        const SDL_Color rim = mod(fr.look.rim, 255), fill = mod(fr.look.fill, sdl::kPlaceholderAlpha);
        const double r = fr.look.rim_width;
        // The frame's edges across and down: its sides and the rim's inner sides.
        const double us[4] = {0, r, info.width - r, static_cast<double>(info.width)};
        const double vs[4] = {0, r, info.height - r, static_cast<double>(info.height)};
        // The rim's four bands and the fill inside them, as (column, row) ranges of those edges.
        struct Band {
            int u1, u2, v1, v2;
        };
        static constexpr Band kRim[4] = {{0, 3, 0, 1}, {0, 3, 2, 3}, {0, 1, 1, 2}, {2, 3, 1, 2}};
        static constexpr Band kFill{1, 2, 1, 2};
        if (angle == 0) {
            float ex[4], ey[4];
            for (int i = 0; i < 4; ++i) {
                ex[i] = static_cast<float>(std::nearbyint(at.x + (us[i] - info.xorig) * xs));
                ey[i] = static_cast<float>(std::nearbyint(at.y + (vs[i] - info.yorig) * ys));
            }
            auto box = [&](const Band& b) {
                return SDL_FRect{std::min(ex[b.u1], ex[b.u2]), std::min(ey[b.v1], ey[b.v2]),
                                 std::fabs(ex[b.u2] - ex[b.u1]), std::fabs(ey[b.v2] - ey[b.v1])};
            };
            SDL_FRect rects[4];
            int n = 0;
            for (const Band& b : kRim)
                if (const SDL_FRect q = box(b); q.w > 0 && q.h > 0) rects[n++] = q;
            if (n > 0) fill_rects(rects, n, rim);
            if (const SDL_FRect q = box(kFill); q.w > 0 && q.h > 0) fill_rects(&q, 1, fill);
        } else {
            const double rad = angle * std::numbers::pi / 180;
            const double c = std::cos(rad), sn = std::sin(rad);
            // Counterclockwise on a screen whose y points down.
            auto corner = [&](int i, int j) {
                const double dx = (us[i] - info.xorig) * xs, dy = (vs[j] - info.yorig) * ys;
                return SDL_FPoint{static_cast<float>(at.x + dx * c + dy * sn),
                                  static_cast<float>(at.y - dx * sn + dy * c)};
            };
            // Nine cells between the edges, each meeting its neighbours corner to corner: a
            // band's long side would meet the cells beside it midway, and the triangles'
            // rounding would leave hairline gaps along it.
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (us[i + 1] <= us[i] || vs[j + 1] <= vs[j]) continue;
                    const SDL_Color col = i == 1 && j == 1 ? fill : rim;
                    vertex(corner(i, j), col);
                    vertex(corner(i + 1, j), col);
                    vertex(corner(i + 1, j + 1), col);
                    vertex(corner(i, j + 1), col);
                    quad();
                }
            geometry();
        }
        if (!fr.label) return;
        // The label lies over the fill as it lay inside the frame's texture: blended, even where
        // the frame itself is copied opaque (its glyphs' clear surround would wipe the fill).
        const Blend frame_blend = blend;
        if (blend == Blend::opaque) blend = Blend::normal;
        const SDL_Rect& lb = fr.label_box;
        draw_texture(fr.label.get(), SDL_Rect{0, 0, lb.w, lb.h}, info.xorig - lb.x,
                     info.yorig - lb.y, x, y, xscale, yscale, angle, tint, alpha);
        blend = frame_blend;
    }

    // --- Shapes -----------------------------------------------------------------------------

    void vertex(SDL_FPoint p, SDL_Color c) { verts.push_back(SDL_Vertex{p, c, SDL_FPoint{0, 0}}); }

    // Appends a quad of the last four vertices as two triangles.
    void quad() {
        const int b = static_cast<int>(verts.size()) - 4;
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(b + i);
    }

    void geometry() {
        if (!verts.empty())
            SDL_RenderGeometry(
                renderer.get(), nullptr, verts.data(), static_cast<int>(verts.size()),
                indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
        verts.clear();
        indices.clear();
    }

    // A plain rectangle goes to SDL as a rectangle fill. SDL's software renderer turns two
    // triangles that make a plain upright rectangle into such a fill itself but then drops the
    // additive blend, so a glow drawn as a band would not glow; a fill keeps the blend (and is
    // the cheaper call on every renderer).
    void fill_rects(const SDL_FRect* r, int n, SDL_Color c) {
        SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
        SDL_RenderFillRectsF(renderer.get(), r, n);
    }

    void polyline(Color c, std::uint8_t a) {
        SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, a);
        SDL_RenderDrawLinesF(renderer.get(), points.data(), static_cast<int>(points.size()));
        points.clear();
    }
};

namespace {

// Sets up what both kinds of renderer share once their SDL renderer exists.
bool finish(SdlRenderer::Impl& impl, std::string& error) {
    if (!impl.renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(impl.renderer.get(), SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::for_window(SDL_Window* window, Assets& assets,
                                                     std::string& error) {
    if (!window) {
        error = "cannot create a renderer: no window";
        return nullptr;
    }
    // Batching lets SDL send a frame's many sprites to the GPU in few calls.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    auto impl = std::make_unique<Impl>(assets);
    impl->window = true;
    impl->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!impl->renderer)
        impl->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!finish(*impl, error)) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int w, int h, Assets& assets,
                                                    std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "cannot create a surface of " + std::to_string(w) + " x " + std::to_string(h);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(assets);
    impl->target.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kOffscreenFormat));
    if (!impl->target) {
        error = std::string("cannot create a surface: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->target.get()));
    if (!finish(*impl, error)) return nullptr;
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::begin_frame(int window_w, int window_h) {
    SDL_Renderer* r = impl_->renderer.get();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    set_blend(Blend::normal);
    const Rect win{0, 0, static_cast<double>(window_w), static_cast<double>(window_h)};
    set_space(Space{win, win, true});
}

void SdlRenderer::end_frame() {
    if (impl_->window)
        SDL_RenderPresent(impl_->renderer.get());
    else
        impl_->flush();  // the surface holds the frame from here on
}

void SdlRenderer::set_space(const Space& space) {
    Mapping& m = impl_->map;
    m.fx = space.from.x;
    m.fy = space.from.y;
    m.tx = space.to.x;
    m.ty = space.to.y;
    m.sx = space.from.w != 0 ? space.to.w / space.from.w : 1;
    m.sy = space.from.h != 0 ? space.to.h / space.from.h : 1;
    // Nothing drawn in a port spills out of it.
    const int x1 = static_cast<int>(std::lround(space.to.x));
    const int y1 = static_cast<int>(std::lround(space.to.y));
    const int x2 = static_cast<int>(std::lround(space.to.x + space.to.w));
    const int y2 = static_cast<int>(std::lround(space.to.y + space.to.h));
    const SDL_Rect clip{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
    SDL_RenderSetClipRect(impl_->renderer.get(), &clip);
}

void SdlRenderer::set_blend(Blend blend) {
    impl_->blend = blend;
    SDL_SetRenderDrawBlendMode(impl_->renderer.get(), sdl_blend(blend));
}

void SdlRenderer::sprite(SpriteId id, const SpriteInfo& info, int frame, double x, double y,
                         double xscale, double yscale, double angle, Color tint, double alpha) {
    if (id < 0) return;
    Impl::Sheet& s = impl_->sheet(id, info);
    if (!s.texture && !info.soft) {
        const Impl::Frame& fr = impl_->plain_frame(s, info, Impl::clamp_frame(info, frame));
        impl_->draw_plain(fr, info, x, y, xscale, yscale, angle, tint, alpha);
        return;
    }
    const Impl::Piece p = impl_->piece(id, info, frame);
    if (!p.texture) return;
    // A round soft placeholder turned or mirrored about its middle shows the same cloud: the
    // software renderer copies it upright, which costs a fraction of drawing it turned.
    if (p.round && !impl_->window) {
        angle = 0;
        xscale = std::fabs(xscale);
        yscale = std::fabs(yscale);
    }
    impl_->draw_texture(p.texture, p.src, info.xorig, info.yorig, x, y, xscale, yscale, angle,
                        tint, alpha);
}

void SdlRenderer::rect(double x1, double y1, double x2, double y2, const Color (&corners)[4],
                       double alpha, bool outline) {
    const std::uint8_t a = to_byte(alpha);
    if (a == 0) return;
    Impl& im = *impl_;
    const SDL_FPoint p1 = im.map(std::min(x1, x2), std::min(y1, y2));
    const SDL_FPoint p2 = im.map(std::max(x1, x2), std::max(y1, y2));
    std::array<SDL_Color, 4> c;
    for (int i = 0; i < 4; ++i) c[i] = vertex_color(corners[i], a);
    auto corner_quad = [&](float qx1, float qy1, float qx2, float qy2, SDL_Color c_tl,
                           SDL_Color c_tr, SDL_Color c_br, SDL_Color c_bl) {
        im.vertex({qx1, qy1}, c_tl);
        im.vertex({qx2, qy1}, c_tr);
        im.vertex({qx2, qy2}, c_br);
        im.vertex({qx1, qy2}, c_bl);
        im.quad();
    };
    const bool plain =
        corners[1] == corners[0] && corners[2] == corners[0] && corners[3] == corners[0];
    if (!outline) {
        if (plain) {
            const SDL_FRect whole{p1.x, p1.y, p2.x - p1.x, p2.y - p1.y};
            im.fill_rects(&whole, 1, c[0]);
            return;
        }
        corner_quad(p1.x, p1.y, p2.x, p2.y, c[0], c[1], c[2], c[3]);
        im.geometry();
        return;
    }
    // Four bands along the inside of the edges, as thick as one unit of the space (at least
    // a pixel), each shaded between the colours of its two corners.
    const float tx = std::min(static_cast<float>(std::max(1.0, im.map.sx)), (p2.x - p1.x) / 2);
    const float ty = std::min(static_cast<float>(std::max(1.0, im.map.sy)), (p2.y - p1.y) / 2);
    if (plain) {
        const SDL_FRect bands[4] = {{p1.x, p1.y, p2.x - p1.x, ty},
                                    {p1.x, p2.y - ty, p2.x - p1.x, ty},
                                    {p1.x, p1.y + ty, tx, p2.y - p1.y - 2 * ty},
                                    {p2.x - tx, p1.y + ty, tx, p2.y - p1.y - 2 * ty}};
        im.fill_rects(bands, 4, c[0]);
        return;
    }
    corner_quad(p1.x, p1.y, p2.x, p1.y + ty, c[0], c[1], c[1], c[0]);
    corner_quad(p1.x, p2.y - ty, p2.x, p2.y, c[3], c[2], c[2], c[3]);
    corner_quad(p1.x, p1.y + ty, p1.x + tx, p2.y - ty, c[0], c[0], c[3], c[3]);
    corner_quad(p2.x - tx, p1.y + ty, p2.x, p2.y - ty, c[1], c[1], c[2], c[2]);
    im.geometry();
}

void SdlRenderer::circle(double cx, double cy, double r, Color color, double alpha, bool outline) {
    const std::uint8_t a = to_byte(alpha);
    if (a == 0 || !(r > 0)) return;
    Impl& im = *impl_;
    const double rx = r * std::fabs(im.map.sx), ry = r * std::fabs(im.map.sy);
    // Enough segments that the rim looks round at its size on the window.
    const int n = std::clamp(static_cast<int>(std::ceil(std::max(rx, ry) * 0.75)), 12, 128);
    const SDL_FPoint c = im.map(cx, cy);
    auto rim = [&](int i) {
        const double t = 2 * std::numbers::pi * i / n;
        return SDL_FPoint{static_cast<float>(c.x + rx * std::cos(t)),
                          static_cast<float>(c.y + ry * std::sin(t))};
    };
    if (outline) {
        for (int i = 0; i <= n; ++i) im.points.push_back(rim(i % n));
        im.polyline(color, a);
        return;
    }
    const SDL_Color vc = vertex_color(color, a);
    im.vertex(c, vc);
    for (int i = 0; i < n; ++i) im.vertex(rim(i), vc);
    for (int i = 0; i < n; ++i) {
        im.indices.push_back(0);
        im.indices.push_back(1 + i);
        im.indices.push_back(1 + (i + 1) % n);
    }
    im.geometry();
}

void SdlRenderer::line(double x1, double y1, double x2, double y2, double width, Color color,
                       double alpha) {
    const std::uint8_t a = to_byte(alpha);
    if (a == 0) return;
    Impl& im = *impl_;
    const SDL_FPoint p = im.map(x1, y1), q = im.map(x2, y2);
    const double w = width * (std::fabs(im.map.sx) + std::fabs(im.map.sy)) / 2;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double len = std::hypot(dx, dy);
    if (w <= 1 || len == 0) {
        SDL_SetRenderDrawColor(im.renderer.get(), color.r, color.g, color.b, a);
        SDL_RenderDrawLineF(im.renderer.get(), p.x, p.y, q.x, q.y);
        return;
    }
    // A band of the line's width: the ends pushed out sideways by half of it.
    const float nx = static_cast<float>(-dy / len * w / 2);
    const float ny = static_cast<float>(dx / len * w / 2);
    const SDL_Color vc = vertex_color(color, a);
    if (dx == 0 || dy == 0) {  // an upright band is a plain rectangle
        const float x1 = std::min({p.x + nx, p.x - nx, q.x + nx, q.x - nx});
        const float x2 = std::max({p.x + nx, p.x - nx, q.x + nx, q.x - nx});
        const float y1 = std::min({p.y + ny, p.y - ny, q.y + ny, q.y - ny});
        const float y2 = std::max({p.y + ny, p.y - ny, q.y + ny, q.y - ny});
        const SDL_FRect band{x1, y1, x2 - x1, y2 - y1};
        im.fill_rects(&band, 1, vc);
        return;
    }
    im.vertex({p.x + nx, p.y + ny}, vc);
    im.vertex({q.x + nx, q.y + ny}, vc);
    im.vertex({q.x - nx, q.y - ny}, vc);
    im.vertex({p.x - nx, p.y - ny}, vc);
    im.quad();
    im.geometry();
}

void SdlRenderer::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                           Color color, double alpha, bool outline) {
    const std::uint8_t a = to_byte(alpha);
    if (a == 0) return;
    Impl& im = *impl_;
    const SDL_FPoint p[3] = {im.map(x1, y1), im.map(x2, y2), im.map(x3, y3)};
    if (outline) {
        for (int i = 0; i <= 3; ++i) im.points.push_back(p[i % 3]);
        im.polyline(color, a);
        return;
    }
    const SDL_Color vc = vertex_color(color, a);
    for (const SDL_FPoint& v : p) im.vertex(v, vc);
    im.geometry();
}

void SdlRenderer::strip(SpriteId id, const SpriteInfo& info, int frame,
                        std::span<const StripVertex> vertices, Color tint, double alpha) {
    const std::uint8_t a = to_byte(alpha);
    if (id < 0 || a == 0 || vertices.size() < 3) return;
    Impl& im = *impl_;
    const Impl::Piece p = im.piece(id, info, frame);
    if (!p.texture) return;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0)
        return;
    // u and v of the frame become coordinates of the texture that holds it.
    const SDL_Color vc = vertex_color(tint, a);
    for (const StripVertex& v : vertices)
        im.verts.push_back(SDL_Vertex{im.map(v.x, v.y), vc,
                                      SDL_FPoint{static_cast<float>((p.src.x + v.u * p.src.w) / tw),
                                                 static_cast<float>((p.src.y + v.v * p.src.h) / th)}});
    for (int i = 0; i + 2 < static_cast<int>(vertices.size()); ++i)
        for (int k : {i, i + 1, i + 2}) im.indices.push_back(k);
    SDL_SetTextureBlendMode(p.texture, sdl_blend(im.blend));
    SDL_SetTextureColorMod(p.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(p.texture, 255);
    SDL_RenderGeometry(im.renderer.get(), p.texture, im.verts.data(),
                       static_cast<int>(im.verts.size()), im.indices.data(),
                       static_cast<int>(im.indices.size()));
    im.verts.clear();
    im.indices.clear();
}

void SdlRenderer::text(FontId font, const FontInfo& info, double x, double y, std::string_view s,
                       HAlign halign, VAlign valign, double xscale, double yscale, double angle,
                       Color color, double alpha) {
    if (s.empty()) return;
    Impl& im = *impl_;
    TTF_Font* f = im.font(font, info);
    if (!f) return;  // no font could be opened: text is left out, the game goes on
    // The lines of a text of several lines are aligned inside its box, so the alignment is
    // baked into what was rendered; a single line is the same texture whatever the alignment.
    const bool lines = s.find('\n') != std::string_view::npos;
    const int align = !lines                     ? 0
                      : halign == HAlign::center ? TTF_WRAPPED_ALIGN_CENTER
                      : halign == HAlign::right  ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_LEFT;
    sdl::TextCache::Entry* e = im.texts.find(font, align, s);
    if (!e) {
        const std::string str(s);
        const SDL_Color white{255, 255, 255, 255};
        sdl::SurfacePtr surf;
        if (lines) {
            TTF_SetFontWrappedAlign(f, align);
            surf.reset(TTF_RenderUTF8_Blended_Wrapped(f, str.c_str(), white, 0));
        } else {
            surf.reset(TTF_RenderUTF8_Blended(f, str.c_str(), white));
        }
        if (!surf) return;
        sdl::TexturePtr tex = im.texture_of(surf.get());
        if (!tex) return;
        e = &im.texts.insert(font, align, s, std::move(tex), surf->w, surf->h);
    }
    const double xo = halign == HAlign::left ? 0 : halign == HAlign::center ? e->w / 2.0 : e->w;
    const double yo = valign == VAlign::top ? 0 : valign == VAlign::middle ? e->h / 2.0 : e->h;
    im.draw_texture(e->texture.get(), SDL_Rect{0, 0, e->w, e->h}, xo, yo, x, y, xscale, yscale,
                    angle, color, alpha);
}

void SdlRenderer::flush_textures() {
    impl_->flush();
    impl_->sheets.clear();
    impl_->texts.clear();
}

bool SdlRenderer::write_png(const std::string& path) const {
    SDL_Surface* s = impl_->target.get();
    if (!s) return false;
    impl_->flush();
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    const bool ok = write_png_rgba(path, s->w, s->h, static_cast<const std::uint8_t*>(s->pixels),
                                   s->pitch, ByteOrder::bgra);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return ok;
}

SdlRenderer::Pixel SdlRenderer::read_pixel(int x, int y) const {
    SDL_Surface* s = impl_->target.get();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    impl_->flush();
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return {};
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    Uint32 value;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, sizeof value);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    Pixel p;
    Uint8 a = 0;
    SDL_GetRGBA(value, s->format, &p.color.r, &p.color.g, &p.color.b, &a);
    p.alpha = a;
    return p;
}

std::size_t SdlRenderer::sheet_textures() const {
    return static_cast<std::size_t>(
        std::count_if(impl_->sheets.begin(), impl_->sheets.end(),
                      [](const Impl::Sheet& s) { return s.held(); }));
}

std::size_t SdlRenderer::sheet_texture_pixels() const {
    auto pixels = [](const sdl::TexturePtr& t) -> std::size_t {
        int w = 0, h = 0;
        if (!t || SDL_QueryTexture(t.get(), nullptr, nullptr, &w, &h) != 0) return 0;
        return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    };
    std::size_t n = 0;
    for (const Impl::Sheet& s : impl_->sheets) {
        n += pixels(s.texture);
        for (const Impl::Frame& f : s.frames) n += pixels(f.label) + pixels(f.art);
    }
    return n;
}

std::size_t SdlRenderer::text_textures() const {
    return impl_->texts.size();
}

}  // namespace engine

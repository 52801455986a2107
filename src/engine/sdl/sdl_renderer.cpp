#include "engine/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/numbers.hpp"

namespace engine {
namespace {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Keeps SDL_ttf and SDL_image initialised while any renderer lives.
struct LibraryUse {
    LibraryUse() {
        ok = TTF_Init() == 0;
        IMG_Init(IMG_INIT_PNG);
    }
    ~LibraryUse() {
        if (ok) TTF_Quit();
    }
    bool ok = false;
};

std::uint8_t to_byte(double alpha) {
    return static_cast<std::uint8_t>(std::lround(clamp(alpha, 0, 1) * 255));
}

SDL_Color sdl_color(Color c, double alpha) { return SDL_Color{c.r, c.g, c.b, to_byte(alpha)}; }

// A colour of its own for each placeholder, from its name.
Color placeholder_color(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    const double hue = (h % 360) / 60.0;
    const double c = 0.55, x = c * (1 - std::fabs(std::fmod(hue, 2.0) - 1)), m = 0.3;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return rgb(static_cast<int>((r + m) * 255), static_cast<int>((g + m) * 255),
               static_cast<int>((b + m) * 255));
}

std::string font_path(const Assets& assets, const std::string& file) {
    std::error_code ec;
    const std::filesystem::path candidates[] = {
        std::filesystem::path(assets.dir()) / "fonts" / file,
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file,
        std::filesystem::path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    };
    for (const auto& p : candidates)
        if (!assets.dir().empty() || p.is_absolute())
            if (std::filesystem::is_regular_file(p, ec)) return p.string();
    return {};
}

}  // namespace

struct SdlRenderer::Impl {
    LibraryUse libs;
    Assets& assets;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    SurfacePtr surface;  // offscreen renderers only
    Space space{};
    double sx = 1, sy = 1;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<TexturePtr> sheets;  // by sprite id
    std::unordered_map<int, FontPtr> fonts;
    FontPtr label_font;  // for the placeholders' labels
    bool label_font_tried = false;

    struct CachedText {
        TexturePtr texture;
        int w = 0, h = 0;
        std::list<std::string>::iterator lru;
    };
    static constexpr std::size_t kTextCacheSize = 256;
    std::unordered_map<std::string, CachedText> texts;
    std::list<std::string> text_lru;  // most recent first
    std::string key_scratch;

    explicit Impl(Assets& a) : assets(a) {}

    // Room coordinates (or window pixels for the overlay) to the window.
    SDL_FPoint map(double x, double y) const {
        return SDL_FPoint{static_cast<float>(space.to.x + (x - space.from.x) * sx),
                          static_cast<float>(space.to.y + (y - space.from.y) * sy)};
    }

    TTF_Font* font(FontId id, const FontInfo& info) {
        if (auto it = fonts.find(id); it != fonts.end()) return it->second.get();
        FontPtr f;
        if (libs.ok) {
            const std::string path = font_path(assets, info.file);
            if (!path.empty()) f.reset(TTF_OpenFont(path.c_str(), info.size));
        }
        TTF_Font* raw = f.get();
        fonts.emplace(id, std::move(f));
        return raw;
    }

    TTF_Font* labels() {
        if (!label_font_tried) {
            label_font_tried = true;
            const std::string path = font_path(assets, "DejaVuSans.ttf");
            if (libs.ok && !path.empty()) label_font.reset(TTF_OpenFont(path.c_str(), 11));
        }
        return label_font.get();
    }

    SurfacePtr make_placeholder(const SpriteInfo& info) {
        const int w = info.width, h = info.height;
        SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, w * info.frames, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!sheet) return nullptr;
        const Color fill = placeholder_color(info.name);
        const Uint32 fill_px = SDL_MapRGBA(sheet->format, fill.r, fill.g, fill.b, 210);
        const Uint32 edge_px = SDL_MapRGBA(sheet->format, fill.r / 2, fill.g / 2, fill.b / 2, 255);
        for (int f = 0; f < info.frames; ++f) {
            SDL_Rect frame{f * w, 0, w, h};
            SDL_FillRect(sheet.get(), &frame, edge_px);
            const int e = std::min({2, w / 4, h / 4});
            SDL_Rect inner{f * w + e, e, w - 2 * e, h - 2 * e};
            SDL_FillRect(sheet.get(), &inner, fill_px);
            TTF_Font* lf = labels();
            if (!lf || w < 24 || h < 12) continue;
            const std::string label = info.name + " " + std::to_string(f);
            SurfacePtr text(TTF_RenderUTF8_Blended(lf, label.c_str(), SDL_Color{255, 255, 255, 255}));
            if (!text) continue;
            SDL_Rect dst{f * w + (w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
            if (text->w > w - 4) {  // too wide: shrink it into the frame
                const double k = (w - 4.0) / text->w;
                dst = SDL_Rect{f * w + 2, (h - static_cast<int>(text->h * k)) / 2, w - 4,
                               std::max(1, static_cast<int>(text->h * k))};
                SDL_BlitScaled(text.get(), nullptr, sheet.get(), &dst);
            } else {
                SDL_BlitSurface(text.get(), nullptr, sheet.get(), &dst);
            }
        }
        return sheet;
    }

    SDL_Texture* sheet(SpriteId id, const SpriteInfo& info) {
        if (id < 0) return nullptr;
        if (sheets.size() <= static_cast<std::size_t>(id)) sheets.resize(static_cast<std::size_t>(id) + 1);
        TexturePtr& t = sheets[static_cast<std::size_t>(id)];
        if (!t) {
            SurfacePtr s;
            if (!info.placeholder && !info.file.empty()) s.reset(IMG_Load(info.file.c_str()));
            if (!s) s = make_placeholder(info);
            if (!s) return nullptr;
            t.reset(SDL_CreateTextureFromSurface(renderer.get(), s.get()));
        }
        return t.get();
    }

    void geometry(const SDL_Vertex* v, int n, const int* idx, int ni) {
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);
        SDL_RenderGeometry(renderer.get(), nullptr, v, n, idx, ni);
    }

    void polyline(const SDL_FPoint* pts, int n, Color c, double alpha) {
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);
        SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, to_byte(alpha));
        SDL_RenderDrawLinesF(renderer.get(), pts, n);
    }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() {
    // Textures go before their renderer.
    impl_->texts.clear();
    impl_->sheets.clear();
}

std::unique_ptr<SdlRenderer> SdlRenderer::for_window(SDL_Window* window, Assets& assets,
                                                     std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    auto impl = std::make_unique<Impl>(assets);
    impl->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!impl->renderer) impl->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int w, int h, Assets& assets, std::string& error) {
    auto impl = std::make_unique<Impl>(assets);
    impl->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (impl->surface) impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->surface.get()));
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::begin_frame(int, int) {
    SDL_SetRenderDrawBlendMode(impl_->renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer.get(), 0, 0, 0, 255);
    SDL_RenderSetClipRect(impl_->renderer.get(), nullptr);
    SDL_RenderClear(impl_->renderer.get());
    impl_->blend = SDL_BLENDMODE_BLEND;
}

void SdlRenderer::end_frame() {
    if (impl_->surface) SDL_RenderFlush(impl_->renderer.get());
    else SDL_RenderPresent(impl_->renderer.get());
}

void SdlRenderer::set_space(const Space& space) {
    impl_->space = space;
    impl_->sx = space.from.w > 0 ? space.to.w / space.from.w : 1;
    impl_->sy = space.from.h > 0 ? space.to.h / space.from.h : 1;
    SDL_Rect clip{static_cast<int>(space.to.x), static_cast<int>(space.to.y),
                  static_cast<int>(space.to.w), static_cast<int>(space.to.h)};
    SDL_RenderSetClipRect(impl_->renderer.get(), &clip);
}

void SdlRenderer::set_blend(Blend blend) {
    impl_->blend = blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void SdlRenderer::sprite(SpriteId id, const SpriteInfo& info, int frame, double x, double y,
                         double xscale, double yscale, double angle, Color tint, double alpha) {
    SDL_Texture* tex = impl_->sheet(id, info);
    if (!tex || xscale == 0 || yscale == 0) return;
    const SDL_Rect src{frame * info.width, 0, info.width, info.height};
    const double kx = std::fabs(xscale) * impl_->sx, ky = std::fabs(yscale) * impl_->sy;
    // The origin is the pivot; a negative scale mirrors the frame around it.
    const double ox = xscale < 0 ? info.width - info.xorig : info.xorig;
    const double oy = yscale < 0 ? info.height - info.yorig : info.yorig;
    const SDL_FPoint at = impl_->map(x, y);
    const SDL_FRect dst{static_cast<float>(at.x - ox * kx), static_cast<float>(at.y - oy * ky),
                        static_cast<float>(info.width * kx), static_cast<float>(info.height * ky)};
    const SDL_FPoint centre{static_cast<float>(ox * kx), static_cast<float>(oy * ky)};
    const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(tex, impl_->blend);
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, to_byte(alpha));
    // The game's angles turn counterclockwise, SDL's clockwise.
    SDL_RenderCopyExF(impl_->renderer.get(), tex, &src, &dst, -angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::rect(double x1, double y1, double x2, double y2, const Color (&c)[4],
                       double alpha, bool outline) {
    if (outline) {
        const SDL_FPoint p[5] = {impl_->map(x1, y1), impl_->map(x2, y1), impl_->map(x2, y2),
                                 impl_->map(x1, y2), impl_->map(x1, y1)};
        impl_->polyline(p, 5, c[0], alpha);
        return;
    }
    const SDL_FPoint p[4] = {impl_->map(x1, y1), impl_->map(x2, y1), impl_->map(x2, y2),
                             impl_->map(x1, y2)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p[i], sdl_color(c[i], alpha), SDL_FPoint{0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    impl_->geometry(v, 4, idx, 6);
}

void SdlRenderer::circle(double cx, double cy, double r, Color color, double alpha, bool outline) {
    constexpr int kSegments = 48;
    SDL_FPoint ring[kSegments + 1];
    for (int i = 0; i <= kSegments; ++i) {
        const double a = 2 * kPi * i / kSegments;
        ring[i] = impl_->map(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    if (outline) {
        impl_->polyline(ring, kSegments + 1, color, alpha);
        return;
    }
    SDL_Vertex v[kSegments + 1];
    const SDL_Color col = sdl_color(color, alpha);
    v[0] = SDL_Vertex{impl_->map(cx, cy), col, SDL_FPoint{0, 0}};
    for (int i = 0; i < kSegments; ++i) v[i + 1] = SDL_Vertex{ring[i], col, SDL_FPoint{0, 0}};
    int idx[kSegments * 3];
    for (int i = 0; i < kSegments; ++i) {
        idx[i * 3] = 0;
        idx[i * 3 + 1] = i + 1;
        idx[i * 3 + 2] = (i + 1) % kSegments + 1;
    }
    impl_->geometry(v, kSegments + 1, idx, kSegments * 3);
}

void SdlRenderer::line(double x1, double y1, double x2, double y2, double width, Color color,
                       double alpha) {
    if (width <= 1) {
        const SDL_FPoint p[2] = {impl_->map(x1, y1), impl_->map(x2, y2)};
        impl_->polyline(p, 2, color, alpha);
        return;
    }
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0) return;
    const double nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
    const SDL_Color col = sdl_color(color, alpha);
    SDL_Vertex v[4] = {{impl_->map(x1 + nx, y1 + ny), col, {0, 0}},
                       {impl_->map(x2 + nx, y2 + ny), col, {0, 0}},
                       {impl_->map(x2 - nx, y2 - ny), col, {0, 0}},
                       {impl_->map(x1 - nx, y1 - ny), col, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    impl_->geometry(v, 4, idx, 6);
}

void SdlRenderer::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                           Color color, double alpha, bool outline) {
    const SDL_FPoint p[4] = {impl_->map(x1, y1), impl_->map(x2, y2), impl_->map(x3, y3),
                             impl_->map(x1, y1)};
    if (outline) {
        impl_->polyline(p, 4, color, alpha);
        return;
    }
    const SDL_Color col = sdl_color(color, alpha);
    SDL_Vertex v[3] = {{p[0], col, {0, 0}}, {p[1], col, {0, 0}}, {p[2], col, {0, 0}}};
    impl_->geometry(v, 3, nullptr, 0);
}

void SdlRenderer::text(FontId font, const FontInfo& info, double x, double y, std::string_view s,
                       HAlign halign, VAlign valign, double xscale, double yscale, double angle,
                       Color color, double alpha) {
    if (s.empty()) return;
    TTF_Font* f = impl_->font(font, info);
    if (!f) return;
    // Rendered once in white and kept; the colour is a tint.
    std::string& key = impl_->key_scratch;
    key.assign(std::to_string(font));
    key += '\x1f';
    key.append(s);
    auto it = impl_->texts.find(key);
    if (it == impl_->texts.end()) {
        const std::string str(s);
        SurfacePtr surf(TTF_RenderUTF8_Blended(f, str.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surf) return;
        TexturePtr tex(SDL_CreateTextureFromSurface(impl_->renderer.get(), surf.get()));
        if (!tex) return;
        if (impl_->texts.size() >= Impl::kTextCacheSize) {
            impl_->texts.erase(impl_->text_lru.back());
            impl_->text_lru.pop_back();
        }
        impl_->text_lru.push_front(key);
        it = impl_->texts.emplace(key, Impl::CachedText{std::move(tex), surf->w, surf->h, impl_->text_lru.begin()}).first;
    } else {
        impl_->text_lru.splice(impl_->text_lru.begin(), impl_->text_lru, it->second.lru);
    }
    const auto& t = it->second;
    const double kx = std::fabs(xscale) * impl_->sx, ky = std::fabs(yscale) * impl_->sy;
    const double ox = halign == HAlign::left ? 0 : halign == HAlign::center ? t.w / 2.0 : t.w;
    const double oy = valign == VAlign::top ? 0 : valign == VAlign::middle ? t.h / 2.0 : t.h;
    const SDL_FPoint at = impl_->map(x, y);
    const SDL_FRect dst{static_cast<float>(at.x - ox * kx), static_cast<float>(at.y - oy * ky),
                        static_cast<float>(t.w * kx), static_cast<float>(t.h * ky)};
    const SDL_FPoint centre{static_cast<float>(ox * kx), static_cast<float>(oy * ky)};
    SDL_SetTextureBlendMode(t.texture.get(), impl_->blend);
    SDL_SetTextureColorMod(t.texture.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t.texture.get(), to_byte(alpha));
    SDL_RenderCopyExF(impl_->renderer.get(), t.texture.get(), nullptr, &dst, -angle, &centre,
                      SDL_FLIP_NONE);
}

void SdlRenderer::flush_textures() {
    impl_->sheets.clear();
    impl_->texts.clear();
    impl_->text_lru.clear();
}

bool SdlRenderer::write_png(const std::string& path) const {
    if (!impl_->surface) return false;
    SDL_RenderFlush(impl_->renderer.get());
    return IMG_SavePNG(impl_->surface.get(), path.c_str()) == 0;
}

}  // namespace engine

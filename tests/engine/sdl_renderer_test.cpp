// The SDL renderer, drawn offscreen (no display needed) and checked pixel by pixel.
#include "engine/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <cmath>
#include <string>
#include <vector>

#include "engine/sdl/sdl_placeholder.hpp"

namespace engine {
namespace {

constexpr int kW = 1280, kH = 720;

// A box with its origin in the middle, a bar with its origin on its left end, and a
// two-frame square with its origin at the top-left corner.
constexpr const char* kSprites =
    "spr_box - 1 64 48 32 24\n"
    "spr_bar - 1 64 16 0 8\n"
    "spr_pair - 2 40 40 0 0\n"
    "spr_strip - 1 400 60 0 0\n"
    "spr_puff - 1 64 64 0 0 circle 32 32 30 soft\n"
    "spr_cloud - 2 64 64 32 32 soft\n"
    "spr_lamp - 3 60 60 0 0 tints ff0000 00ff00 0000ff\n"
    "spr_dot - 1 6 6 3 3\n";

struct Pt {
    int x, y;
};

struct Corners {
    double x1, y1, x2, y2;
};

struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
    bool empty() const { return x2 < 0; }
    int w() const { return x2 - x1 + 1; }
    int h() const { return y2 - y1 + 1; }
};

Space room_onto(Rect from, Rect to) {
    return Space{from, to, false};
}
const Space kWhole = room_onto({0, 0, kW, kH}, {0, 0, kW, kH});

bool near(Color a, Color b, int tol = 2) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string show(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class SdlRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        assets.parse_sprites(kSprites);
        assets.parse_fonts("fnt_txt DejaVuSans.ttf 24\nfnt_lost no_such_font.ttf 24\n");
        std::string error;
        r = SdlRenderer::offscreen(kW, kH, assets, error);
        ASSERT_TRUE(r) << error;
        r->begin_frame(kW, kH);
        r->set_space(kWhole);
    }

    Color at(int x, int y) const { return r->read_pixel(x, y).color; }
    bool lit(int x, int y) const { return at(x, y) != kBlack; }
    // Lit anywhere within a pixel of (x, y): for thin lines that may fall on either side.
    bool lit_near(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (lit(x + dx, y + dy)) return true;
        return false;
    }
    Box lit_box(int x1, int y1, int x2, int y2) const {
        Box b;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (lit(x, y)) {
                    b.x1 = std::min(b.x1, x);
                    b.y1 = std::min(b.y1, y);
                    b.x2 = std::max(b.x2, x);
                    b.y2 = std::max(b.y2, y);
                }
        return b;
    }
    std::vector<Color> pixels(int x1, int y1, int w, int h) const {
        std::vector<Color> out;
        for (int y = y1; y < y1 + h; ++y)
            for (int x = x1; x < x1 + w; ++x) out.push_back(at(x, y));
        return out;
    }

    void sprite(const char* name, int frame, double x, double y, double xs = 1, double ys = 1,
                double angle = 0, Color tint = kWhite, double alpha = 1) {
        const SpriteId id = assets.sprite(name);
        r->sprite(id, assets.sprite_info(id), frame, x, y, xs, ys, angle, tint, alpha);
    }
    void fill(double x1, double y1, double x2, double y2, Color c, double alpha = 1) {
        const Color cs[4] = {c, c, c, c};
        r->rect(x1, y1, x2, y2, cs, alpha, false);
    }
    void text(std::string_view s, double x, double y, HAlign h = HAlign::left,
              VAlign v = VAlign::top, double xs = 1, double ys = 1, double angle = 0,
              Color c = kWhite, const char* font = "fnt_txt") {
        const FontId f = assets.font(font);
        r->text(f, assets.font_info(f), x, y, s, h, v, xs, ys, angle, c, 1);
    }
    void clear() {
        r->begin_frame(kW, kH);
        r->set_space(kWhole);
    }

    Assets assets;
    std::unique_ptr<SdlRenderer> r;
};

TEST_F(SdlRendererTest, SpriteLandsOnItsOriginAtTheMappedPlaceAndScale) {
    struct Case {
        const char* what;
        const char* sprite;
        Space space;
        double x, y, xs, ys, angle;
        std::vector<Pt> inside, outside;
    };
    const Case cases[] = {
        {"box centred on its origin",
         "spr_box",
         kWhole,
         400,
         300,
         1,
         1,
         0,
         {{400, 300}, {372, 280}, {428, 320}},
         {{364, 300}, {436, 300}, {400, 272}, {400, 328}}},
        {"box at twice the size",
         "spr_box",
         kWhole,
         400,
         300,
         2,
         2,
         0,
         {{340, 256}, {460, 344}},
         {{332, 300}, {468, 300}, {400, 248}, {400, 352}}},
        {"box in a port of half the window",
         "spr_box",
         room_onto({0, 0, kW, kH}, {0, 0, kW / 2, kH / 2}),
         400,
         300,
         1,
         1,
         0,
         {{200, 150}, {186, 140}, {214, 160}},
         {{180, 150}, {220, 150}, {200, 136}, {200, 164}, {400, 300}}},
        {"square through a zoomed, shifted view",
         "spr_pair",
         room_onto({100, 100, kW / 2, kH / 2}, {0, 0, kW, kH}),
         150,
         150,
         1,
         1,
         0,
         {{104, 104}, {176, 176}},
         {{96, 140}, {184, 140}, {140, 96}, {140, 184}}},
        {"bar flipped about its left end",
         "spr_bar",
         kWhole,
         600,
         300,
         -1,
         1,
         0,
         {{540, 300}, {590, 304}},
         {{610, 300}, {530, 300}, {570, 290}}},
        {"bar turned a quarter counterclockwise stands up",
         "spr_bar",
         kWhole,
         600,
         400,
         1,
         1,
         90,
         {{600, 340}, {596, 390}},
         {{600, 410}, {600, 460}, {640, 400}, {610, 360}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        r->set_space(c.space);
        sprite(c.sprite, 0, c.x, c.y, c.xs, c.ys, c.angle);
        for (Pt p : c.inside) EXPECT_TRUE(lit(p.x, p.y)) << "inside " << p.x << "," << p.y;
        for (Pt p : c.outside) EXPECT_FALSE(lit(p.x, p.y)) << "outside " << p.x << "," << p.y;
    }
}

// A turned (and perhaps mirrored or scaled) sprite covers its box turned counterclockwise about
// its origin: every pixel well inside that box is drawn, none well outside it, and its plain fill
// keeps the tint and the fade.
TEST_F(SdlRendererTest, ATurnedSpriteCoversItsBoxTurnedAboutItsOrigin) {
    struct Case {
        const char* what;
        const char* sprite;
        Space space;
        double x, y, xs, ys, angle;
    };
    const Case cases[] = {
        {"box turned 30 degrees", "spr_box", kWhole, 400, 300, 1, 1, 30},
        {"box turned back 30 degrees at twice the size", "spr_box", kWhole, 400, 300, 2, 2, -30},
        {"bar mirrored about its left end and turned 45 degrees", "spr_bar", kWhole, 600, 400, -1, 1, 45},
        {"square mirrored upside down and turned 200 degrees", "spr_pair", kWhole, 500, 350, 1.5, -1, 200},
        {"box turned 60 degrees in a port of half the window", "spr_box",
         room_onto({0, 0, kW, kH}, {100, 50, kW / 2, kH / 2}), 400, 300, 1, 1, 60},
    };
    constexpr double kMargin = 1.5;  // pixels along the edges, where sampling may go either way
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        r->set_space(c.space);
        const SpriteInfo& info = assets.sprite_info(assets.sprite(c.sprite));
        sprite(c.sprite, 0, c.x, c.y, c.xs, c.ys, c.angle);
        const double sx = c.space.to.w / c.space.from.w, sy = c.space.to.h / c.space.from.h;
        const double ox = c.space.to.x + (c.x - c.space.from.x) * sx;
        const double oy = c.space.to.y + (c.y - c.space.from.y) * sy;
        const double xs = c.xs * sx, ys = c.ys * sy;
        const double t = c.angle * std::numbers::pi / 180, cs = std::cos(t), sn = std::sin(t);
        int inside = 0, outside = 0, wrong = 0;
        for (int py = 0; py < kH; py += 2)
            for (int px = 0; px < kW; px += 2) {
                // The pixel's middle, turned back about the origin, in the sprite's own pixels.
                const double ex = px + 0.5 - ox, ey = py + 0.5 - oy;
                const double dx = ex * cs - ey * sn, dy = ex * sn + ey * cs;
                const double u = dx / xs + info.xorig, v = dy / ys + info.yorig;
                const double mu = kMargin / std::fabs(xs), mv = kMargin / std::fabs(ys);
                const bool in = u > mu && u < info.width - mu && v > mv && v < info.height - mv;
                const bool out = u < -mu || u > info.width + mu || v < -mv || v > info.height + mv;
                if (!in && !out) continue;
                (in ? inside : outside) += 1;
                if (lit(px, py) != in) {
                    if (++wrong <= 5) ADD_FAILURE() << (in ? "not drawn " : "drawn ") << px << "," << py;
                }
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(inside, 100);
    }

    // The plain fill of the turned box, tinted and faded, as it is upright.
    clear();
    sprite("spr_pair", 0, 100, 100, 1, 1, 0, rgb(255, 0, 0), 0.5);
    sprite("spr_pair", 0, 400, 100, 1, 1, 45, rgb(255, 0, 0), 0.5);
    // A spot 30 pixels in along both edges from the origin, below the label: upright at
    // (130, 130); turned 45 degrees counterclockwise it lies 42.4 pixels straight right of the
    // origin.
    const Color upright = at(130, 130), turned = at(442, 99);
    EXPECT_TRUE(near(turned, upright, 3)) << show(turned) << " vs " << show(upright);
    EXPECT_GT(upright.r, 20);
    EXPECT_EQ(upright.g + upright.b, 0);

    // Mirrored, the frame shows its rim and label the other way round (mirrored about the
    // origin on its left edge, it lies on the origin's left).
    clear();
    sprite("spr_pair", 0, 100, 100);
    sprite("spr_pair", 0, 600, 100, -1, 1);
    // Only the pixels that differ from their own mirror image in the upright frame (the label's)
    // tell a mirrored frame from an unmirrored one.
    int lopsided = 0, kept = 0;
    for (int y = 100; y < 140; ++y)
        for (int x = 100; x < 140; ++x) {
            if (near(at(x, y), at(239 - x, y), 3)) continue;
            ++lopsided;
            kept += near(at(x, y), at(699 - x, y), 3);
        }
    EXPECT_GT(lopsided, 10);
    EXPECT_GE(kept * 10, lopsided * 9) << kept << " of " << lopsided;
}

TEST_F(SdlRendererTest, PlaceholderIsTintedByItsNameAndLabelledWithItsFrame) {
    // A spot of plain fill: inside the rim, away from the label in the middle.
    const Color fill = sdl::placeholder_color("spr_pair");
    const double a = sdl::kPlaceholderAlpha / 255.0;
    const Color over_black =
        rgb(int(fill.r * a + 0.5), int(fill.g * a + 0.5), int(fill.b * a + 0.5));
    EXPECT_NE(fill, sdl::placeholder_color("spr_box"));

    sprite("spr_pair", 0, 100, 100);
    sprite("spr_pair", 1, 300, 100);
    EXPECT_TRUE(near(at(104, 104), over_black)) << show(at(104, 104)) << " vs " << show(over_black);
    // The rim is darker than the fill.
    const Color rim = at(100, 120);
    EXPECT_LT(rim.r + rim.g + rim.b, over_black.r + over_black.g + over_black.b);

    // Each frame carries its own label: the two frames differ only in the middle.
    const auto f0 = pixels(100, 100, 40, 40), f1 = pixels(300, 100, 40, 40);
    int differ = 0, ink = 0;
    for (std::size_t i = 0; i < f0.size(); ++i) {
        if (f0[i] != f1[i]) ++differ;
        if (!near(f0[i], over_black, 8) && f0[i] != rim) ++ink;
    }
    EXPECT_GT(differ, 0);
    EXPECT_GT(ink, 0);

    // Tint and alpha apply to the placeholder like to any art.
    clear();
    sprite("spr_pair", 0, 100, 100, 1, 1, 0, rgb(255, 0, 0));
    sprite("spr_pair", 0, 300, 100, 1, 1, 0, kWhite, 0.5);
    const Color tinted = at(104, 104), faded = at(304, 104);
    EXPECT_TRUE(near(tinted, rgb(over_black.r, 0, 0))) << show(tinted);
    EXPECT_TRUE(near(faded, rgb(over_black.r / 2, over_black.g / 2, over_black.b / 2)))
        << show(faded);
}

int distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_F(SdlRendererTest, EveryPlaceholderFrameDiffersVisiblyFromItsNeighbours) {
    // Over the game's whole manifest: an animation or a change of state shows without art.
    Assets game;
    game.load(PIBBLETON_ASSETS_DIR);
    int pairs = 0;
    for (SpriteId id = 0; id < static_cast<SpriteId>(game.sprite_count()); ++id) {
        const SpriteInfo& info = game.sprite_info(id);
        for (int f = 0; f + 1 < info.frames; ++f, ++pairs)
            EXPECT_GE(distance(sdl::placeholder_color(info, f), sdl::placeholder_color(info, f + 1)), 60)
                << info.name << " frames " << f << " and " << f + 1;
    }
    EXPECT_GT(pairs, 100);
    // And on the screen: the two frames' plain fill, away from the label.
    sprite("spr_pair", 0, 100, 100);
    sprite("spr_pair", 1, 300, 100);
    EXPECT_GE(distance(at(130, 130), at(330, 130)), 40) << show(at(130, 130)) << show(at(330, 130));
}

// A plain placeholder is drawn as fills and a label. Placed, scaled, mirrored, turned, tinted,
// faded and blended, every pixel of it shows what its frame holds there, mixed with the ground
// as a texture's pixel would be: the rim opaque, the fill see-through, the label's ink over the
// fill. Only the pixels along the frame's and the rim's edges, where sampling goes either way,
// are left out: the rim and the fill meet with no gap or overlap.
TEST_F(SdlRendererTest, APlainPlaceholderDrawnAsFillsShowsItsRimFillAndLabel) {
    struct Case {
        const char* what;
        const char* sprite;
        int frame;
        double x, y, xs, ys, angle;
        Color tint;
        double alpha;
        Blend blend;
        Color ground;
    };
    const Case cases[] = {
        {"upright, off the pixel grid and scaled", "spr_box", 0, 200.4, 150.7, 2.37, 2.37, 0, kWhite, 1, Blend::normal, kBlack},
        {"mirrored and stretched", "spr_bar", 0, 300, 200, -2.5, 3, 0, kWhite, 1, Blend::normal, kBlack},
        {"upside down, second frame", "spr_pair", 1, 150, 250, 2, -2, 0, kWhite, 1, Blend::normal, kBlack},
        {"turned and scaled", "spr_box", 0, 250, 200, 3, 3, 30, kWhite, 1, Blend::normal, kBlack},
        {"mirrored and turned", "spr_strip", 0, 450, 150, -1, 1.5, -20, kWhite, 1, Blend::normal, kBlack},
        {"tinted and faded over white", "spr_box", 0, 250, 200, 3, 3, 0, rgb(255, 128, 0), 0.6, Blend::normal, kWhite},
        {"opaque over white", "spr_box", 0, 150, 150, 3, 3, 0, kWhite, 1, Blend::opaque, kWhite},
        {"added over grey", "spr_box", 0, 250, 200, 3, 3, 0, kWhite, 1, Blend::add, rgb(60, 60, 60)},
        {"too small for a rim", "spr_dot", 0, 250, 200, 10, 10, 0, kWhite, 1, Blend::normal, kBlack},
    };
    constexpr double kRim = 2;         // the rim's width in the frame's pixels
    constexpr double kEdge = 1.5;      // screen pixels either side of an edge that are not compared
    constexpr double kLabelRows = 14;  // the band of the frame, below its rim, that the label lies in
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        fill(0, 0, kW, kH, c.ground);
        const SpriteId id = assets.sprite(c.sprite);
        const SpriteInfo& info = assets.sprite_info(id);
        r->set_blend(c.blend);
        r->sprite(id, info, c.frame, c.x, c.y, c.xs, c.ys, c.angle, c.tint, c.alpha);
        r->set_blend(Blend::normal);
        // A pixel of the frame, of colour `f` and alpha `fa`, tinted, faded and mixed with the
        // ground.
        auto shown = [&](Color f, int fa) {
            const double a = fa / 255.0 * c.alpha;
            auto mix = [&](int frame, int tint, int ground) {
                const double src = frame * tint / 255.0;
                const double v = c.blend == Blend::opaque ? src
                                 : c.blend == Blend::add  ? std::min(255.0, ground + src * a)
                                                          : src * a + ground * (1 - a);
                return int(std::lround(v));
            };
            return rgb(mix(f.r, c.tint.r, c.ground.r), mix(f.g, c.tint.g, c.ground.g),
                       mix(f.b, c.tint.b, c.ground.b));
        };
        const Color fill_c = sdl::placeholder_color(info, c.frame);
        const Color rim_c = rgb(fill_c.r * 11 / 20, fill_c.g * 11 / 20, fill_c.b * 11 / 20);
        const double rim = info.width > 3 * kRim && info.height > 3 * kRim ? kRim : 0;
        const Color want_rim = shown(rim_c, 255), want_fill = shown(fill_c, sdl::kPlaceholderAlpha);
        const double us[] = {0, rim, info.width - rim, double(info.width)};
        const double vs[] = {0, rim, info.height - rim, double(info.height)};
        const double t = c.angle * std::numbers::pi / 180, cs = std::cos(t), sn = std::sin(t);
        int compared = 0, differ = 0, label_band = 0, label_ink = 0, label_fill = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The pixel's middle, turned back about the origin, in the frame's pixels.
                const double ex = x + 0.5 - c.x, ey = y + 0.5 - c.y;
                const double u = (ex * cs - ey * sn) / c.xs + info.xorig;
                const double v = (ex * sn + ey * cs) / c.ys + info.yorig;
                // Near the sides of the box from (us[i], vs[i]) to (us[3 - i], vs[3 - i]).
                const double mu = kEdge / std::fabs(c.xs), mv = kEdge / std::fabs(c.ys);
                auto near_box = [&](int i) {
                    const double u1 = us[i], u2 = us[3 - i], v1 = vs[i], v2 = vs[3 - i];
                    const bool across = u > u1 - mu && u < u2 + mu, down = v > v1 - mv && v < v2 + mv;
                    return (down && (std::fabs(u - u1) < mu || std::fabs(u - u2) < mu)) ||
                           (across && (std::fabs(v - v1) < mv || std::fabs(v - v2) < mv));
                };
                const bool outer_edge = near_box(0);
                const bool inner_edge = rim > 0 && near_box(1);
                const bool inside = u > 0 && u < info.width && v > 0 && v < info.height;
                const bool in_rim = inside && (u < rim || u > info.width - rim || v < rim || v > info.height - rim);
                const Color got = at(x, y);
                if (outer_edge || inner_edge) {
                    // Along an edge a pixel shows one side or the other, never a gap or both.
                    if (rim > 0 && v < rim + kLabelRows && !outer_edge) continue;  // the label may touch it
                    const bool ground = outer_edge && near(got, c.ground, 3);
                    const bool rim_shown = rim > 0 && near(got, want_rim, 3);
                    const bool fill_shown = (inner_edge || rim == 0) && near(got, want_fill, 3);
                    if (!ground && !rim_shown && !fill_shown && ++differ <= 3)
                        ADD_FAILURE() << x << "," << y << " on an edge (" << u << ", " << v
                                      << " of the frame): " << show(got);
                    continue;
                }
                if (inside && !in_rim && rim > 0 && v < rim + kLabelRows) {
                    ++label_band;
                    label_fill += near(got, want_fill, 3);
                    label_ink += distance(got, want_fill) > 60;
                    continue;
                }
                const Color want = !inside ? c.ground : in_rim ? want_rim : want_fill;
                compared += inside;
                if (!near(got, want, 3) && ++differ <= 3)
                    ADD_FAILURE() << x << "," << y << " (" << u << ", " << v << " of the frame): "
                                  << show(got) << ", not " << show(want);
            }
        EXPECT_GT(compared, 1000);
        EXPECT_EQ(differ, 0) << "of " << compared;
        if (rim == 0) continue;
        // The label's band: the fill between its glyphs, and some ink (added, the ink's dark
        // colour brightens the fill a little less, which shows next to nothing).
        EXPECT_GT(label_fill * 2, label_band) << label_fill << " of " << label_band;
        if (c.blend != Blend::add) {
            EXPECT_GT(label_ink * 50, label_band) << label_ink << " of " << label_band;
        }
    }
}

TEST_F(SdlRendererTest, APlainPlaceholderHoldsOnlyItsLabelAsATexture) {
    sprite("spr_strip", 0, 100, 100);
    const std::size_t label = r->sheet_texture_pixels();
    EXPECT_GT(label, 0u);
    EXPECT_LT(label, 400u * 60 / 10) << "a 400 x 60 frame";
    // A strip maps the frame's whole picture, which is then made once and kept.
    const StripVertex quad[4] = {{600, 100, 0, 0}, {600, 160, 0, 1}, {1000, 100, 1, 0}, {1000, 160, 1, 1}};
    const SpriteId id = assets.sprite("spr_strip");
    r->strip(id, assets.sprite_info(id), 0, quad, kWhite, 1);
    r->strip(id, assets.sprite_info(id), 0, quad, kWhite, 1);
    EXPECT_EQ(r->sheet_texture_pixels(), label + 400u * 60);
    EXPECT_EQ(r->sheet_textures(), 1u);
}

TEST_F(SdlRendererTest, ThePlaceholderTrafficLightShowsRedAmberAndGreen) {
    Assets game;
    game.load(PIBBLETON_ASSETS_DIR);
    std::string error;
    auto shot = SdlRenderer::offscreen(kW, kH, game, error);
    ASSERT_TRUE(shot) << error;
    shot->begin_frame(kW, kH);
    shot->set_space(kWhole);
    const SpriteId head = game.sprite("spr_03_tr_light_1_2");
    ASSERT_NE(head, kNoSprite);
    for (int f = 0; f < 3; ++f)
        shot->sprite(head, game.sprite_info(head), f, 200 + 300 * f, 400, 1, 1, 0, kWhite, 1);
    // The head's origin is its bottom middle: a spot in its lower half, off the corner label.
    const Color red = shot->read_pixel(200, 360).color, amber = shot->read_pixel(500, 360).color,
                green = shot->read_pixel(800, 360).color;
    EXPECT_TRUE(red.r > red.g + 80 && red.r > red.b + 80) << show(red);
    EXPECT_TRUE(amber.r > amber.b + 80 && amber.g > amber.b + 60 && amber.r >= amber.g) << show(amber);
    EXPECT_TRUE(green.g > green.r + 60 && green.g > green.b + 60) << show(green);
}

TEST_F(SdlRendererTest, ASoftPlaceholderIsASeeThroughCloudWithNoRimOrLabel) {
    fill(0, 0, 400, 400, kWhite);
    // Drawn black at full alpha over white: its middle is only partly covered, and its corners
    // and edges, where a box would have its rim, not at all.
    sprite("spr_puff", 0, 100, 100, 1, 1, 0, kBlack, 1);
    const Color middle = at(132, 132);
    EXPECT_LT(middle.r, 255);
    EXPECT_GT(middle.r, 110) << show(middle);
    for (const Pt p : {Pt{100, 100}, Pt{163, 100}, Pt{100, 163}, Pt{163, 163}, Pt{132, 100}, Pt{100, 132}})
        EXPECT_EQ(at(p.x, p.y), kWhite) << p.x << "," << p.y;
    // Lighter from the middle out, with no ink of a label anywhere.
    for (int x = 132; x < 163; ++x) EXPECT_LE(at(x, 132).r, at(x + 1, 132).r) << x;
    // A round cloud about its middle looks the same turned or mirrored about it.
    clear();
    fill(0, 0, 800, 400, kWhite);
    sprite("spr_cloud", 1, 200, 200, 2, 2, 0, kBlack, 0.8);
    sprite("spr_cloud", 1, 400, 200, 2, 2, 37, kBlack, 0.8);
    sprite("spr_cloud", 1, 600, 200, -2, 2, -115, kBlack, 0.8);
    int differ = 0;
    for (int y = 136; y < 264; ++y)
        for (int x = 136; x < 264; ++x) {
            differ += !near(at(x, y), at(x + 200, y), 6);
            differ += !near(at(x, y), at(x + 400, y), 6);
        }
    EXPECT_LE(differ, 2 * 128 * 128 / 100);
    EXPECT_LT(at(200, 200).r, 200);
    // The tints of a frame where the manifest gives them.
    clear();
    for (int f = 0; f < 3; ++f) sprite("spr_lamp", f, 100 + 100 * f, 100);
    EXPECT_TRUE(at(140, 140).r > 150 && at(140, 140).g < 20) << show(at(140, 140));
    EXPECT_TRUE(at(240, 140).g > 150 && at(240, 140).r < 20) << show(at(240, 140));
    EXPECT_TRUE(at(340, 140).b > 150 && at(340, 140).g < 20) << show(at(340, 140));
}

TEST_F(SdlRendererTest, APlaceholdersLabelIsSmallAndInItsCornerLeavingItsMiddleFree) {
    // A wide strip, as the parents' gate with its numbers drawn over its middle.
    sprite("spr_strip", 0, 100, 100);
    const Color plain = at(300, 150);
    Box ink;
    for (int y = 102; y < 158; ++y)
        for (int x = 102; x < 498; ++x)
            if (distance(at(x, y), plain) > 60) {
                ink.x1 = std::min(ink.x1, x);
                ink.y1 = std::min(ink.y1, y);
                ink.x2 = std::max(ink.x2, x);
                ink.y2 = std::max(ink.y2, y);
            }
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.x1, 112);
    EXPECT_LT(ink.y1, 108);
    EXPECT_LE(ink.h(), 14) << "the label is one small line";
    EXPECT_LT(ink.x2, 300) << "the middle of the strip stays free";
}

// An assets folder of the test's own, with a manifest, art and fonts written into it.
class SdlRendererFolder : public testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pibbleton_sdl_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "sprites");
        std::filesystem::create_directories(dir / "fonts");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The width of the ink of a text drawn with a font of these assets.
    static int ink_width(Assets& assets, const char* font, std::string_view s) {
        std::string error;
        auto r = SdlRenderer::offscreen(kW, kH, assets, error);
        if (!r) return -1;
        r->begin_frame(kW, kH);
        r->set_space(kWhole);
        const FontId f = assets.font(font);
        r->text(f, assets.font_info(f), 10, 10, s, HAlign::left, VAlign::top, 1, 1, 0, kWhite, 1);
        int x1 = kW, x2 = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < kW; ++x)
                if (r->read_pixel(x, y).color != kBlack) {
                    x1 = std::min(x1, x);
                    x2 = std::max(x2, x);
                }
        return x2 < 0 ? 0 : x2 - x1 + 1;
    }

    std::filesystem::path dir;
};

TEST_F(SdlRendererFolder, SpriteFromItsPngDrawsTheAskedFrameTintedAndFaded) {
    std::ofstream(dir / "sprites.txt") << "spr_three - 3 8 8 4 4\n";
    {
        // Three 8 x 8 frames side by side: red, blue, white.
        sdl::SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 24, 8, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(png);
        const Color colors[3] = {rgb(255, 0, 0), rgb(0, 0, 255), kWhite};
        for (int f = 0; f < 3; ++f) {
            SDL_Rect frame{f * 8, 0, 8, 8};
            SDL_FillRect(png.get(), &frame,
                         SDL_MapRGBA(png->format, colors[f].r, colors[f].g, colors[f].b, 255));
        }
        ASSERT_EQ(IMG_SavePNG(png.get(), (dir / "sprites" / "spr_three.png").c_str()), 0);
    }
    Assets assets;
    assets.load(dir.string());
    const SpriteId id = assets.sprite("spr_three");
    ASSERT_FALSE(assets.sprite_info(id).placeholder);

    std::string error;
    auto r = SdlRenderer::offscreen(kW, kH, assets, error);
    ASSERT_TRUE(r) << error;
    r->begin_frame(kW, kH);
    r->set_space(kWhole);
    struct Case {
        int frame;
        Color tint;
        double alpha;
        Color want;
    };
    const Case cases[] = {
        {0, kWhite, 1, rgb(255, 0, 0)},
        {1, kWhite, 1, rgb(0, 0, 255)},
        {2, rgb(0, 200, 0), 1, rgb(0, 200, 0)},
        {2, kWhite, 0.5, rgb(128, 128, 128)},
        {4, kWhite, 1, kWhite},  // past the last frame: the last one
    };
    double x = 100;
    for (const Case& c : cases) {
        r->sprite(id, assets.sprite_info(id), c.frame, x, 100, 4, 4, 0, c.tint, c.alpha);
        const Color got = r->read_pixel(int(x), 100).color;
        EXPECT_TRUE(near(got, c.want)) << "frame " << c.frame << ": " << show(got);
        EXPECT_EQ(r->read_pixel(int(x) + 20, 100).color, kBlack) << "frame " << c.frame;
        x += 100;
    }
    EXPECT_EQ(r->sheet_textures(), 1u);  // one texture for the whole sheet
}

TEST_F(SdlRendererFolder, StripsMapTheFramesTextureByUAndV) {
    std::ofstream(dir / "sprites.txt") << "spr_halves - 2 8 8 0 0\n";
    {
        // Two 8 x 8 frames side by side; each is two colours, left half and right half.
        sdl::SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(png);
        const Color halves[4] = {rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 255, 0), kWhite};
        for (int i = 0; i < 4; ++i) {
            SDL_Rect half{i * 4, 0, 4, 8};
            SDL_FillRect(png.get(), &half,
                         SDL_MapRGBA(png->format, halves[i].r, halves[i].g, halves[i].b, 255));
        }
        ASSERT_EQ(IMG_SavePNG(png.get(), (dir / "sprites" / "spr_halves.png").c_str()), 0);
    }
    Assets assets;
    assets.load(dir.string());
    const SpriteId id = assets.sprite("spr_halves");
    std::string error;
    auto r = SdlRenderer::offscreen(kW, kH, assets, error);
    ASSERT_TRUE(r) << error;

    // A 64 x 64 quad at x, y as a strip of four points, u running 0..1 or mirrored 1..0, with
    // a degenerate triangle (a repeated point) after it when asked.
    auto quad = [](double x, double y, bool mirrored, bool seam) {
        const double u0 = mirrored ? 1 : 0, u1 = mirrored ? 0 : 1;
        std::vector<StripVertex> v = {
            {x, y, u0, 0}, {x, y + 64, u0, 1}, {x + 64, y, u1, 0}, {x + 64, y + 64, u1, 1}};
        if (seam) v.push_back(v.back());
        return v;
    };
    struct Case {
        const char* what;
        int frame;
        bool mirrored, seam;
        Color tint;
        double alpha;
        Color left, right;
    };
    const Case cases[] = {
        {"frame 0 as it stands", 0, false, false, kWhite, 1, rgb(255, 0, 0), rgb(0, 0, 255)},
        {"u mirrored swaps the halves", 0, true, false, kWhite, 1, rgb(0, 0, 255), rgb(255, 0, 0)},
        {"frame 1 is the next cell of the sheet", 1, false, false, kWhite, 1, rgb(0, 255, 0),
         kWhite},
        {"a degenerate triangle spoils nothing", 1, true, true, kWhite, 1, kWhite, rgb(0, 255, 0)},
        {"tinted", 1, false, false, rgb(200, 0, 0), 1, kBlack, rgb(200, 0, 0)},
        {"faded", 0, false, false, kWhite, 0.5, rgb(128, 0, 0), rgb(0, 0, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r->begin_frame(kW, kH);
        r->set_space(kWhole);
        const auto v = quad(100, 100, c.mirrored, c.seam);
        r->strip(id, assets.sprite_info(id), c.frame, v, c.tint, c.alpha);
        const Color l = r->read_pixel(116, 132).color, rt = r->read_pixel(148, 132).color;
        EXPECT_TRUE(near(l, c.left)) << show(l);
        EXPECT_TRUE(near(rt, c.right)) << show(rt);
        EXPECT_EQ(r->read_pixel(170, 132).color, kBlack) << "nothing beyond the quad";
        EXPECT_EQ(r->read_pixel(132, 170).color, kBlack);
    }
    EXPECT_EQ(r->sheet_textures(), 1u);
}

TEST_F(SdlRendererFolder, FontsAreLookedUpInTheGamesFolderFirst) {
    // The game's folder holds a monospaced face under the system sans face's name, another
    // under a name of its own, and a file that is no font at all.
    const std::filesystem::path mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    ASSERT_TRUE(std::filesystem::exists(mono));
    std::filesystem::copy_file(mono, dir / "fonts" / "DejaVuSans.ttf");
    std::filesystem::copy_file(mono, dir / "fonts" / "Pibbleton.ttf");
    std::ofstream(dir / "fonts" / "Broken.ttf") << "not a font";
    std::ofstream(dir / "fonts.txt") << "fnt_txt DejaVuSans.ttf 24\n"
                                        "fnt_own Pibbleton.ttf 24\n"
                                        "fnt_broken Broken.ttf 24\n";
    Assets game;
    game.load(dir.string());
    Assets system;
    system.parse_fonts("fnt_txt DejaVuSans.ttf 24\n");

    // Proportional and monospaced faces set these letters to clearly different widths.
    const char* s = "Willow mill";
    const int sans = ink_width(system, "fnt_txt", s);
    ASSERT_GT(sans, 50);
    const int from_folder = ink_width(game, "fnt_txt", s);
    EXPECT_GT(std::abs(from_folder - sans), 10) << "the folder's file was not taken first";
    EXPECT_EQ(ink_width(game, "fnt_own", s), from_folder);
    EXPECT_EQ(ink_width(game, "fnt_broken", s), sans) << "a file that is no font falls back";
}

TEST_F(SdlRendererTest, RectsGoThroughTheSpaceAndStayInsideThePort) {
    struct Case {
        const char* what;
        Space space;
        Corners rect;
        std::vector<Pt> inside, outside;
    };
    const Case cases[] = {
        {"the whole window", kWhole, {10, 10, 20, 20}, {{15, 15}}, {{25, 15}, {15, 25}}},
        {"room onto half the window",
         room_onto({0, 0, kW, kH}, {0, 0, kW / 2, kH / 2}),
         {200, 100, 400, 300},
         {{102, 52}, {150, 100}, {198, 148}},
         {{98, 100}, {202, 100}, {150, 48}, {150, 152}, {300, 200}}},
        {"cut off at the port's edge",
         room_onto({0, 0, kW, kH}, {0, 0, kW / 2, kH / 2}),
         {1200, 0, 1600, 100},
         {{620, 20}, {638, 20}},
         {{642, 20}, {700, 20}}},
        {"port in the lower right quarter",
         room_onto({0, 0, kW, kH}, {640, 360, kW / 2, kH / 2}),
         {0, 0, 100, 100},
         {{660, 380}},
         {{630, 380}, {50, 50}, {700, 380}}},
        {"zoomed view of a shifted region",
         room_onto({640, 360, kW / 2, kH / 2}, {0, 0, kW, kH}),
         {700, 400, 710, 410},
         {{130, 90}, {122, 82}},
         {{145, 90}, {130, 75}, {705, 405}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        r->set_space(c.space);
        fill(c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2, rgb(0, 255, 0));
        for (Pt p : c.inside)
            EXPECT_EQ(at(p.x, p.y), rgb(0, 255, 0)) << "inside " << p.x << "," << p.y;
        for (Pt p : c.outside) EXPECT_EQ(at(p.x, p.y), kBlack) << "outside " << p.x << "," << p.y;
    }
}

TEST_F(SdlRendererTest, BlendModesAndAlphaMixWithWhatIsThere) {
    enum class Shape { rect, gradient, wide_line, circle, triangle };
    struct Case {
        const char* what;
        Shape shape;
        Blend blend;
        Color top;
        double alpha;
        Color want;  // over a base of (100, 0, 0)
    };
    const Case cases[] = {
        {"normal covers", Shape::rect, Blend::normal, rgb(0, 0, 100), 1, rgb(0, 0, 100)},
        {"normal at half mixes", Shape::rect, Blend::normal, rgb(0, 0, 200), 0.5, rgb(50, 0, 100)},
        {"add brightens", Shape::rect, Blend::add, rgb(100, 0, 0), 1, rgb(200, 0, 0)},
        {"add mixes colours", Shape::rect, Blend::add, rgb(0, 120, 0), 1, rgb(100, 120, 0)},
        {"add at half adds half", Shape::rect, Blend::add, rgb(0, 0, 200), 0.5, rgb(100, 0, 100)},
        {"add with a gradient", Shape::gradient, Blend::add, rgb(0, 120, 0), 1, rgb(100, 120, 50)},
        {"add with a wide level line", Shape::wide_line, Blend::add, rgb(0, 120, 0), 1,
         rgb(100, 120, 0)},
        {"add with a circle", Shape::circle, Blend::add, rgb(0, 120, 0), 1, rgb(100, 120, 0)},
        {"add with a triangle", Shape::triangle, Blend::add, rgb(0, 120, 0), 1, rgb(100, 120, 0)},
        {"alpha is clamped", Shape::rect, Blend::normal, rgb(0, 0, 100), 7, rgb(0, 0, 100)},
        {"no alpha draws nothing", Shape::rect, Blend::normal, rgb(0, 0, 100), -1, rgb(100, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        fill(0, 0, 200, 200, rgb(100, 0, 0));
        r->set_blend(c.blend);
        switch (c.shape) {
            case Shape::rect:
                fill(50, 50, 150, 150, c.top, c.alpha);
                break;
            case Shape::gradient: {
                // The far corner has blue as well; (100, 100) is a quarter of the way to it.
                const Color cs[4] = {c.top, c.top, rgb(c.top.r, c.top.g, 200), c.top};
                r->rect(50, 50, 250, 250, cs, c.alpha, false);
                break;
            }
            case Shape::wide_line:
                r->line(50, 100, 150, 100, 20, c.top, c.alpha);
                break;
            case Shape::circle:
                r->circle(100, 100, 30, c.top, c.alpha, false);
                break;
            case Shape::triangle:
                r->triangle(60, 60, 160, 100, 60, 140, c.top, c.alpha, false);
                break;
        }
        const Color got = at(100, 100);
        EXPECT_TRUE(near(got, c.want, 3)) << show(got);
        EXPECT_EQ(at(20, 20), rgb(100, 0, 0));
    }
    // Sprites follow the blend mode too.
    clear();
    fill(0, 0, 200, 200, rgb(60, 60, 60));
    r->set_blend(Blend::add);
    sprite("spr_box", 0, 100, 100);
    const Color lit_up = at(72, 80);  // in the box's fill, away from its label
    EXPECT_GT(lit_up.r + lit_up.g + lit_up.b, 3 * 60 + 30) << show(lit_up);
}

TEST_F(SdlRendererTest, RectCornersShadeAGradientAndOutlinesKeepTheInsideEmpty) {
    const Color corners[4] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), kWhite};
    r->rect(100, 100, 300, 300, corners, 1, false);
    const Pt near_corner[4] = {{102, 102}, {297, 102}, {297, 297}, {102, 297}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(at(near_corner[i].x, near_corner[i].y), corners[i], 12))
            << i << ": " << show(at(near_corner[i].x, near_corner[i].y));

    // The outline is one pixel wide along the inside of the edges, shaded the same way.
    clear();
    r->rect(100, 100, 300, 300, corners, 1, true);
    const Pt on_edge[4] = {{101, 100}, {298, 100}, {299, 298}, {100, 298}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(at(on_edge[i].x, on_edge[i].y), corners[i], 12))
            << i << ": " << show(at(on_edge[i].x, on_edge[i].y));
    for (Pt p : {Pt{200, 100}, Pt{200, 299}, Pt{100, 200}, Pt{299, 200}})
        EXPECT_TRUE(lit(p.x, p.y)) << p.x << "," << p.y;
    for (Pt p : {Pt{200, 102}, Pt{200, 297}, Pt{102, 200}, Pt{297, 200}, Pt{200, 200}})
        EXPECT_FALSE(lit(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(SdlRendererTest, ShapesCoverWhatTheyShouldAndNoMore) {
    const Color c = rgb(200, 200, 0);
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<Pt> inside, outside;
        bool thin;  // a one-pixel line: lit within a pixel of the point
    };
    const Space half = room_onto({0, 0, kW, kH}, {0, 0, kW / 2, kH / 2});
    const Case cases[] = {
        {"filled circle",
         [&] { r->circle(640, 360, 100, c, 1, false); },
         {{640, 360}, {735, 360}, {640, 266}, {700, 420}},
         {{716, 436}, {745, 360}, {640, 465}},
         false},
        {"circle outline",
         [&] { r->circle(640, 360, 100, c, 1, true); },
         {{740, 360}, {640, 460}, {540, 360}},
         {{640, 360}, {700, 360}},
         true},
        {"circle in a half port is half as big",
         [&] {
             r->set_space(half);
             r->circle(640, 360, 100, c, 1, false);
         },
         {{320, 180}, {365, 180}},
         {{375, 180}, {640, 360}},
         false},
        {"thin line",
         [&] { r->line(100, 500, 300, 500, 1, c, 1); },
         {{200, 500}, {110, 500}},
         {{200, 504}, {320, 500}},
         true},
        {"wide line",
         [&] { r->line(100, 500, 300, 500, 12, c, 1); },
         {{200, 495}, {200, 505}},
         {{200, 509}, {200, 491}, {310, 500}},
         false},
        {"wide line in a half port is half as wide",
         [&] {
             r->set_space(half);
             r->line(100, 500, 300, 500, 12, c, 1);
         },
         {{100, 252}, {100, 248}},
         {{100, 255}, {100, 245}, {200, 500}},
         false},
        {"diagonal wide line",
         [&] { r->line(100, 100, 300, 300, 20, c, 1); },
         {{200, 200}, {206, 194}},
         {{220, 180}, {180, 220}},
         false},
        {"filled triangle",
         [&] { r->triangle(100, 600, 300, 600, 200, 700, c, 1, false); },
         {{200, 640}, {120, 603}},
         {{120, 680}, {280, 680}, {200, 705}},
         false},
        {"triangle outline",
         [&] { r->triangle(100, 600, 300, 600, 200, 700, c, 1, true); },
         {{200, 600}, {150, 650}, {250, 650}},
         {{200, 630}},
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clear();
        k.draw();
        for (Pt p : k.inside)
            EXPECT_TRUE(k.thin ? lit_near(p.x, p.y) : lit(p.x, p.y))
                << "inside " << p.x << "," << p.y;
        for (Pt p : k.outside) EXPECT_FALSE(lit(p.x, p.y)) << "outside " << p.x << "," << p.y;
    }
}

TEST_F(SdlRendererTest, TextDrawsInItsBoxWhichMovesWithTheAlignment) {
    const char* s = "Hello Pibbleton";
    const int x = 640, y = 360;
    auto ink = [&] { return lit_box(x - 400, y - 200, x + 400, y + 200); };
    text(s, x, y);
    const Box ref = ink();
    ASSERT_FALSE(ref.empty());
    EXPECT_GE(ref.x1, x - 1);
    EXPECT_GE(ref.y1, y - 1);
    EXPECT_GT(ref.w(), 100);
    EXPECT_GT(ref.h(), 10);

    struct Case {
        HAlign h;
        VAlign v;
        double fx, fy;  // how far the box moves left and up, in box widths and heights
    };
    const Case cases[] = {
        {HAlign::center, VAlign::top, 0.5, 0},      {HAlign::right, VAlign::top, 1, 0},
        {HAlign::left, VAlign::middle, 0, 0.5},     {HAlign::left, VAlign::bottom, 0, 1},
        {HAlign::center, VAlign::middle, 0.5, 0.5}, {HAlign::right, VAlign::bottom, 1, 1},
    };
    // The box is the rendered line, a little larger than its ink; the right and bottom
    // alignments tell how much larger.
    clear();
    text(s, x, y, HAlign::right, VAlign::bottom);
    const Box far = ink();
    const double box_w = ref.x1 - far.x1, box_h = ref.y1 - far.y1;
    EXPECT_LE(far.x2, x + 1);
    EXPECT_LE(far.y2, y + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fx " << c.fx << " fy " << c.fy);
        clear();
        text(s, x, y, c.h, c.v);
        const Box b = ink();
        EXPECT_NEAR(b.w(), ref.w(), 1);
        EXPECT_NEAR(b.h(), ref.h(), 1);
        EXPECT_NEAR(ref.x1 - b.x1, c.fx * box_w, 1.0);
        EXPECT_NEAR(ref.y1 - b.y1, c.fy * box_h, 1.0);
    }
}

TEST_F(SdlRendererTest, TextIsTintedScaledTurnedAndSurvivesAMissingFont) {
    const char* s = "Hello Pibbleton";
    text(s, 100, 100);
    const Box ref = lit_box(0, 0, 700, 300);
    ASSERT_FALSE(ref.empty());

    struct Case {
        const char* what;
        std::function<void()> draw;
        std::function<void(const Box&)> check;
    };
    const Case cases[] = {
        {"twice as wide", [&] { text(s, 100, 100, HAlign::left, VAlign::top, 2, 1); },
         [&](const Box& b) {
             EXPECT_NEAR(b.w(), 2 * ref.w(), 3);
             EXPECT_NEAR(b.h(), ref.h(), 1);
         }},
        {"turned a quarter counterclockwise reads upwards",
         [&] { text(s, 300, 290, HAlign::left, VAlign::top, 1, 1, 90); },
         [&](const Box& b) {
             EXPECT_NEAR(b.h(), ref.w(), 3);
             EXPECT_NEAR(b.w(), ref.h(), 3);
             EXPECT_LE(b.y2, 291);
         }},
        {"an unknown font file falls back to the system's font",
         [&] { text(s, 100, 100, HAlign::left, VAlign::top, 1, 1, 0, kWhite, "fnt_lost"); },
         [&](const Box& b) { EXPECT_EQ(b.w(), ref.w()); }},
        {"two lines are taller than one", [&] { text("Hello\nPibbleton", 100, 100); },
         [&](const Box& b) { EXPECT_GT(b.h(), ref.h() * 3 / 2); }},
        {"an empty text draws nothing", [&] { text("", 100, 100); },
         [&](const Box& b) { EXPECT_TRUE(b.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        c.draw();
        c.check(lit_box(0, 0, 700, 300));
    }

    // The colour tints the white rendering: a red text has no green or blue at all.
    clear();
    text(s, 100, 100, HAlign::left, VAlign::top, 1, 1, 0, rgb(255, 0, 0));
    int red = 0;
    for (int yy = ref.y1; yy <= ref.y2; ++yy)
        for (int xx = ref.x1; xx <= ref.x2; ++xx) {
            const Color p = at(xx, yy);
            EXPECT_EQ(p.g + p.b, 0) << xx << "," << yy;
            if (p.r > 200) ++red;
        }
    EXPECT_GT(red, 20);
}

TEST_F(SdlRendererTest, TexturesAreMadeOncePerSheetAndComeBackAfterAFlush) {
    auto draw = [&] {
        for (int i = 0; i < 5; ++i) sprite("spr_box", 0, 100 + i * 80, 100);
        text("Pibbleton", 100, 300);
        text("Pibbleton", 100, 400, HAlign::left, VAlign::top, 1, 1, 0, rgb(0, 255, 0));
    };
    draw();
    EXPECT_EQ(r->sheet_textures(), 1u);
    EXPECT_EQ(r->text_textures(), 1u);  // one rendering serves both colours
    const auto before = pixels(0, 0, 500, 460);

    r->flush_textures();
    EXPECT_EQ(r->sheet_textures(), 0u);
    EXPECT_EQ(r->text_textures(), 0u);
    clear();
    draw();
    EXPECT_EQ(r->sheet_textures(), 1u);
    EXPECT_EQ(r->text_textures(), 1u);
    EXPECT_TRUE(pixels(0, 0, 500, 460) == before);

    // The cache of rendered texts is bounded; the text drawn longest ago makes room.
    for (int i = 0; i < 300; ++i) text("line " + std::to_string(i), 700, 100);
    EXPECT_EQ(r->text_textures(), 256u);
    clear();
    text("Pibbleton", 100, 300);
    EXPECT_FALSE(lit_box(100, 300, 250, 340).empty());
}

TEST_F(SdlRendererTest, WritePngWritesTheFrameAtTheSurfaceSize) {
    fill(100, 100, 200, 200, rgb(255, 0, 0));
    sprite("spr_box", 0, 600, 300);
    r->end_frame();
    const auto path = std::filesystem::temp_directory_path() /
                      ("pibbleton_sdl_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(r->write_png(path.string()));
    sdl::SurfacePtr back(IMG_Load(path.c_str()));
    std::filesystem::remove(path);
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, kW);
    EXPECT_EQ(back->h, kH);
    sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    auto png_at = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return rgb(p[0], p[1], p[2]);
    };
    for (Pt p : {Pt{150, 150}, Pt{50, 50}, Pt{580, 290}, Pt{700, 300}})
        EXPECT_EQ(png_at(p.x, p.y), at(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(png_at(150, 150), rgb(255, 0, 0));
    // Every row lands where it belongs, colour and alpha alike.
    int wrong = 0;
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 5) {
            const auto want = r->read_pixel(x, y);
            const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (rgb(p[0], p[1], p[2]) != want.color || p[3] != want.alpha) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(r->write_png("/nonexistent-folder/shot.png"));
}

TEST(SdlRendererMake, OffscreenRefusesAnEmptySurface) {
    Assets assets;
    for (auto [w, h] : {std::pair{0, 720}, std::pair{1280, 0}, std::pair{-5, -5}}) {
        std::string error;
        EXPECT_FALSE(SdlRenderer::offscreen(w, h, assets, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine

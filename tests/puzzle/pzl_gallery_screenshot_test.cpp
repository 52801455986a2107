// A screenshot of every animal's outline: a test-only room whose one instance draws the
// twenty-two animals, each in its own tile, with its four forms in four colours, through the
// animals' drawing operations and SDL's software renderer. The picture is for a person to look
// at (set PIBBLETON_SHOTS_DIR to keep it); the test checks that each tile shows its four forms
// and stays inside its tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/sdl/sdl_renderer.hpp"
#include "pzl_caller.hpp"

namespace pibbleton {
namespace {

using engine::Color;
using engine::Rect;

constexpr int kCols = 6, kRows = 4;
constexpr double kTileW = 1280.0 / kCols, kTileH = 720.0 / kRows;
// The outline area, as the tiles show it.
constexpr Rect kArea{267, 25, 985 - 267, 616 - 25};
const Color kPaper = engine::rgb(250, 248, 240);
const std::array<Color, 4> kFormColours{engine::rgb(210, 50, 50), engine::rgb(30, 110, 210),
                                        engine::rgb(30, 150, 60), engine::rgb(200, 120, 0)};

double colour_number(Color c) { return c.r + 256.0 * c.g + 65536.0 * c.b; }

// Where animal n (0 to 21) is drawn: its tile less a margin, the area's shape kept.
Rect port_of(int n) {
    const double x = (n % kCols) * kTileW, y = (n / kCols) * kTileH;
    const double k = std::min((kTileW - 12) / kArea.w, (kTileH - 26) / kArea.h);
    const double w = kArea.w * k, h = kArea.h * k;
    return {x + (kTileW - w) / 2, y + 20 + (kTileH - 20 - h) / 2, w, h};
}

class obj_test_pzl_gallery : public GameObject<obj_test_pzl_gallery> {
public:
    static constexpr std::string_view kName = "test_pzl_gallery";

    double form = 0;
    double pzl_event = 0;

    void draw() override {
        Game& g = game();
        engine::Canvas& cv = g.canvas();
        engine::Renderer& r = g.renderer();
        cv.set_color(kPaper);
        cv.rect(0, 0, 1280, 720);
        cv.set_font(g.assets().font("fnt_stats"));
        for (int n = 0; n < kPzlAnimals; ++n) {
            const auto which = static_cast<PzlOutline>(n + 1);
            const double tx = (n % kCols) * kTileW, ty = (n / kCols) * kTileH;
            cv.set_color(engine::rgb(200, 196, 186));
            cv.rect(tx, ty, tx + kTileW - 1, ty + kTileH - 1, true);
            cv.set_color(engine::rgb(90, 90, 90));
            cv.text(tx + 4, ty + 3, pzl_outline(which).animal);
            r.set_space(engine::Space{kArea, port_of(n), false});
            for (int f = 0; f < kPzlForms; ++f) {
                g.glb.GLB_event.set(puzzle_style, PuzzleStyleCell::col_line,
                                    colour_number(kFormColours[static_cast<std::size_t>(f)]));
                form = f;
                pzl_draw(g, which, *this);
            }
            r.set_space(engine::Space{{0, 0, 1280, 720}, {0, 0, 1280, 720}, false});
        }
    }
};

bool near(Color a, Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST(PuzzleOutlineGallery, EveryAnimalShowsItsFourFormsInItsOwnTile) {
    testing::TestGame t{{.standard_rooms = false}};
    Game& g = t.game();
    g.register_object<obj_test_pzl_gallery>();
    g.add_room({"room_test_pzl_gallery", {{"test_pzl_gallery", 0, 0}}, {}});
    t.start();
    testing::store_puzzle_style(g.glb.GLB_event, {.w_line = 8, .col_line = 0, .alfa_line = 1,
                                                  .star_scale_coef = 0.9, .alfa_star = 1});
    std::string error;
    std::unique_ptr<engine::SdlRenderer> shot = engine::SdlRenderer::offscreen(1280, 720, g.assets(), error);
    ASSERT_TRUE(shot) << error;
    g.set_renderer(shot.get());
    t.step();
    g.set_renderer(g.default_renderer());

    if (const char* keep = std::getenv("PIBBLETON_SHOTS_DIR")) {
        EXPECT_TRUE(shot->write_png((std::filesystem::path(keep) / "puzzle_outlines.png").string()));
    }

    for (int n = 0; n < kPzlAnimals; ++n) {
        SCOPED_TRACE(pzl_outline(static_cast<PzlOutline>(n + 1)).animal);
        const Rect p = port_of(n);
        // Each form's colour shows in the tile, in a fair share of it.
        std::array<int, 4> lit{};
        for (int y = int(p.y); y < int(p.y + p.h); ++y)
            for (int x = int(p.x); x < int(p.x + p.w); ++x) {
                const Color c = shot->read_pixel(x, y).color;
                for (std::size_t f = 0; f < 4; ++f) lit[f] += near(c, kFormColours[f], 30);
            }
        for (std::size_t f = 0; f < 4; ++f) EXPECT_GT(lit[f], 60) << "form " << f;
        // Nothing of the outline spills between the tiles' ports.
        const int gap_y = int(p.y) - 3;
        for (int x = int(p.x); x < int(p.x + p.w); ++x)
            for (std::size_t f = 0; f < 4; ++f)
                EXPECT_FALSE(near(shot->read_pixel(x, gap_y).color, kFormColours[f], 30)) << x;
    }
}

}  // namespace
}  // namespace pibbleton

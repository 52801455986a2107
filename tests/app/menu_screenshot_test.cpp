// Screenshots of the menu, the notice, the gate, the settings panel and the pause overlay,
// rendered by the command line's software renderer and probed where the layout puts things.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>

#include "test_game.hpp"

namespace pibbleton {
namespace {

using Rgb = std::array<int, 3>;

struct Probe {
    int x, y;
    Rgb want;
    int tolerance;
};

struct ShotCase {
    const char* name;
    const char* script;  // under tests/fixtures/menu, or "" for none
    long at;
    std::vector<Probe> probes;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

bool near(const Rgb& a, const Rgb& b, int tol) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tol) return false;
    return true;
}

TEST(MenuScreenshots, EachScreenIsLaidOutWhereItBelongs) {
    const Rgb field{186, 226, 242};
    const Rgb overlay{40, 110, 200};
    const ShotCase cases[] = {
        // The plain field between the tiles, and tile 3 standing where it rests.
        {"menu", "", 470, {{850, 420, field, 6}, {1000, 300, {0, 0, 0}, -1}}},
        // The notice's dark letters under the tiles.
        {"notice", "tile1_notice.script", 450, {{850, 420, field, 6}}},
        {"gate", "gate_raise.script", 470, {{850, 420, field, 6}, {300, 700, field, -1}}},
        {"settings panel", "settings_panel_open.script", 470, {{850, 420, field, -1}}},
        {"pause overlay", "pause_resume.script", 370, {{100, 400, overlay, 4}, {1200, 700, overlay, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir d;
        const std::string png = d.file("shot.png");
        std::string cmd = "'" PIBBLETON_EXE "' --headless --frames " + std::to_string(c.at) +
                          " --data-dir '" + d.str() + "' --screenshot '" + png + "' --at " + std::to_string(c.at);
        if (*c.script) cmd += " --script '" PIBBLETON_FIXTURES_DIR "/menu/" + std::string(c.script) + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        SDL_Surface* raw = IMG_Load(png.c_str());
        ASSERT_NE(raw, nullptr);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 1280);
        EXPECT_EQ(s->h, 720);
        for (const Probe& p : c.probes) {
            const Rgb got = pixel(s, p.x, p.y);
            // A negative tolerance asks for anything but the colour.
            if (p.tolerance >= 0) EXPECT_TRUE(near(got, p.want, p.tolerance)) << p.x << "," << p.y << ": " << got[0] << " " << got[1] << " " << got[2];
            else EXPECT_FALSE(near(got, field, 6)) << p.x << "," << p.y << " shows the bare field";
        }
        if (std::string(c.name) == "notice") {
            int letters = 0;  // dark pixels in the band of the notice
            for (int y = 615; y < 645; ++y)
                for (int x = 500; x < 780; ++x) {
                    const Rgb px = pixel(s, x, y);
                    if (px[0] + px[1] + px[2] < 400) ++letters;
                }
            EXPECT_GT(letters, 200);
        }
        SDL_FreeSurface(s);
    }
}

}  // namespace
}  // namespace pibbleton

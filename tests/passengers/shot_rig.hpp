#pragma once
// Pictures of a frame through SDL's software renderer, for the passengers' screenshots: the
// next frame rendered into a picture of the room's size (kept as NAME.png in the folder
// PIBBLETON_SHOTS_DIR names, to be looked at), and the pixels of a sprite placeholder's own
// colour round a place, or that differ between two pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/sdl_placeholder.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "test_game.hpp"

namespace pibbleton::testing {

inline std::unique_ptr<engine::SdlRenderer> shoot(TestGame& t, const char* name) {
    Game& g = t.game();
    std::string error;
    std::unique_ptr<engine::SdlRenderer> shot = engine::SdlRenderer::offscreen(1280, 720, g.assets(), error);
    EXPECT_TRUE(shot) << error;
    if (!shot) return shot;
    g.set_renderer(shot.get());
    t.step();
    g.set_renderer(g.default_renderer());
    if (const char* keep = std::getenv("PIBBLETON_SHOTS_DIR")) {
        EXPECT_TRUE(shot->write_png((std::filesystem::path(keep) / (std::string(name) + ".png")).string()));
    }
    return shot;
}

// Pixels of a sprite placeholder's own colour within half pixels of (x, y).
inline int placeholder_pixels(const engine::SdlRenderer& shot, const char* sprite, int frame, int x, int y, int half) {
    const engine::Color want = engine::sdl::placeholder_color(sprite, frame);
    int n = 0;
    for (int py = y - half; py <= y + half; ++py)
        for (int px = x - half; px <= x + half; ++px) {
            const engine::Color c = shot.read_pixel(px, py).color;
            n += std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40;
        }
    return n;
}

// Pixels within half pixels of (x, y) that differ between two pictures of the same place.
inline int differing_pixels(const engine::SdlRenderer& a, const engine::SdlRenderer& b, int x, int y, int half) {
    int n = 0;
    for (int py = y - half; py <= y + half; ++py)
        for (int px = x - half; px <= x + half; ++px) {
            const engine::Color c = a.read_pixel(px, py).color, d = b.read_pixel(px, py).color;
            n += std::abs(c.r - d.r) + std::abs(c.g - d.g) + std::abs(c.b - d.b) > 12;
        }
    return n;
}

}  // namespace pibbleton::testing

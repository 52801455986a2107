// The splash: 240 frames of logo, a fade to white by 0.01 a frame, then the menu.
#include <gtest/gtest.h>

#include "app/obj_mngr_event.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// In frame f the veil's alpha is (f - 240) * 0.01: 0.01 in frame 241 and 0.99 in frame 339. Frame
// 340 would reach 1, and there the room changes. The loop runs on to 400 so that a second change
// would be counted too.
TEST(Splash, FadesFromTheFrame241AndLeavesForTheMenuInFrame340Once) {
    testing::TestGame t;
    t.start();
    int changes = 0;
    std::string room = t.game().room_name();
    // The -1 stands for a frame that was never read, which no real alpha can be mistaken for.
    double alfa_at_240 = -1, alfa_at_241 = -1, alfa_at_339 = -1;
    for (long f = 1; f <= 400; ++f) {
        t.step();
        if (t.game().room_name() != room) {
            ++changes;
            room = t.game().room_name();
            EXPECT_EQ(f, 340);
            EXPECT_EQ(room, "room_menu");
        }
        // The instance is looked up anew in each frame because it is gone once the menu is
        // entered, and a kept pointer would outlive it.
        if (auto* s = t.game().first<obj_mngr_event>()) {
            if (f == 240) alfa_at_240 = s->white_screen_alfa;
            if (f == 241) alfa_at_241 = s->white_screen_alfa;
            if (f == 339) alfa_at_339 = s->white_screen_alfa;
        }
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(alfa_at_240, 0);
    EXPECT_DOUBLE_EQ(alfa_at_241, 0.01);
    // The value is the sum of 99 small additions, so it is compared with a margin for rounding.
    EXPECT_NEAR(alfa_at_339, 0.99, 1e-9);  // the last drawn frame is almost white
    EXPECT_EQ(t.game().count("mngr_event"), 0);
}

struct ScaleCase {
    long frame;
    double scale;
};

TEST(Splash, TheLogoGrowsFrom09ToFullSizeOverTheFirst180Frames) {
    // The scale is 0.9 + frame / 1800 up to frame 180, so frame 90 gives 0.95, and it stays at 1
    // afterwards. One game serves all cases and only steps forward, so the frames must be listed
    // in rising order.
    const ScaleCase cases[] = {{1, 0.9 + 1.0 / 1800}, {90, 0.95}, {180, 1}, {181, 1}, {300, 1}};
    testing::TestGame t;
    t.start();
    const auto logo = t.game().assets().sprite("spr_00_quorvane");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        while (t.frame() < c.frame) t.step();
        // If the logo is drawn more than once in a frame, the last drawing is the one that is
        // checked.
        const engine::DrawCall* drawn = nullptr;
        for (const auto& call : t.renderer().calls())
            if (call.kind == engine::DrawCall::Kind::sprite && call.sprite == logo) drawn = &call;
        ASSERT_NE(drawn, nullptr);
        EXPECT_DOUBLE_EQ(drawn->xscale, c.scale);
        EXPECT_EQ(drawn->x, 640);
        EXPECT_EQ(drawn->y, 360);
        EXPECT_GE(drawn->alpha, 0.825);
        EXPECT_LE(drawn->alpha, 0.95);
    }
}

TEST(Splash, DrawsTheFieldLogoGlowLabelAndVeilInOrder) {
    testing::TestGame t;
    t.start();
    // Frame 250 is ten frames into the fade, so the veil is present with alpha 10 * 0.01 = 0.10.
    t.step(250);
    const auto& calls = t.renderer().calls();
    auto& assets = t.game().assets();
    std::vector<std::string> order;
    for (const auto& c : calls) {
        if (c.overlay) continue;
        switch (c.kind) {
            case engine::DrawCall::Kind::rect: order.push_back(c.color == engine::kWhite ? "veil" : "field"); break;
            case engine::DrawCall::Kind::sprite:
                order.push_back(c.sprite == assets.sprite("spr_00_flash") ? "glow" : "logo");
                if (c.sprite == assets.sprite("spr_00_flash")) {
                    EXPECT_EQ(c.blend, engine::Blend::add);
                    EXPECT_DOUBLE_EQ(c.alpha, 0.15);
                    EXPECT_GE(c.xscale, 0.5);
                    EXPECT_LT(c.xscale, 1.75);
                }
                break;
            case engine::DrawCall::Kind::text:
                order.push_back("label");
                EXPECT_EQ(c.text, "Pibbleton, v. 1.1.1");
                break;
            // A drawing of an unexpected kind is kept in the list, so it breaks the comparison of
            // the order below.
            default: order.push_back("other");
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"field", "logo", "glow", "label", "veil"}));
    // The index counts in the unfiltered list, so overlay calls recorded ahead of the veil would
    // shift it.
    const auto& veil = calls[4];
    EXPECT_NEAR(veil.alpha, 0.10, 1e-9);
}

// Two games run in step and only one gets input. The cycles of 3 and 7 frames bring the back key
// together with a press, a release or neither, and 100 frames stay well inside the logo's time.
TEST(Splash, IgnoresAllInput) {
    testing::TestGame quiet, busy;
    quiet.start();
    busy.start();
    for (int f = 0; f < 100; ++f) {
        if (f % 3 == 0) busy.press(640, 360);
        if (f % 3 == 1) busy.release();
        if (f % 7 == 0) busy.key(engine::Key::back);
        quiet.step();
        busy.step();
    }
    EXPECT_EQ(quiet.game().first<obj_mngr_event>()->timegotoroom,
              busy.game().first<obj_mngr_event>()->timegotoroom);
    EXPECT_EQ(busy.game().room_name(), "room_start");
}

}  // namespace
}  // namespace pibbleton

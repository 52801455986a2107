// Screenshots of the skeletal animals through SDL's software renderer: the hippo taking off with
// its frog on its head, the kangaroo with a toy robot beside it, a robot dancing, and the tractor
// in the far fields. With no skeletal art the engine draws each skeleton as its box, outlined in
// its tint (white), with its track-0 animation's name; the frog is a sprite placeholder in its
// own colour. The pictures are for a person to look at (set PIBBLETON_SHOTS_DIR to keep them);
// the test checks that each animal's box is drawn where the animal stands.
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/sdl_renderer.hpp"
#include "passenger_rig.hpp"
#include "passengers/obj_03_boar.hpp"
#include "passengers/obj_03_boar_game_button.hpp"
#include "passengers/obj_03_boar_game_decor_1.hpp"
#include "passengers/obj_03_boar_game_mngr.hpp"
#include "passengers/obj_03_boar_game_oreh.hpp"
#include "passengers/obj_03_frog.hpp"
#include "passengers/obj_03_hippo.hpp"
#include "passengers/obj_03_kangaroo.hpp"
#include "passengers/obj_03_robot.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_tractor.hpp"
#include "shot_rig.hpp"

namespace pibbleton {
namespace {

using engine::SdlRenderer;
using testing::shoot;

bool white(engine::Color c) { return c.r > 230 && c.g > 230 && c.b > 230; }

// The share of a skeleton's outline that shows in the picture, white within a pixel of where its
// box lies by the skeleton's size and origin under the instance's scales.
double outline_shown(const SdlRenderer& shot, const engine::Instance& i) {
    const engine::SkeletonInfo& s = i.engine().assets().skeleton_info(i.skeleton_index());
    const double l = i.x - s.xorig * i.image_xscale, r = i.x + (s.width - s.xorig) * i.image_xscale;
    const int x1 = static_cast<int>(std::min(l, r)), x2 = static_cast<int>(std::max(l, r));
    const int y1 = static_cast<int>(i.y - s.yorig * i.image_yscale);
    const int y2 = static_cast<int>(i.y + (s.height - s.yorig) * i.image_yscale);
    auto near_white = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (white(shot.read_pixel(x + dx, y + dy).color)) return true;
        return false;
    };
    int shown = 0, all = 0;
    for (int x = x1 + 2; x < x2 - 2; x += 2, all += 2) shown += near_white(x, y1) + near_white(x, y2);
    for (int y = y1 + 2; y < y2 - 2; y += 2, all += 2) shown += near_white(x1, y) + near_white(x2, y);
    return all ? static_cast<double>(shown) / all : 0;
}

using testing::placeholder_pixels;

struct Stage : testing::Stop {
    template <class T>
    T* animal(double x, double facing) {
        T* a = game().create<T>(x, 555);
        a->random_true = 0;
        a->image_xscale = facing;
        return a;
    }
};

TEST(SkeletalScreenshots, TheHippoTakesOffWithItsFrog) {
    Stage s;
    auto* hippo = s.animal<obj_03_hippo>(640, 1);
    whrite_touch(s.game(), hippo->depth, touch_trick, hippo->id());
    // On to frame 40 of the take-off, the frog riding the hippo's head.
    for (int n = 0; n < 300 && engine::round_even(hippo->image_index) < 40; ++n) s.t.step();
    ASSERT_EQ(engine::round_even(hippo->image_index), 40);
    s.t.step();
    const obj_03_frog* frog = s.game().first<obj_03_frog>();
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->y, 555 - 207);
    auto shot = shoot(s.t, "hippo_take_off");
    ASSERT_TRUE(shot);
    EXPECT_GT(outline_shown(*shot, *hippo), 0.8);
    EXPECT_GT(placeholder_pixels(*shot, "spr_03_frog", 0, static_cast<int>(frog->x), static_cast<int>(frog->y) - 10, 8),
              60);
}

TEST(SkeletalScreenshots, TheKangarooWithARobotBesideIt) {
    Stage s;
    auto* k = s.animal<obj_03_kangaroo>(560, -1);
    whrite_touch(s.game(), k->depth, touch_trick, k->id());
    for (int n = 0; n < 300 && !s.game().exists<obj_03_robot>(); ++n) s.t.step();
    obj_03_robot* robot = s.game().first<obj_03_robot>();
    ASSERT_NE(robot, nullptr);
    robot->robot_first_step_time = 1000;
    s.t.step(3);
    auto shot = shoot(s.t, "kangaroo_and_robot");
    ASSERT_TRUE(shot);
    EXPECT_GT(outline_shown(*shot, *k), 0.8);
    EXPECT_GT(outline_shown(*shot, *robot), 0.8);
    EXPECT_GT(robot->x, k->x + 100);  // beside it, on the side it faces
}

TEST(SkeletalScreenshots, ARobotDancing) {
    Stage s;
    obj_03_robot* robot = s.game().create<obj_03_robot>(640, 555);
    robot->robot_first_step_time = 1000;
    robot->skeleton_animation_set(0, "anim_dance");
    robot->skeleton_animation_set(1, "anim_arms_up");
    robot->skeleton_animation_set(2, "anim_head_up");
    s.t.step(13);
    ASSERT_EQ(robot->part(0), "anim_dance");
    auto shot = shoot(s.t, "robot_dancing");
    ASSERT_TRUE(shot);
    EXPECT_GT(outline_shown(*shot, *robot), 0.8);
}

// A nut game in play: the dispenser open over the platform, the stop button over the clock, a
// nut falling down its column and the boar sent under it with its basket held out in front
// (the basket is the boar's own art: without it the boar shows as its box, the basket's place
// 75 px ahead of it).
TEST(SkeletalScreenshots, ANutGameWithANutFallingIntoTheBasket) {
    Stage s;
    auto* boar = s.animal<obj_03_boar>(500, 1);
    Game& g = s.game();
    auto tap = [&](double x, double y) {
        s.tap(x, y);
        s.t.step();
    };
    tap(500, 555 - 170);  // the boar's head: the invitation
    tap(500 - 86, 555 - 80);  // the spot in front of it: the game
    ASSERT_TRUE(g.exists<obj_03_boar_game_mngr>());
    const obj_03_boar_game_oreh* nut = nullptr;
    for (int n = 0; n < 600 && !nut; ++n) {
        s.t.step();
        nut = g.first<obj_03_boar_game_oreh>();
    }
    ASSERT_NE(nut, nullptr);
    const double m = g.first<obj_03_boar_game_mngr>()->x;
    // The band of the nut's column.
    int band = 0;
    while (band < 3 && std::abs(nut->x - m - obj_03_boar_game_mngr::kColumnDx[band]) > 1) ++band;
    const obj_03_boar::Band& b = obj_03_boar::kBands[band];
    tap(m + (b.left + b.right) / 2, 600);
    for (int n = 0; n < 300 && nut->y < 300; ++n) s.t.step();
    ASSERT_EQ(boar->pose, obj_03_boar::pose_play_stay);
    const double basket = g.glb.GLB_event(EventRow::boar_game, BoarGameCell::basket_x);
    EXPECT_LT(std::abs(nut->x - basket), 45) << "the basket under the nut";
    auto shot = shoot(s.t, "nut_game");
    ASSERT_TRUE(shot);
    EXPECT_GT(outline_shown(*shot, *boar), 0.8);
    EXPECT_GT(outline_shown(*shot, *g.first<obj_03_boar_game_decor_1>()), 0.5);
    // The nut, turned as it falls, is drawn in its placeholder's hue, a little darker.
    const engine::Color want = engine::sdl::placeholder_color("spr_03_boar_game_oreh", 0);
    int nut_pixels = 0;
    for (int py = static_cast<int>(nut->y) - 8; py <= static_cast<int>(nut->y) + 8; ++py)
        for (int px = static_cast<int>(nut->x) - 8; px <= static_cast<int>(nut->x) + 8; ++px) {
            const engine::Color c = shot->read_pixel(px, py).color;
            const double k = want.r ? static_cast<double>(c.r) / want.r : 0;
            nut_pixels += k > 0.6 && k <= 1.05 && std::abs(c.g - want.g * k) < 12 && std::abs(c.b - want.b * k) < 12;
        }
    EXPECT_GT(nut_pixels, 200);
    const obj_03_boar_game_button* button = g.first<obj_03_boar_game_button>();
    EXPECT_GT(placeholder_pixels(*shot, "spr_03_boar_game_button", 0, static_cast<int>(button->x),
                                 static_cast<int>(button->y), 8),
              60);
}

TEST(SkeletalScreenshots, TheTractorInTheFarFields) {
    testing::TestGame t;
    t.start();
    Game& g = t.game();
    g.room_goto("room_train");
    t.step();
    g.destroy(g.first<obj_03_mngr_train>());  // the test drives the world
    const auto drive = [&](double speed) {
        g.glb.GLB_event.set(EventRow::train, TrainCell::scroll_speed, speed);
        t.step();
    };
    while (!g.exists<obj_03_tractor>()) drive(16);
    for (int n = 0; n < 20000 && g.first<obj_03_tractor>()->x > 900; ++n) drive(16);
    engine::Instance* tractor = g.first<obj_03_tractor>();
    ASSERT_LE(tractor->x, 900);
    g.glb.GLB_event.set(EventRow::train, TrainCell::scroll_speed, 0);
    auto shot = shoot(t, "tractor");
    ASSERT_TRUE(shot);
    // The nearer layers lie over the far fields and tint it, so the tractor is told by what it
    // changes: the same frame with the tractor hidden.
    tractor->visible = false;
    auto without = shoot(t, "tractor_hidden");
    ASSERT_TRUE(without);
    const engine::SkeletonInfo& sk = g.assets().skeleton_info(tractor->skeleton_index());
    const int x1 = static_cast<int>(tractor->x - sk.xorig), y1 = static_cast<int>(tractor->y - sk.yorig);
    int changed = 0, changed_outside = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const engine::Color a = shot->read_pixel(x, y).color, b = without->read_pixel(x, y).color;
            const bool differs = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
            const bool inside = x >= x1 - 2 && x <= x1 + sk.width + 2 && y >= y1 - 2 && y <= y1 + sk.height + 2;
            (inside ? changed : changed_outside) += differs;
        }
    EXPECT_GT(changed, 800);  // its box, its wedge and its label
    // Elsewhere only what moves by itself changes (the mill's sails, a bird), far more thinly.
    const double box = (sk.width + 5.0) * (sk.height + 5.0);
    EXPECT_GT(changed / box, 20 * changed_outside / (1280.0 * 720.0 - box)) << changed << " " << changed_outside;
}

}  // namespace
}  // namespace pibbleton

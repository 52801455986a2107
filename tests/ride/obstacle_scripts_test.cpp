// The two obstacles played through from recorded input (tests/fixtures/obstacles/*.script,
// seed 7): the train drives up to the hay cart and halts, nine bales are carried in (one first
// let go beside the cart, which fades and comes back to its pile), the driver dances and the
// train goes on; the train drives up to the apple heap and halts, a finger sweeps the heap until
// 20 apples are left, the heap opens and the train goes on. Each run also takes a screenshot
// with SDL's software renderer: the cart with its bales, the heap, and grass along the track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/headless/script.hpp"
#include "engine/numbers.hpp"
#include "engine/sdl/sdl_placeholder.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "ride/obj_03_apple.hpp"
#include "ride/obj_03_cart.hpp"
#include "ride/obj_03_frgr_grass.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_heap_apple.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// The train room after its first frame, the track emptied and the script loaded; the test
// places the obstacle.
struct ScriptedRide {
    testing::TestGame t;
    explicit ScriptedRide(const char* script_file) : t({.seed = 7}) {
        engine::Script script;
        std::string error;
        EXPECT_TRUE(engine::load_script(std::string(PIBBLETON_FIXTURES_DIR "/obstacles/") + script_file, script, error))
            << error;
        t.platform().set_script(script);
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
    }
    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    double train(TrainCell c) { return ev()(EventRow::train, c); }
    obj_03_mngr_train& loco() { return *g().first<obj_03_mngr_train>(); }
    void step_to(long frame) {
        while (t.frame() < frame) t.step();
    }
};

// One frame drawn also by SDL's software renderer into a picture of the window's size. The
// pictures go to a temporary folder, or to the folder PIBBLETON_SHOTS_DIR names, to be looked at.
class Screenshot {
public:
    Screenshot(testing::TestGame& t, const testing::TempDir& dir, const std::string& name) {
        const char* keep = std::getenv("PIBBLETON_SHOTS_DIR");
        const std::string png = keep ? std::string(keep) + "/" + name : dir.file(name);
        std::string error;
        shot_ = engine::SdlRenderer::offscreen(1280, 720, t.game().assets(), error);
        EXPECT_TRUE(shot_) << error;
        if (!shot_) return;
        engine::TeeRenderer tee(*t.game().default_renderer(), *shot_);
        t.game().set_renderer(&tee);
        t.step();
        t.game().set_renderer(t.game().default_renderer());
        EXPECT_TRUE(shot_->write_png(png));
        EXPECT_GT(std::filesystem::file_size(png), 10000u);
    }
    // Whether the pixel shows the placeholder of this sprite frame, drawn over whatever lay
    // beneath it (a placeholder covers 200 / 255 of what is below).
    bool shows(engine::Assets& a, const char* sprite, int frame, double x, double y) const {
        if (!shot_) return false;
        const engine::Color want = engine::sdl::placeholder_color(a.sprite_info(a.sprite(sprite)), frame);
        const engine::Color got = shot_->read_pixel(static_cast<int>(x), static_cast<int>(y)).color;
        auto near = [](int p, int q) { return std::abs(p - q) <= 60; };
        return near(want.r, got.r) && near(want.g, got.g) && near(want.b, got.b);
    }

private:
    std::unique_ptr<engine::SdlRenderer> shot_;
};

std::vector<double> compress(const std::vector<double>& states) {
    std::vector<double> out;
    for (double s : states)
        if (out.empty() || out.back() != s) out.push_back(s);
    return out;
}

TEST(ObstacleScripts, TheHayCartStopsTheTrainNineBalesAreLoadedAndTheTrainGoesOn) {
    ScriptedRide r("hay_cart.script");
    auto* cart = r.g().create<obj_03_cart>(2500, 655);
    const engine::InstanceId cart_id = cart->id();
    std::vector<obj_03_hay*> bales;
    r.g().each<obj_03_hay>([&](obj_03_hay& h) { bales.push_back(&h); });
    ASSERT_EQ(bales.size(), 9u);

    // Driven up to the cart, the train halts before its stop point.
    r.step_to(1000);
    EXPECT_NEAR(r.train(TrainCell::train_velocity), 0, 1e-9);
    EXPECT_LT(std::fabs(r.train(TrainCell::scroll_speed)), 0.01);
    ASSERT_NEAR(cart->x, 742.3, 0.5) << "the script's presses are laid out for the cart standing here";
    EXPECT_GE(r.ev()(EventRow::hay_cart, HayCartCell::cart_stop_x), r.train(TrainCell::loco_x) + 210 - 1);
    EXPECT_EQ(r.loco().mouse_pose, driver_alert);

    // Loading: every state each bale passes through, the sounds, the squashes and the dips.
    std::vector<std::vector<double>> states(9);
    std::size_t taps = 0, ins = 0;
    int squashes = 0, dips = 0;
    long full_at = 0, dance_at = 0;
    testing::TempDir dir;
    bool shot_taken = false;
    while (r.t.frame() < 1750) {
        if (r.t.frame() + 1 == 1585) {  // eight bales in the cart, the last on its pile
            Screenshot shot(r.t, dir, "hay_cart.png");
            shot_taken = true;
            engine::Assets& a = r.g().assets();
            EXPECT_TRUE(shot.shows(a, "spr_03_cart", 2, cart->x + 100, cart->y - 80));
            EXPECT_EQ(bales[8]->hay_event, hay_on_pile);
            EXPECT_TRUE(shot.shows(a, "spr_03_hay", static_cast<int>(bales[8]->hay_texture), bales[8]->x, bales[8]->y));
            EXPECT_EQ(bales[7]->hay_event, hay_in_cart);
            EXPECT_TRUE(shot.shows(a, "spr_03_hay", static_cast<int>(bales[7]->hay_image), bales[7]->x, bales[7]->y));
        } else {
            r.t.step();
        }
        taps += r.t.plays(104);
        ins += r.t.plays(102) + r.t.plays(103);
        squashes += cart->cart_squash == obj_03_cart::kSquashed;
        bool all_dip = true, any_in = false;
        for (std::size_t k = 0; k < 9; ++k) {
            states[k].push_back(bales[k]->hay_event);
            if (bales[k]->hay_event == hay_in_cart) {
                any_in = true;
                all_dip &= bales[k]->scale_coef > 0;
            }
        }
        dips += any_in && all_dip;
        const double count = r.ev()(EventRow::hay_cart, HayCartCell::cart_hay_count);
        if (count < 9) {
            ASSERT_LE(r.train(TrainCell::train_velocity), 0.5) << "the train passed the cart at frame " << r.t.frame();
        } else if (!full_at) {
            full_at = r.t.frame();
        }
        if (!dance_at && r.loco().mouse_pose == driver_dance) dance_at = r.t.frame();
    }
    EXPECT_TRUE(shot_taken);
    // A bale let go just above the load may settle in the frame of its drop.
    const std::vector<double> straight{hay_on_pile, hay_dragged, hay_dropping, hay_in_cart};
    const std::vector<double> onto_the_load{hay_on_pile, hay_dragged, hay_in_cart};
    for (std::size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        if (k == 2) {  // let go beside the cart first: it falls, fades and comes back
            EXPECT_EQ(compress(states[k]), (std::vector<double>{hay_on_pile, hay_dragged, hay_falling_back, hay_returning,
                                                                hay_on_pile, hay_dragged, hay_dropping, hay_in_cart}));
        } else {
            const auto seen = compress(states[k]);
            EXPECT_TRUE(seen == straight || seen == onto_the_load) << ::testing::PrintToString(seen);
        }
        EXPECT_EQ(bales[k]->hay_hit, 0);
    }
    EXPECT_EQ(taps, 10u);  // ten grabs
    EXPECT_EQ(ins, 9u);
    EXPECT_EQ(squashes, 9);
    EXPECT_GT(dips, 9 * 5);
    ASSERT_GT(full_at, 0);
    EXPECT_GE(dance_at, full_at);
    EXPECT_LE(dance_at, full_at + 2);

    // The right arrow sends the train on, the cart scrolls away and goes, and with it the
    // bales in it; nothing is left of the cart.
    r.step_to(1900);
    EXPECT_GT(r.train(TrainCell::train_velocity), 5);
    EXPECT_FALSE(testing::lives(r.g(), cart_id));
    EXPECT_EQ(r.g().count<obj_03_cart_collisionMask>(), 0);
    EXPECT_EQ(r.g().count<obj_03_hay>(), 0);
    EXPECT_GE(r.ev()(EventRow::hay_cart, HayCartCell::cart_hay_count), 9);
}

TEST(ObstacleScripts, TheAppleHeapStopsTheTrainUntilTwentyAreLeftThenTheTrainGoesOn) {
    ScriptedRide r("apple_heap.script");
    r.t.without_sound_director();  // the test reads the throw requests and answers them itself
    r.g().create<obj_03_heap_apple>(2500, 630);
    EXPECT_EQ(r.g().count<obj_03_apple>(), 100);
    EXPECT_EQ(r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_count), 88);
    r.t.step();
    int orchard = 0;
    r.g().each<obj_03_mdgr_trees>([&](obj_03_mdgr_trees& tree) { orchard += tree.image_index >= 15; });
    EXPECT_EQ(orchard, 4);

    r.step_to(999);
    testing::TempDir dir;
    {
        // The heap standing whole before the train: the last apple of the top row lies on top.
        std::vector<obj_03_apple*> apples;
        r.g().each<obj_03_apple>([&](obj_03_apple& a) { apples.push_back(&a); });
        Screenshot shot(r.t, dir, "apple_heap.png");
        const obj_03_apple& top = *apples[87];
        EXPECT_EQ(top.y, 490);
        EXPECT_TRUE(shot.shows(r.g().assets(), "spr_03_apples", static_cast<int>(top.apple_image), top.x, top.y));
    }
    EXPECT_NEAR(r.train(TrainCell::train_velocity), 0, 1e-9);
    EXPECT_NEAR(r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_x), 944.8, 0.5)
        << "the script's sweeps are laid out for the heap standing here";
    EXPECT_EQ(r.loco().mouse_pose, driver_alert);

    Table& snd = r.g().glb.GLB_sounds;
    int counted = 0, throws_heard = 0, frames_with_throws = 0;
    long opened_at = 0;
    while (r.t.frame() < 1800 && !opened_at) {
        // Before the frame: which apples rest, and whether anything lies on them.
        std::map<engine::InstanceId, bool> resting_free;
        r.g().each<obj_03_apple>([&](obj_03_apple& a) {
            if (a.apple_collision == 0) resting_free[a.id()] = !a.covered();
        });
        const double before = r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_count);
        r.t.step();
        int thrown_now = 0;
        r.g().each<obj_03_apple>([&](obj_03_apple& a) {
            auto it = resting_free.find(a.id());
            if (it != resting_free.end() && a.apple_collision == 1) {
                EXPECT_TRUE(it->second) << "a covered apple was thrown at frame " << r.t.frame();
                ++thrown_now;
            }
        });
        const bool heap_stands = r.g().exists<obj_03_heap_apple>();
        if (heap_stands) {
            EXPECT_EQ(r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_count), before - thrown_now);
            counted += thrown_now;
            // The train stands before the heap while it blocks the track.
            ASSERT_LE(r.train(TrainCell::loco_x) + 210,
                      r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_x) + 1);
        }
        if (thrown_now > 0) {
            ++frames_with_throws;
            throws_heard += snd(SoundRow::snd_apple_throw, SndAppleThrowCell::snd_request) == 1;
        }
        snd.set(SoundRow::snd_apple_throw, SndAppleThrowCell::snd_request, 0);
        if (!heap_stands) opened_at = r.t.frame();
    }
    ASSERT_GT(opened_at, 0) << "the heap never opened";
    EXPECT_EQ(throws_heard, frames_with_throws);
    EXPECT_GE(counted, 68);
    EXPECT_LE(counted, 75);
    EXPECT_EQ(r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_active), 0);
    EXPECT_EQ(r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_x), 0);
    EXPECT_EQ(r.ev()(EventRow::apple_heap, AppleHeapCell::apple_heap_count), 0);
    EXPECT_EQ(snd(SoundRow::snd_music, SndMusicCell::snd_target), 0.8);
    EXPECT_EQ(r.loco().mouse_pose, driver_dance);

    // The train goes on past the apples left on the track. The tufts that the landscape's
    // spawner drops in at the right edge come along the track meanwhile.
    r.step_to(opened_at + 40);
    for (int k = 0; k < 4; ++k) r.g().create<obj_03_frgr_grass>(1280 + 260 * k, 565 + 8 * k);
    r.step_to(1900);
    EXPECT_GT(r.train(TrainCell::train_velocity), 5);
    double rightmost_apple = -1000;
    r.g().each<obj_03_apple>([&](obj_03_apple& a) {
        if (a.depth == apple_depth_heap) rightmost_apple = std::max(rightmost_apple, a.x);
    });
    EXPECT_LT(rightmost_apple, r.train(TrainCell::loco_x));
    std::vector<obj_03_frgr_grass*> tufts;
    r.g().each<obj_03_frgr_grass>([&](obj_03_frgr_grass& g) {
        if (g.x > 0 && g.x < 1130) tufts.push_back(&g);
    });
    ASSERT_FALSE(tufts.empty());
    Screenshot shot(r.t, dir, "grass.png");
    int shown = 0;
    for (const obj_03_frgr_grass* g : tufts)
        shown += shot.shows(r.g().assets(), "spr_03_grass", static_cast<int>(g->flower_tex), g->x + 75, g->y + 50);
    EXPECT_GE(shown, 1);
}

}  // namespace
}  // namespace pibbleton

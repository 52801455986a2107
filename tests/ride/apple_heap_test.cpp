// The apple heap: the pyramid and the scattered apples it builds, the finger that throws only
// apples nothing lies on (and counts only resting ones), the flight, bounce and plane change of
// a thrown apple, the drift with the ground, and the heap opening at 20 apples left. A table of
// seeds proves that throwing by the rule always opens the heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/numbers.hpp"
#include "ride/obj_03_apple.hpp"
#include "ride/obj_03_heap_apple.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "shared/event_table.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {
using Apple = obj_03_apple;
using Heap = obj_03_heap_apple;

// The train room with an empty track, no locomotive and no sound director: the ground stands
// still unless the test scrolls it, and the apples' sound requests stay for the test to read.
class Field {
public:
    testing::TestGame t;
    explicit Field(std::uint64_t seed = 7) : t({.seed = seed}) {
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        t.without_sound_director();
        g().destroy(g().first<obj_03_mngr_train>());
        t.step();
        scroll(0);
    }
    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    double heap(AppleHeapCell c) { return ev()(EventRow::apple_heap, c); }
    void scroll(double s) { ev().set(EventRow::train, TrainCell::scroll_speed, s); }
    double throw_request() {
        return g().glb.GLB_sounds(SoundRow::snd_apple_throw, SndAppleThrowCell::snd_request);
    }
    double bounce_request() {
        return g().glb.GLB_sounds(SoundRow::snd_apple_bounce, SndAppleBounceCell::snd_request);
    }
    std::vector<Apple*> apples() {
        std::vector<Apple*> out;
        g().each<Apple>([&](Apple& a) { out.push_back(&a); });
        return out;
    }
    // Shadows drawn in the last frame: black apple frames.
    int shadows() {
        const auto spr = g().assets().sprite("spr_03_apples");
        int n = 0;
        for (const auto& c : t.renderer().calls())
            n += c.kind == engine::DrawCall::Kind::sprite && c.sprite == spr && c.color == engine::kBlack;
        return n;
    }
};

bool resting(const Apple& a) { return a.apple_collision == 0; }

TEST(AppleHeap, ItBuildsAPyramidOfEightyEightAndScattersTwelveAround) {
    Field f;
    f.g().create<Heap>(900, 630);
    EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_x), 900);
    EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_active), 1);
    EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_count), 88);
    EXPECT_EQ(f.g().first<obj_03_mngr_trees>()->apple_tree_true, 1);
    const auto all = f.apples();
    ASSERT_EQ(all.size(), 100u);
    // The pyramid in creation order: 18, 16 ... 4 apples a row, each row 20 px higher and 12 px
    // further right, 10, 12 or 15 px between neighbours.
    std::size_t k = 0;
    for (int r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        for (int i = 0; i < 18 - 2 * r; ++i, ++k) {
            const Apple& a = *all[k];
            EXPECT_EQ(a.y, 630 - 20 * r);
            if (i == 0) {
                EXPECT_EQ(a.x, 900 + 12 * r);
            } else {
                EXPECT_TRUE(std::set<double>({10, 12, 15}).count(a.x - all[k - 1]->x)) << a.x - all[k - 1]->x;
            }
            EXPECT_EQ(a.depth, apple_depth_heap);
            EXPECT_EQ(a.ground, 630);
            EXPECT_TRUE(resting(a));
            EXPECT_EQ(a.apple_pruj, 1);
            EXPECT_GE(a.image_xscale, 0.9 - 1e-9);
            EXPECT_LE(a.image_xscale, 1.3 + 1e-9);
            EXPECT_EQ(a.image_xscale, a.image_yscale);
        }
    }
    for (int i = 0; i < 6; ++i, ++k) {  // behind the track, resting
        const Apple& a = *all[k];
        EXPECT_EQ(a.depth, apple_depth_back);
        EXPECT_TRUE(resting(a));
        EXPECT_GE(a.ground, 590);
        EXPECT_LE(a.ground, 610);
        EXPECT_EQ(a.y, a.ground);
        EXPECT_GE(a.x, 900 - 800);
        EXPECT_LE(a.x, 900 - 300);
        EXPECT_TRUE(std::set<double>({0.6, 0.64, 0.68, 0.7, 0.74, 0.78}).count(a.image_xscale));
    }
    for (int i = 0; i < 6; ++i, ++k) {  // in front of it, loose
        const Apple& a = *all[k];
        EXPECT_EQ(a.depth, apple_depth_front);
        EXPECT_EQ(a.ground, 640);
        EXPECT_EQ(a.y, 640);
        EXPECT_EQ(a.apple_collision, 1);
        EXPECT_GE(a.x, 900 - 700);
        EXPECT_LE(a.x, 900 + 400);
    }
    // The first frame: the front apples hop, the orchard is planted, and only what lies on its
    // ground has a shadow: the bottom row and the six behind the track.
    f.t.step();
    for (std::size_t j = 94; j < 100; ++j) {
        EXPECT_LT(all[j]->y, 640) << j;
    }
    EXPECT_EQ(f.shadows(), 18 + 6);
    EXPECT_EQ(f.g().first<obj_03_mngr_trees>()->apple_tree_true, 0);
    int orchard = 0;
    f.g().each<obj_03_mdgr_trees>([&](obj_03_mdgr_trees& tree) { orchard += tree.image_index >= 15; });
    EXPECT_EQ(orchard, 4);
}

// What a finger held on one apple does to every apple within its reach, after the front apples
// have landed: free resting apples fly and each takes one off the count, covered ones stay,
// loose ones fly uncounted; the throw is asked for every time.
TEST(AppleHeap, AFingerThrowsOnlyFreeApplesAndCountsOnlyRestingOnes) {
    enum Which { top_row, bottom_middle, back_plane, front_loose };
    struct Case {
        const char* name;
        Which which;
        bool thrown;
    };
    const Case cases[] = {
        {"an apple of the top row", top_row, true},
        {"the middle of the bottom row, under the heap", bottom_middle, false},
        {"a resting apple behind the track", back_plane, true},
        {"a loose apple in front of the track", front_loose, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        f.g().create<Heap>(900, 630);
        f.t.step(90);  // the front apples have hopped and lie
        const auto all = f.apples();
        std::size_t front = 94;
        while (front < 99 && all[front]->x > 1250) ++front;
        const std::size_t index[] = {84, 8, 88, front};
        Apple* target = all[index[c.which]];
        ASSERT_LE(target->x, 1250);
        ASSERT_EQ(target->covered(), !c.thrown && resting(*target));
        // Before the frame: what lies within reach, and whether it is free.
        const double px = target->x, py = target->y;
        std::map<Apple*, bool> free_resting;
        int loose_in_reach = 0;
        for (Apple* a : all)
            if (std::fabs(a->x - px) <= 30 && std::fabs(a->y - py) <= 30) {
                if (resting(*a)) free_resting[a] = !a->covered();
                else ++loose_in_reach;
            }
        const double y_before = target->y;
        const double count = f.heap(AppleHeapCell::apple_heap_count);
        EXPECT_EQ(f.throw_request(), 0);
        f.t.press(px, py);
        f.t.step();
        EXPECT_EQ(f.throw_request(), 1);
        int counted = 0;
        for (auto [a, was_free] : free_resting) {
            EXPECT_EQ(a->apple_collision, was_free ? 1 : 0);
            counted += was_free;
        }
        EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_count), count - counted);
        EXPECT_GE(loose_in_reach, c.which == front_loose ? 1 : 0);
        if (c.thrown) {
            EXPECT_EQ(target->apple_collision, 1);
            EXPECT_EQ(target->apple_pruj, 1);
            EXPECT_LT(target->y, y_before);  // on its way up
            const double v = target->vspeed() / 1.4;
            EXPECT_TRUE(std::set<double>({-8, -7, -6, -5, -4}).count(std::round(v * 1e6) / 1e6)) << v;
            EXPECT_TRUE(std::set<double>({-5, -4, -3, -2, -1.5, -1, 1, 1.5, 2, 3, 4, 5}).count(target->hspeed()))
                << target->hspeed();
        } else {
            EXPECT_EQ(target->y, y_before);
            EXPECT_EQ(target->vspeed(), 0);
        }
    }
}

TEST(AppleHeap, AThrownAppleFliesBouncesOnceRollsAndLiesWithItsShadow) {
    Field f;
    Apple* a = f.g().create<Apple>(600, 630);
    a->image_xscale = a->image_yscale = 1;
    f.t.step();
    EXPECT_EQ(f.shadows(), 1);
    f.t.press(600, 630);
    f.t.step();
    f.t.release();
    ASSERT_EQ(a->apple_collision, 1);
    double vs = a->vspeed(), hs = a->hspeed();
    int bounces = 0, frames = 0;
    double highest = a->y;
    while (!(engine::feq(a->y, a->ground) && a->vspeed() == 0 && a->hspeed() == 0) && frames < 600) {
        const double angle = a->image_angle, pruj = a->apple_pruj;
        f.t.step();
        ++frames;
        if (a->apple_pruj < pruj) {
            ++bounces;
            EXPECT_TRUE(std::set<double>({-3, -2.8, -2.6, -2.5, -2}).count(a->vspeed()));
        } else if (a->y < a->ground - 1e-3 && a->vspeed() > vs) {
            EXPECT_NEAR(a->vspeed() - vs, 0.25, 1e-9);  // gravity while it flies
            EXPECT_NEAR(std::fabs(hs) - std::fabs(a->hspeed()), std::min(0.01, std::fabs(hs)), 1e-9);
        }
        EXPECT_NEAR(a->image_angle, angle - 4 * a->hspeed(), 1e-9);  // it rolls with its speed
        vs = a->vspeed();
        hs = a->hspeed();
        highest = std::min(highest, a->y);
        if (frames > 2 && !engine::feq(a->y, a->ground)) {
            EXPECT_EQ(f.shadows(), 0);
        }
    }
    EXPECT_LT(frames, 600);
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(a->apple_pruj, 0);
    f.t.step();
    EXPECT_EQ(f.shadows(), 1);
    // It stays in the heap's plane unless it flew as high as 450.
    if (highest > 450) {
        EXPECT_EQ(a->depth, apple_depth_heap);
    } else {
        EXPECT_NE(a->depth, apple_depth_heap);
    }
}

TEST(AppleHeap, OneBounceInFourAsksForItsSound) {
    Field f;
    int asked = 0;
    constexpr int kHops = 800;
    for (int i = 0; i < kHops; ++i) {
        Apple* a = f.g().create<Apple>(600, 640);
        a->apple_collision = 1;
        a->ground = 640;
        f.t.step();
        asked += f.bounce_request() == 1;
        f.g().glb.GLB_sounds.set(SoundRow::snd_apple_bounce, SndAppleBounceCell::snd_request, 0);
        f.g().destroy(a);
    }
    EXPECT_GT(asked, kHops / 4 - 60);
    EXPECT_LT(asked, kHops / 4 + 60);
}

TEST(AppleHeap, AHeapAppleFlownAbove450FallsInFrontOfOrBehindTheTrackOnce) {
    Field f;
    std::set<double> depths;
    for (int i = 0; i < 40; ++i) {
        Apple* a = f.g().create<Apple>(600, 460);
        a->apple_collision = 1;
        a->set_vspeed(-11.2);
        for (int k = 0; k < 200 && !engine::feq(a->y, a->ground); ++k) f.t.step();
        ASSERT_TRUE(engine::feq(a->y, a->ground));
        depths.insert(a->depth);
        if (a->depth == apple_depth_front) {
            EXPECT_EQ(a->ground, 640);
        } else {
            ASSERT_EQ(a->depth, apple_depth_back);
            EXPECT_GE(a->ground, 590);
            EXPECT_LE(a->ground, 610);
            EXPECT_TRUE(std::set<double>({0.6, 0.64, 0.68, 0.7, 0.74, 0.78}).count(a->image_xscale));
        }
        f.g().destroy(a);
    }
    EXPECT_EQ(depths, (std::set<double>{apple_depth_front, apple_depth_back}));
}

TEST(AppleHeap, ApplesAndTheHeapDriftWithTheGroundTheBackPlaneSlower) {
    Field f;
    f.g().create<Heap>(900, 630);
    f.t.step();
    const auto all = f.apples();
    std::vector<double> x0;
    for (Apple* a : all) x0.push_back(a->x);
    f.scroll(6);
    f.t.step();
    for (std::size_t k = 0; k < 88; ++k) EXPECT_NEAR(all[k]->x, x0[k] - 3, 1e-9) << k;
    for (std::size_t k = 88; k < 94; ++k) EXPECT_NEAR(all[k]->x, x0[k] - 2, 1e-9) << k;
    EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_x), 897);
    // Scrolled off the left edge, apples go; the heap opens once its near end reaches 0, with
    // all 88 apples still on it.
    std::vector<engine::InstanceId> ids;
    for (Apple* a : all) ids.push_back(a->id());
    f.scroll(30);
    int frames = 0;
    while (f.g().exists<Heap>() && frames < 200) {
        f.t.step();
        ++frames;
    }
    EXPECT_EQ(frames, 60);  // 900 px at 15 a frame
    EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_active), 0);
    EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_count), 0);
    f.t.step(100);
    for (auto id : ids) EXPECT_FALSE(testing::lives(f.g(), id));
}

// The child's rule: keep a finger on the highest apple still resting on the heap, following it
// from apple to apple. From every seed the heap opens, and soon: nothing on the heap is held
// down for ever.
TEST(AppleHeap, ThrowingByTheRuleOpensTheHeapFromEverySeed) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE(seed);
        Field f(seed);
        f.g().create<Heap>(400, 630);
        f.t.step();
        int frames = 0;
        bool held = false;
        double min_count = 88;
        while (f.g().exists<Heap>() && frames < 3000) {
            Apple* top = nullptr;
            f.g().each<Apple>([&](Apple& a) {
                if (resting(a) && a.depth == apple_depth_heap && (!top || a.y < top->y - 1e-9)) top = &a;
            });
            if (top && !held) f.t.press(top->x, top->y);
            else if (top) f.t.move(top->x, top->y);
            held = top != nullptr;
            f.t.step();
            ++frames;
            if (f.g().exists<Heap>()) min_count = std::min(min_count, f.heap(AppleHeapCell::apple_heap_count));
        }
        EXPECT_FALSE(f.g().exists<Heap>()) << "stuck at " << f.heap(AppleHeapCell::apple_heap_count);
        EXPECT_LT(frames, 1500);
        EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_active), 0);
        EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_x), 0);
        EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_count), 0);
        EXPECT_GE(min_count, 10);  // one frame's throws may pass 20 by a few, never by many
        EXPECT_EQ(f.g().glb.GLB_sounds(SoundRow::snd_music, SndMusicCell::snd_target), 0.8);
        // Later throws count no more.
        f.t.step(30);
        EXPECT_EQ(f.heap(AppleHeapCell::apple_heap_count), 0);
    }
}

}  // namespace
}  // namespace pibbleton

// The animals in the trees: each jump's frames, calls, leaf bursts and end frame, the wait for
// x 950, the way out left of the view, the leaves' burst, tumble and fade, the skeleton files'
// lengths past every end frame, and where the tree planter seats an animal on its branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/numbers.hpp"
#include "ride/countryside_ride.hpp"
#include "ride/obj_03_leaf.hpp"
#include "ride/obj_03_mdgr_trees.hpp"
#include "ride/obj_03_mngr_trees.hpp"
#include "ride/obj_03_tree_animal.hpp"
#include "sound/obj_03_sounds.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {
namespace {
using engine::feq;

// The countryside with its sounds loaded and no tree planter: the test seats its own animals.
// The animals call through the cue scripts, which play at once through the sound director.
class TreeRide : public testing::CountrysideRide {
  public:
    TreeRide() : CountrysideRide(7, Sounds::director) {
        g().destroy(g().first<obj_03_mngr_trees>());
        for (int i = 0; i < 600 && !g().audio().group_loaded(kTrainAudioGroup); ++i) step();
        scroll(0);
    }
    // A new animal of the kind, with the jump of the given pose (the animal picks its own, so
    // the test makes animals until one picks that one).
    template <class T>
    T* animal(double pose, double x, double y) {
        for (;;) {
            T* a = make<T>(x, y);
            if (feq(a->object_pose, pose)) return a;
            g().destroy(a);
        }
    }
    // The number of plays in the frame just run of each asset of a cue.
    std::size_t plays(const std::vector<int>& assets) {
        std::size_t n = 0;
        for (int a : assets) n += t.plays(a);
        return n;
    }
    // The index among the frame's calls of the first play of an asset, or -1.
    long play_order(int asset) {
        const std::string field = "\"asset\":" + std::to_string(asset) + ",";
        long i = 0;
        for (const auto& e : g().calls().entries()) {
            if (e.find("\"op\":\"play") != std::string::npos && e.find(field) != std::string::npos) return i;
            ++i;
        }
        return -1;
    }
};

// The sound assets of the tree cues (the cue scripts' own table).
const std::map<TreeCue, std::vector<int>> kCueAssets = {
    {tree_owl_1, {130, 131, 132}}, {tree_owl_2, {133, 134}}, {tree_owl_3, {135}},
    {tree_squirrel_1, {136}},      {tree_squirrel_2, {137}}, {tree_squirrel_3, {138}},
    {tree_squirrel_4, {139}},
};
constexpr int kLeavesAsset = 140;

struct Jump {
    bool owl;
    double pose;
    const char* animation;
    std::vector<std::pair<int, TreeCue>> cues;
    std::vector<int> leaf_frames;
    int end_frame;
};
const Jump kJumps[] = {
    {true, 1, "anim_jump_1", {{28, tree_owl_1}}, {16, 256}, 272},
    {true, 2, "anim_jump_2", {{48, tree_owl_2}, {152, tree_owl_3}}, {16, 256}, 260},
    {false, 1, "anim_jump_01", {{24, tree_squirrel_3}}, {16, 128}, 140},
    {false, 2, "anim_jump_02", {{16, tree_squirrel_1}, {60, tree_squirrel_2}}, {16, 208}, 220},
    {false, 3, "anim_jump_03", {{16, tree_squirrel_1}, {92, tree_squirrel_4}}, {16, 236}, 244},
};

// Each jump, from a tree scrolling in at a quarter of the scroll: the animal waits with only its
// eyes moving until x 950, steps its frame by four every fourth frame from the fifth frame on
// (frame N in the N + 1-th frame after the start), calls and bursts its leaves in the first
// frame of their frame values only, and goes in the frame its end frame is reached.
TEST(TreeAnimals, EachJumpPlaysOnceWithItsCallsLeavesAndEnd) {
    for (const Jump& j : kJumps) {
        SCOPED_TRACE(j.animation);
        TreeRide r;
        r.scroll(3.5);  // one px a frame with the trees
        TreeAnimal* a = j.owl ? static_cast<TreeAnimal*>(r.animal<obj_03_owl_2>(j.pose, 955, 300))
                              : static_cast<TreeAnimal*>(r.animal<obj_03_squirrel>(j.pose, 955, 300));
        const engine::InstanceId id = a->id();
        EXPECT_EQ(a->skeleton_animation_get(0), j.animation);
        EXPECT_EQ(a->skeleton_animation_get(1), "anim_eye");
        EXPECT_EQ(a->anim_speed, 4);
        EXPECT_EQ(a->anim_step, 4);
        EXPECT_EQ(a->anim_step_def, 3);
        // x 955 to 951: waiting; the update that finds x at 950 starts the jump.
        for (int f = 0; f < 5; ++f) {
            r.step();
            ASSERT_EQ(a->anim_run, 0);
            ASSERT_EQ(a->image_index, 0);
        }
        r.step();
        ASSERT_EQ(a->anim_run, 1);
        ASSERT_NEAR(a->x, 949, 1e-9);
        std::set<double> leaves;
        r.g().each<obj_03_leaf>([&](obj_03_leaf& l) { leaves.insert(l.id()); });
        for (int k = 1; k <= j.end_frame + 1; ++k) {
            r.step();
            if (k == j.end_frame + 1) {
                EXPECT_FALSE(testing::lives(r.g(), id)) << "frame " << k;
                break;
            }
            ASSERT_TRUE(testing::lives(r.g(), id)) << "frame " << k;
            ASSERT_EQ(a->image_index, 4 * ((k - 1) / 4)) << "frame " << k;
            const int value = k - 1;  // the animation frame shown first in this frame
            int fresh = 0;
            r.g().each<obj_03_leaf>([&](obj_03_leaf& l) { fresh += leaves.insert(l.id()).second; });
            const bool burst = value % 4 == 0 && std::count(j.leaf_frames.begin(), j.leaf_frames.end(), value);
            EXPECT_EQ(fresh, burst ? 9 : 0) << "frame " << k;
            EXPECT_EQ(r.t.plays(kLeavesAsset), burst ? 1u : 0u) << "frame " << k;
            for (const auto& [cue, assets] : kCueAssets) {
                bool expected = false;
                for (const auto& [frame, c] : j.cues) expected |= c == cue && value == frame;
                EXPECT_EQ(r.plays(assets), expected ? 1u : 0u) << "cue " << cue << ", frame " << k;
            }
            // Frame 16 of the squirrel's second and third jump: the leaves' rustle, then the call.
            if (!j.owl && j.pose > 1 && value == 16) {
                EXPECT_GE(r.play_order(kLeavesAsset), 0);
                EXPECT_LT(r.play_order(kLeavesAsset), r.play_order(136));
            }
        }
    }
}

// A standing train keeps an animal waiting short of x 950; one at 950 jumps even while the train
// stands, and finishes its jump.
TEST(TreeAnimals, WaitsForItsTreeToComeIntoView) {
    TreeRide r;
    auto* waiting = r.animal<obj_03_owl_2>(1, 950.5, 300);
    auto* jumping = r.animal<obj_03_squirrel>(1, 950, 300);
    const engine::InstanceId jumper = jumping->id();
    r.step(142);  // the start, then frame 140 in the 141st frame after it
    EXPECT_EQ(waiting->anim_run, 0);
    EXPECT_EQ(waiting->image_index, 0);
    EXPECT_FALSE(testing::lives(r.g(), jumper));  // squirrel jump 1 ends at 140
    // The tree animals' emitter follows the animal every frame.
    r.step();
    const engine::Vec3 at = r.g().audio().emitter_position(
        r.g().glb.GLB_sounds(SoundRow::snd_tree_animals, SndTreeAnimalsCell::snd_emitter));
    EXPECT_NEAR(at.x, 950.5, 1e-9);
    EXPECT_NEAR(at.y, 300, 1e-9);
}

// Left of x -200 an animal goes at once, mid-jump, and calls no more.
TEST(TreeAnimals, GoesLeftOfTheViewMidJump) {
    TreeRide r;
    r.scroll(35);  // ten px a frame
    auto* a = r.animal<obj_03_squirrel>(3, 0, 300);
    const engine::InstanceId id = a->id();
    r.step(20);  // x -200: still there
    ASSERT_TRUE(testing::lives(r.g(), id));
    EXPECT_NEAR(a->x, -200, 1e-9);
    EXPECT_EQ(a->image_index, 16);
    r.step();
    EXPECT_FALSE(testing::lives(r.g(), id));
    r.step(100);
    EXPECT_EQ(r.t.plays(139), 0u);
}

// A burst: nine leaves from 40 px above the animal, 40 px to the side its branch leans to, each
// as much smaller as the animal is, with the leaf's own look, motion and spin.
TEST(TreeAnimals, LeavesBurstToTheBranchesSide) {
    struct Case {
        double tilt, dx;
    };
    for (const Case c : {Case{45, -40}, Case{-45, 40}, Case{0, 0}}) {
        SCOPED_TRACE(c.tilt);
        TreeRide r;
        auto* a = r.animal<obj_03_owl_2>(2, 900, 300);
        a->image_angle = c.tilt;
        a->image_xscale = a->image_yscale = 0.8;
        r.step(18);  // the start, then leaf frame 16 in the 17th frame after it
        std::vector<obj_03_leaf*> leaves;
        r.g().each<obj_03_leaf>([&](obj_03_leaf& l) { leaves.push_back(&l); });
        ASSERT_EQ(leaves.size(), 9u);
        for (obj_03_leaf* l : leaves) {
            // Born at the burst's point; its own motion has moved it once.
            EXPECT_NEAR(l->x - l->hspeed(), 900 + c.dx, 1e-9);
            EXPECT_NEAR(l->y - l->vspeed(), 260, 1e-9);
            EXPECT_TRUE(feq(l->image_index, 0) || feq(l->image_index, 1) || feq(l->image_index, 2));
            EXPECT_EQ(l->image_speed, 0);
            EXPECT_EQ(l->image_xscale, l->image_yscale);
            EXPECT_GE(l->image_xscale, 0.4 * 0.8 - 1e-9);
            EXPECT_LT(l->image_xscale, 0.8);
            EXPECT_EQ(l->image_alpha, 1);
            EXPECT_TRUE(feq(l->speed(), 2) || feq(l->speed(), 3) || feq(l->speed(), 4)) << l->speed();
            EXPECT_TRUE(engine::is_whole(l->direction()));
            EXPECT_TRUE(engine::is_whole(l->image_angle));
            EXPECT_TRUE(feq(std::fabs(l->angel_dir), 1));
            EXPECT_GE(l->angel_coef, 0.1);
            EXPECT_LT(l->angel_coef, 5);
            EXPECT_TRUE(std::set<double>({30, 60, 90, 120}).count(l->time_life));
        }
    }
}

// A leaf drifts with the trees, slows sideways, falls ever faster up to 8 px a frame, spins its
// own way, and fades out over the 50 frames after its time is up.
TEST(TreeAnimals, ALeafTumblesFallsAndFades) {
    TreeRide r;
    r.scroll(7);
    auto* l = r.make<obj_03_leaf>(600, 200);
    const engine::InstanceId id = l->id();
    l->set_hspeed(1);
    l->set_vspeed(7.9);
    l->time_life = 30;
    l->angel_dir = -1;
    l->angel_coef = 2;
    l->image_angle = 10;
    r.step();
    EXPECT_NEAR(l->hspeed(), 0.995, 1e-9);
    EXPECT_NEAR(l->vspeed(), 7.955, 1e-9);
    EXPECT_NEAR(l->x, 600 - 2 + 0.995, 1e-9);
    EXPECT_NEAR(l->image_angle, 12, 1e-9);
    r.step();
    EXPECT_NEAR(l->vspeed(), 8.01, 1e-9);  // grows while below 8
    l->angel_dir = 1;
    r.step();
    EXPECT_NEAR(l->vspeed(), 8.01, 1e-9);
    EXPECT_NEAR(l->image_angle, 12, 1e-9);
    EXPECT_EQ(l->image_alpha, 1);
    r.step(28);  // time_life 0: not yet fading
    EXPECT_EQ(l->time_life, -1);
    EXPECT_NEAR(l->image_alpha, 0.98, 1e-9);
    r.step(48);
    ASSERT_TRUE(testing::lives(r.g(), id));
    EXPECT_NEAR(l->image_alpha, 0.02, 1e-9);
    r.step();  // the 80th frame: time_life + 50
    EXPECT_FALSE(testing::lives(r.g(), id));
}

// Every jump of the skeleton files outlasts its end frame, so track 0 never wraps before the end
// is met; its calls and leaf frames lie before the end, on the steps of four.
TEST(TreeAnimals, SkeletonsOutlastEveryEndFrame) {
    engine::Assets assets;
    assets.load("");  // the embedded copies
    for (const TreeAnimalKind& k : kTreeAnimalKinds) {
        const engine::SkeletonInfo& s = assets.skeleton_info(assets.skeleton(k.skeleton));
        ASSERT_FALSE(s.placeholder) << k.skeleton;
        const int eye = s.animation(TreeAnimal::kEyes);
        ASSERT_GE(eye, 0) << k.skeleton;
        EXPECT_TRUE(s.animations[static_cast<std::size_t>(eye)].loop);
        for (int v = 0; v < k.variants; ++v) {
            const TreeAnimalVariant& jump = k.variant[static_cast<std::size_t>(v)];
            SCOPED_TRACE(jump.animation);
            const int a = s.animation(jump.animation);
            ASSERT_GE(a, 0);
            const engine::SkeletonAnimation& anim = s.animations[static_cast<std::size_t>(a)];
            EXPECT_GT(anim.length, jump.end_frame);
            EXPECT_FALSE(anim.loop);
            EXPECT_EQ(jump.end_frame % 4, 0);
            for (int f : jump.leaf_frames) EXPECT_TRUE(f % 4 == 0 && f < jump.end_frame) << f;
            for (int c = 0; c < jump.cues; ++c) {
                const int f = jump.cue_frames[static_cast<std::size_t>(c)];
                EXPECT_TRUE(f % 4 == 0 && f < jump.end_frame) << f;
            }
        }
    }
    EXPECT_TRUE(assets.missing().empty());
}

// The branches: for every tree frame and scale the animal sits at the table's offset times the
// scale with the branch's tilt and the tree's scale, on each of the three branches, except that
// an owl in a tree larger than 0.8 never takes the middle one.
TEST(TreeAnimals, SeatedOnTheBranchesOfTheTable) {
    struct Branch {
        double tilt, dx, dy;
    };
    const Branch table[6][3] = {
        {{45, -85, 483}, {0, 51, 527}, {-45, 105, 437}},  {{45, -63, 488}, {0, 27, 543}, {-45, 111, 483}},
        {{45, -97, 441}, {0, -5, 521}, {-45, 96, 474}},   {{45, -95, 435}, {0, 5, 490}, {-45, 104, 384}},
        {{45, -131, 419}, {0, 26, 506}, {-45, 147, 318}}, {{0, -107, 400}, {0, 92, 413}, {0, 92, 413}},
    };
    testing::CountrysideRide r;
    auto* planter = r.g().first<obj_03_mngr_trees>();
    for (int frame = 0; frame < 6; ++frame) {
        for (double s : {0.7, 0.75, 0.8, 0.85, 0.9}) {
            SCOPED_TRACE(::testing::Message() << "frame " << frame << ", scale " << s);
            auto* tree = r.make<obj_03_mdgr_trees>(1480, 580);
            tree->image_index = frame;
            tree->image_xscale = tree->image_yscale = s;
            std::set<int> owl_branches, squirrel_branches;
            for (int i = 0; i < 60; ++i) {
                planter->seat_animal(*tree, s);
                engine::Instance* a = r.g().first<obj_03_owl_2>();
                const bool owl = a != nullptr;
                if (!a) a = r.g().first<obj_03_squirrel>();
                ASSERT_NE(a, nullptr);
                int branch = 0;
                for (int b = 2; b >= 0; --b) {
                    const Branch& t = table[frame][b];
                    if (feq(a->x, 1480 + t.dx * s) && feq(a->y, 580 - t.dy * s) && a->image_angle == t.tilt)
                        branch = b + 1;
                }
                ASSERT_NE(branch, 0) << a->x << ", " << a->y;
                EXPECT_EQ(a->image_xscale, s);
                EXPECT_EQ(a->image_yscale, s);
                (owl ? owl_branches : squirrel_branches).insert(branch);
                r.g().destroy(a);
                r.step();
            }
            // Frame 5: branches 2 and 3 are one spot, read as branch 2.
            const std::set<int> all = frame == 5 ? std::set<int>{1, 2} : std::set<int>{1, 2, 3};
            EXPECT_EQ(squirrel_branches, all);
            if (s > 0.8)
                EXPECT_EQ(owl_branches, (frame == 5 ? std::set<int>{1, 2} : std::set<int>{1, 3}));
            else
                EXPECT_EQ(owl_branches, all);
            r.g().destroy(tree);
        }
    }
}

}  // namespace
}  // namespace pibbleton

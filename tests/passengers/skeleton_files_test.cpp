// The skeleton files hold every animation the code sets, each longer than the last frame the
// code waits for in it: a trick whose end frame lies past its animation's length would wrap
// before it is met and never end.
#include <gtest/gtest.h>

#include "engine/assets.hpp"

namespace {

TEST(SkeletonFiles, EveryAnimationIsLongerThanTheFramesTheCodeWaitsFor) {
    engine::Assets assets;
    assets.load("");  // the embedded copies
    const struct {
        const char* skeleton;
        const char* anim;
        double last_frame;  // the last frame the code tests for or sets
        bool loop;
    } cases[] = {
        {"spr_03_hippo", "anim_stay", 0, true},
        {"spr_03_hippo", "anim_move", 12, true},
        {"spr_03_hippo", "anim_jump", 4, false},
        {"spr_03_hippo", "anim_sitting", 0, true},
        {"spr_03_hippo", "anim_takeoff", 112, false},
        {"spr_03_hippo", "anim_eye", 0, true},
        {"spr_03_kangaroo", "anim_stay", 0, true},
        {"spr_03_kangaroo", "anim_move", 8, true},
        {"spr_03_kangaroo", "anim_jump", 4, false},
        {"spr_03_kangaroo", "anim_sit", 0, true},
        {"spr_03_kangaroo", "anim_robot", 100, false},
        {"spr_03_kangaroo", "anim_eye", 0, true},
        {"spr_03_crocodile", "anim_stay", 0, true},
        {"spr_03_crocodile", "anim_move", 12, true},
        {"spr_03_crocodile", "anim_jump", 4, false},
        {"spr_03_crocodile", "anim_sit", 0, true},
        {"spr_03_crocodile", "anim_play", 140, false},
        {"spr_03_crocodile", "anim_happy", 108, false},
        {"spr_03_crocodile", "anim_eye", 0, true},
        {"spr_03_boar", "anim_stay", 0, true},
        {"spr_03_boar", "anim_move", 12, true},
        {"spr_03_boar", "anim_jump", 4, false},
        {"spr_03_boar", "anim_sitting", 0, true},
        {"spr_03_boar", "anim_eye", 0, true},
        {"spr_03_boar", "anim_play_oreh_none", 0, true},
        {"spr_03_boar", "anim_play_start", 340, false},
        {"spr_03_boar", "anim_play_stay", 0, true},
        {"spr_03_boar", "anim_play_move", 0, true},
        {"spr_03_boar", "anim_play_close", 40, false},
        {"spr_03_boar", "anim_play_oreh", 38, false},
        {"spr_03_boar", "anim_play_win", 204, false},
        {"spr_03_boar", "anim_play_lost", 200, false},
        {"spr_03_robot", "anim_move", 20, true},
        {"spr_03_robot", "anim_stay", 8, true},
        {"spr_03_robot", "anim_run", 24, true},
        {"spr_03_robot", "anim_jump", 48, false},
        {"spr_03_robot", "anim_squat", 12, true},
        {"spr_03_robot", "anim_dance", 32, true},
        {"spr_03_robot", "anim_arms_hang", 0, true},
        {"spr_03_robot", "anim_arms_up", 0, false},
        {"spr_03_robot", "anim_arms_bended", 0, false},
        {"spr_03_robot", "anim_head_norm", 0, true},
        {"spr_03_robot", "anim_head_up", 0, false},
        {"spr_03_robot", "anim_body_norm", 0, true},
        {"spr_03_robot", "anim_body_sway", 0, true},
        {"spr_03_robot", "anim_shadow_off", 0, false},
        {"spr_03_robot", "anim_shadow_on", 0, true},
        {"spr_03_robot", "anim_shadow_jump", 0, false},
        {"spr_03_tractor", "anim_move", 0, true},
        {"spr_03_tractor", "anim_motor", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skeleton << " " << c.anim);
        const engine::SkeletonInfo& s = assets.skeleton_info(assets.skeleton(c.skeleton));
        const int a = s.animation(c.anim);
        ASSERT_GE(a, 0);
        const engine::SkeletonAnimation& anim = s.animations[static_cast<std::size_t>(a)];
        EXPECT_GT(anim.length, c.last_frame);
        EXPECT_EQ(anim.loop, c.loop);
        // A loop whose frames the code tests comes back to them: the counter steps by 4, so
        // such a loop is a whole number of steps long.
        if (c.loop && c.last_frame > 0) {
            EXPECT_EQ(static_cast<int>(anim.length) % 4, 0);
        }
    }
    EXPECT_TRUE(assets.missing().empty());
}

}  // namespace

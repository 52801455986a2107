// The sprite manifests: sprites.txt first, then each subsystem's own sprites_NAME.txt in the
// order of their names, a later line winning over an earlier one of the same name.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets.hpp"
#include "test_game.hpp"

namespace {

TEST(AssetManifests, SubsystemSpriteManifestsAreReadAfterTheMainOneInNameOrder) {
    pibbleton::testing::TempDir dir;
    std::ofstream(dir.file("sprites.txt")) << "spr_main - 2 10 10 5 5\nspr_both - 1 1 1 0 0\n";
    std::ofstream(dir.file("sprites_b.txt")) << "spr_both - 3 30 30 0 0\n";
    std::ofstream(dir.file("sprites_a.txt")) << "spr_both - 2 20 20 0 0\nspr_a - 4 8 8 4 4\n";
    std::ofstream(dir.file("sprites-not.txt")) << "spr_not - 1 1 1 0 0\n";

    engine::Assets assets;
    assets.load(dir.str());
    EXPECT_EQ(assets.sprite_info(assets.sprite("spr_main")).frames, 2);
    EXPECT_EQ(assets.sprite_info(assets.sprite("spr_a")).frames, 4);
    EXPECT_EQ(assets.sprite_info(assets.sprite("spr_both")).width, 30);  // sprites_b.txt last
    EXPECT_EQ(assets.missing(), std::vector<std::string>{});
    assets.sprite("spr_not");  // not a sprite manifest's name: never read
    EXPECT_EQ(assets.missing(), std::vector<std::string>{"spr_not"});
}

}  // namespace

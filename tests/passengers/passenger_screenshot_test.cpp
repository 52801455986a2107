// Screenshots of the passengers along the lap (tests/fixtures/train/lap.script, seed 1): animals
// waiting at a station, the dog in mid-jump into its wagon, both wagons with riders, the
// elephant's confetti and the hedgehog curled. The command line writes every picture in one run;
// each is a whole picture of the room and differs from the others, and the same frames replayed
// with the recording renderer show each animal drawn from the strip of that moment where it is.
#include <gtest/gtest.h>

#include <vector>

#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_elephant_confetti.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/twin_passenger.hpp"
#include "shared/event_table.hpp"
#include "picture.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

using testing::Picture;

// How one moment of the lap shows: the sprite drawn, and how often, within 1 px of where.
struct Piece {
    const char* sprite;
    int at_least;  // drawn this many times or more
    double x = 0;  // where (ignored for the confetti, whose pieces fly everywhere)
    bool anywhere = false;
};

struct ShotCase {
    const char* name;
    long at;
    std::vector<Piece> (*pieces)(Game&);
};

std::vector<Piece> waiting(Game& g) {
    EXPECT_EQ(g.glb.GLB_event(EventRow::station, StationCell::train_at_station), 1);
    const auto* fox = g.first<obj_03_fox>();
    const auto* dog = g.first<obj_03_dog>();
    EXPECT_EQ(fox->pose, pose_stay);
    EXPECT_EQ(dog->pose, pose_stay);
    return {{"spr_03_fox_stay", 1, fox->x}, {"spr_03_dog_stay_1", 1, dog->x}};
}
std::vector<Piece> mid_jump(Game& g) {
    const auto* dog = g.first<obj_03_dog>();
    EXPECT_EQ(dog->pose, pose_board);
    EXPECT_LT(dog->y, 500);
    return {{"spr_03_dog_jump", 1, dog->x}};
}
std::vector<Piece> both_wagons(Game& g) {
    const auto* fox = g.first<obj_03_fox>();
    const auto* dog = g.first<obj_03_dog>();
    EXPECT_EQ(fox->pose, pose_ride);
    EXPECT_EQ(dog->pose, pose_ride);
    EXPECT_EQ(fox->id_wagon, 1);
    EXPECT_EQ(dog->id_wagon, 2);
    return {{"spr_03_fox_jump", 1, fox->x}, {"spr_03_dog_jump", 1, dog->x}};
}
std::vector<Piece> confetti(Game& g) {
    EXPECT_GE(g.count<obj_03_elephant_confetti>(), 80);
    const auto* e = g.first<obj_03_elephant>();
    return {{"spr_03_elephant_horn", 1, e->x}, {"spr_03_elephant_confetti", 60, 0, true}};
}
std::vector<Piece> curled(Game& g) {
    const auto* h = g.first<obj_03_hedgehog>();
    EXPECT_EQ(h->pose, obj_03_hedgehog::pose_trick);
    EXPECT_GT(h->animindex, obj_03_hedgehog::kCurled);
    return {{"spr_03_hedgehog_ball", 1, h->x}};
}

const ShotCase kShots[] = {
    {"the elephant's confetti", 13215, confetti},
    {"animals waiting at a station", 16930, waiting},
    {"the dog in mid-jump into its wagon", 16955, mid_jump},
    {"both wagons with riders", 17100, both_wagons},
    {"the hedgehog curled", 20140, curled},
};

TEST(PassengerScreenshots, WaitingJumpingRidingConfettiAndTheBall) {
    testing::TempDir d;
    std::string cmd = "'" PIBBLETON_EXE "' --headless --frames 20140 --data-dir '" + d.str() +
                      "' --script '" PIBBLETON_FIXTURES_DIR "/train/lap.script'";
    for (const ShotCase& c : kShots)
        cmd += " --screenshot '" + d.file(std::to_string(c.at) + ".png") + "' --at " + std::to_string(c.at);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<std::unique_ptr<Picture>> pictures;
    for (const ShotCase& c : kShots) {
        SCOPED_TRACE(c.name);
        pictures.push_back(std::make_unique<Picture>(d.file(std::to_string(c.at) + ".png")));
        ASSERT_NE(pictures.back()->s, nullptr);
        EXPECT_EQ(pictures.back()->s->w, 1280);
        EXPECT_EQ(pictures.back()->s->h, 720);
    }
    // Each differs from every other, and not only in a corner: in the band of the platform, the
    // train and the animals.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(pictures[i]->differing(*pictures[j], 0, 350, 1280, 620), 20000) << kShots[i].name << " / "
                                                                                    << kShots[j].name;

    testing::TestGame t({.seed = 1});
    std::string error;
    ASSERT_TRUE(t.play_script(PIBBLETON_FIXTURES_DIR "/train/lap.script", error)) << error;
    t.start();
    for (const ShotCase& c : kShots) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(t.step(static_cast<int>(c.at - t.frame())));
        for (const Piece& p : c.pieces(t.game())) {
            SCOPED_TRACE(p.sprite);
            const auto sprite = t.game().assets().sprite(p.sprite);
            int drawn = 0;
            for (const auto& call : t.renderer().calls())
                drawn += call.kind == engine::DrawCall::Kind::sprite && call.sprite == sprite &&
                         (p.anywhere || std::fabs(call.x - p.x) < 1);
            EXPECT_GE(drawn, p.at_least);
        }
    }
}

}  // namespace
}  // namespace pibbleton

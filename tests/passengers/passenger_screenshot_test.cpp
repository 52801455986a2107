// Screenshots of the passengers along the lap a child plays (lap_child.hpp): the dog and the fox
// waiting at a station, one of them in mid-jump into its wagon, both wagons with riders, the
// elephant's confetti and the hedgehog curled. While the lap is played the recording renderer
// shows each animal drawn from the strip of that moment where it is; the command line then
// replays the lap's input and writes every picture in one run, each a whole picture of the room
// that differs from the others.
#include <gtest/gtest.h>

#include <vector>

#include <fstream>

#include "lap_child.hpp"
#include "shared/event_table.hpp"
#include "png_shot.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

using Picture = testing::PngShot;

// Pixels of a box in which two pictures differ.
long differing(const Picture& a, const Picture& b, int x1, int y1, int x2, int y2) {
    long n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
}

// How one moment of the lap shows: the sprite drawn, and how often, within 1 px of where.
struct Piece {
    const char* sprite;
    int at_least;  // drawn this many times or more
    double x = 0;  // where (ignored for the confetti, whose pieces fly everywhere)
    bool anywhere = false;
};

struct ShotCase {
    const char* name;
    long testing::LapChild::Moments::*at;
    std::vector<Piece> (*pieces)(Game&);
};

// The strip a waiting animal is drawn from in its pose: standing, walking or its second idle.
const char* waiting_strip(const SpritePassenger& p, const char* second_idle) {
    const SpeciesLook& l = p.species().look;
    if (p.pose == pose_walk) return l.move.data();
    if (p.pose == pose_idle_extra) return second_idle;
    EXPECT_EQ(p.pose, pose_stay);
    return l.stay.data();
}
std::vector<Piece> waiting(Game& g) {
    EXPECT_EQ(g.glb.GLB_event(EventRow::station, StationCell::train_at_station), 1);
    const auto* fox = g.first<obj_03_fox>();
    const auto* dog = g.first<obj_03_dog>();
    return {{waiting_strip(*fox, ""), 1, fox->x}, {waiting_strip(*dog, "spr_03_dog_stay_2"), 1, dog->x}};
}
std::vector<Piece> mid_jump(Game& g) {
    const auto* fox = g.first<obj_03_fox>();
    const auto* dog = g.first<obj_03_dog>();
    const bool the_dog = dog->pose == pose_board;
    const SpritePassenger& p = the_dog ? static_cast<const SpritePassenger&>(*dog) : *fox;
    EXPECT_EQ(p.pose, pose_board);
    EXPECT_LT(p.y, 500);
    return {{the_dog ? "spr_03_dog_jump" : "spr_03_fox_jump", 1, p.x}};
}
std::vector<Piece> both_wagons(Game& g) {
    const auto* fox = g.first<obj_03_fox>();
    const auto* dog = g.first<obj_03_dog>();
    EXPECT_EQ(fox->pose, pose_ride);
    EXPECT_EQ(dog->pose, pose_ride);
    EXPECT_NE(fox->id_wagon, dog->id_wagon);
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

using M = testing::LapChild::Moments;
const ShotCase kShots[] = {
    {"the elephant's confetti", &M::confetti, confetti},
    {"animals waiting at a station", &M::waiting, waiting},
    {"one in mid-jump into its wagon", &M::mid_jump, mid_jump},
    {"both wagons with riders", &M::both_riding, both_wagons},
    {"the hedgehog curled", &M::curled, curled},
};

TEST(PassengerScreenshots, WaitingJumpingRidingConfettiAndTheBall) {
    testing::TestGame t({.seed = 1});
    testing::LapChild child(t);
    int checked = 0;
    ASSERT_TRUE(child.play([&](testing::TestGame& g, long f) {
        for (const ShotCase& c : kShots) {
            if (child.moments.*c.at != f) continue;
            SCOPED_TRACE(c.name);
            ++checked;
            for (const Piece& p : c.pieces(g.game())) {
                SCOPED_TRACE(p.sprite);
                const auto sprite = g.game().assets().sprite(p.sprite);
                int drawn = 0;
                for (const auto& call : g.renderer().calls())
                    drawn += call.kind == engine::DrawCall::Kind::sprite && call.sprite == sprite &&
                             (p.anywhere || std::fabs(call.x - p.x) < 1);
                EXPECT_GE(drawn, p.at_least);
            }
        }
    }));
    ASSERT_EQ(checked, 5);

    testing::TempDir d;
    std::ofstream(d.file("lap.script")) << child.script();
    long last = 0;
    std::string cmd = "'" PIBBLETON_EXE "' --headless --data-dir '" + d.str() + "' --script '" + d.file("lap.script") + "'";
    for (const ShotCase& c : kShots) {
        const long at = child.moments.*c.at;
        last = std::max(last, at);
        cmd += " --screenshot '" + d.file(std::to_string(at) + ".png") + "' --at " + std::to_string(at);
    }
    cmd += " --frames " + std::to_string(last);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<std::unique_ptr<Picture>> pictures;
    for (const ShotCase& c : kShots) {
        SCOPED_TRACE(c.name);
        pictures.push_back(std::make_unique<Picture>(d.file(std::to_string(child.moments.*c.at) + ".png")));
        ASSERT_TRUE(pictures.back()->loaded());
        EXPECT_EQ(pictures.back()->w(), 1280);
        EXPECT_EQ(pictures.back()->h(), 720);
    }
    // Each differs from every other, and not only in a corner: in the band of the platform, the
    // train and the animals.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(differing(*pictures[i], *pictures[j], 0, 350, 1280, 620), 20000) << kShots[i].name << " / "
                                                                                    << kShots[j].name;
}

}  // namespace
}  // namespace pibbleton

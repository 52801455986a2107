// Screenshots along the lap (tests/fixtures/train/lap.script, seed 1): the depot at the start, a
// small station with the train standing, the red light, and a big station. The command line
// writes each picture; the same frame replayed with the recording renderer shows each piece
// drawn where its object stands.
#include <gtest/gtest.h>

#include "engine/headless/script.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

struct ShotCase {
    const char* name;
    long at;
    const char* object;  // the object the picture is of
    const char* sprite;  // one of its pieces
    double dx;           // where that piece is drawn, from the object's x
};

TEST(RouteScreenshots, TheDepotAStationTheRedLightAndABigStation) {
    const ShotCase cases[] = {
        {"the depot at the start", 400, "03_depot_1", "spr_03_clock_1_1", 865},
        {"a small station with the train standing", 1960, "03_station", "spr_03_st1_pl_ptrncl", 0},
        {"the red light", 4005, "03_traffic_light", "spr_03_tr_light_1_2", 0},
        {"a big station", 5862, "03_bigstation1_bg", "spr_03_stbig1_ptrn_cl", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir d;
        const std::string cmd = "'" PIBBLETON_EXE "' --headless --frames " + std::to_string(c.at) +
                                " --data-dir '" + d.str() + "' --script '" PIBBLETON_FIXTURES_DIR
                                "/train/lap.script' --screenshot '" + d.file("shot.png") + "' --at " +
                                std::to_string(c.at);
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_GT(std::filesystem::file_size(d.file("shot.png")), 10000u);

        testing::TestGame t({.seed = 1});
        engine::Script script;
        std::string error;
        ASSERT_TRUE(engine::load_script(PIBBLETON_FIXTURES_DIR "/train/lap.script", script, error));
        t.platform().set_script(script);
        t.start();
        t.step(static_cast<int>(c.at));
        const engine::Instance* object = t.game().first_named(c.object);
        ASSERT_NE(object, nullptr);
        const auto sprite = t.game().assets().sprite(c.sprite);
        bool drawn = false;
        for (const auto& call : t.renderer().calls())
            drawn |= call.kind == engine::DrawCall::Kind::sprite && call.sprite == sprite &&
                     std::fabs(call.x - (object->x + c.dx)) < 1 && call.x > -300 && call.x < 1580;
        EXPECT_TRUE(drawn);
        if (std::string(c.object) == "03_station") {
            EXPECT_EQ(t.game().glb.GLB_event(EventRow::station, StationCell::train_at_station), 1);
        }
        if (std::string(c.object) == "03_traffic_light") {
            EXPECT_LT(t.game().glb.GLB_event(EventRow::traffic_light, TrafficLightCell::traffic_light_state), light_go);
        }
    }
}

}  // namespace
}  // namespace pibbleton

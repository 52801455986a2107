// Screenshots of the train room at the start and while driving, probed where the locomotive,
// the wagons and the smoke stand, over the landscape.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "png_shot.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

struct Shot : testing::PngShot {
    using PngShot::PngShot;
    int brightness(int x, int y) const {
        const testing::Rgb p = at(x, y);
        return p[0] + p[1] + p[2];
    }
    // Pixels in a box that are not the black of the empty room.
    int lit(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += brightness(x, y) > 30;
        return n;
    }
};

std::string dump_line(const std::string& file, long frame) {
    std::ifstream in(file);
    std::string line;
    for (long f = 1; std::getline(in, line); ++f)
        if (f == frame) return line;
    return {};
}

double cell(const std::string& line, const std::string& row, const std::string& name) {
    const auto r = line.find("\"" + row + "\":{");
    const auto at = line.find("\"" + name + "\":", r);
    return std::stod(line.substr(at + name.size() + 3));
}

TEST(TrainScreenshots, TheLocomotiveTheWagonsAndTheSmokeStandWhereTheTrainIs) {
    struct Case {
        const char* name;
        long at;
    };
    for (const Case& c : {Case{"at the start", 440}, Case{"driving", 800}}) {
        SCOPED_TRACE(c.name);
        testing::TempDir d;
        const std::string cmd = "'" PIBBLETON_EXE "' --headless --frames " + std::to_string(c.at) +
                                " --data-dir '" + d.str() + "' --script '" PIBBLETON_FIXTURES_DIR
                                "/train/ride.script' --dump-every 1 --dump '" + d.file("dump") +
                                "' --screenshot '" + d.file("shot.png") + "' --at " + std::to_string(c.at);
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        Shot shot(d.file("shot.png"));
        ASSERT_TRUE(shot.loaded());
        EXPECT_EQ(shot.w(), 1280);
        EXPECT_EQ(shot.h(), 720);
        const std::string line = dump_line(d.file("dump"), c.at);
        const int loco_x = static_cast<int>(cell(line, "train", "loco_x"));
        const int wagon_x = static_cast<int>(cell(line, "wagon_1", "wagon_x"));
        const int rear_x = static_cast<int>(cell(line, "wagon_2", "wagon_x"));
        // The locomotive's body and undercarriage, both wagons, and smoke above the chimney.
        EXPECT_GT(shot.lit(loco_x - 20, 480, loco_x + 20, 520), 1500);
        EXPECT_GT(shot.lit(wagon_x - 20, 500, wagon_x + 20, 540), 1500);
        EXPECT_GT(shot.lit(rear_x - 20, 500, rear_x + 20, 540), 1500);
        EXPECT_GT(shot.lit(loco_x - 300, 250, loco_x + 120, 400), 500);
        // The landscape runs from edge to edge behind and under the train: the hills, the
        // middle ground, the rail and the foreground at both edges of the room.
        for (int y : {300, 500, 610, 700}) {
            SCOPED_TRACE(y);
            EXPECT_EQ(shot.lit(0, y, 4, y + 4), 16);
            EXPECT_EQ(shot.lit(1276, y, 1280, y + 4), 16);
        }
    }
}

}  // namespace
}  // namespace pibbleton

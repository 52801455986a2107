// The settings file: read at every room start, created when missing, kept within its limits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/ini.hpp"
#include "shared/settings_file.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Enters the menu, where global_settings reads the file.
void enter_menu(testing::TestGame& t) {
    t.start();
    t.game().room_goto("room_menu");
    t.step();
    ASSERT_EQ(t.game().room_name(), "room_menu");
}

struct ReadCase {
    const char* name;
    std::string contents;  // what settings.ini holds before the start
    double mv, sv, vb;     // what the game then plays with
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, PlaysWithSaneValues) {
    const ReadCase& c = GetParam();
    testing::TestGame t;
    write_file(t.game().settings_path(), c.contents);
    enter_menu(t);
    const Globals& glb = t.game().glb;
    EXPECT_DOUBLE_EQ(glb.GLB_gmusicvolume, c.mv);
    EXPECT_DOUBLE_EQ(glb.GLB_gsoundvolume, c.sv);
    EXPECT_DOUBLE_EQ(glb.GLB_gvibration, c.vb);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    ::testing::Values(
        ReadCase{"all_three", "[settings]\nmv=0.25\nsv=0.5\nvb=0\n", 0.25, 0.5, 0},
        ReadCase{"only_mv_the_rest_read_as_1", "[settings]\nmv=0.4\n", 0.4, 1, 1},
        ReadCase{"other_section_is_not_read", "[other]\nmv=0.4\n", 1, 1, 1},
        ReadCase{"empty_file", "", 1, 1, 1},
        ReadCase{"binary_garbage", std::string("\x00\xff\x13[settings\x00]\nmv=\x01\x02\n\xfe", 18), 1, 1, 1},
        ReadCase{"not_a_number_reads_as_1", "[settings]\nmv=loud\nsv=0.3x\nvb=\n", 1, 1, 1},
        ReadCase{"loud_values_are_held_to_1", "[settings]\nmv=7\nsv=50\nvb=3\n", 1, 1, 1},
        ReadCase{"negative_values_are_held_to_0", "[settings]\nmv=-2\nsv=-0.01\nvb=-1\n", 0, 0, 0},
        ReadCase{"two_decimals_and_a_whole_vibration", "[settings]\nmv=0.333\nsv=0.125\nvb=0.6\n",
                 0.33, 0.12, 1},
        ReadCase{"windows_line_ends_and_spaces", "[settings]\r\nmv = 0.7\r\nsv= 0.2 \r\n", 0.7, 0.2, 1},
        ReadCase{"infinity_is_not_a_number", "[settings]\nmv=inf\nsv=nan\n", 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, FirstStartCreatesTheFileWithOnes) {
    testing::TestGame t;
    enter_menu(t);
    engine::IniFile ini;
    ASSERT_EQ(ini.load(t.game().settings_path()), engine::IniFile::Status::ok);
    for (const char* key : {"mv", "sv", "vb"}) EXPECT_EQ(ini.real("settings", key, -1), 1) << key;
    EXPECT_FALSE(engine::file_exists(t.game().settings_path() + ".tmp"));
}

TEST(SettingsFile, SaveWritesTheValuesAndTheNextStartReadsThem) {
    testing::TestGame t;
    enter_menu(t);
    t.game().glb.GLB_gmusicvolume = 0.35;
    t.game().glb.GLB_gsoundvolume = 0.8;
    t.game().glb.GLB_gvibration = 0;
    ASSERT_TRUE(save_settings(t.game()));
    t.game().glb = Globals{};
    t.game().room_goto("room_train");
    t.step();
    EXPECT_DOUBLE_EQ(t.game().glb.GLB_gmusicvolume, 0.35);
    EXPECT_DOUBLE_EQ(t.game().glb.GLB_gsoundvolume, 0.8);
    EXPECT_DOUBLE_EQ(t.game().glb.GLB_gvibration, 0);
}

TEST(SettingsFile, SaveCreatesAFileThatHasGoneMissingAndKeepsOtherKeys) {
    testing::TestGame t;
    enter_menu(t);
    std::filesystem::remove(t.game().settings_path());
    t.game().glb.GLB_gmusicvolume = 0.5;
    ASSERT_TRUE(save_settings(t.game()));
    engine::IniFile ini;
    ASSERT_EQ(ini.load(t.game().settings_path()), engine::IniFile::Status::ok);
    EXPECT_EQ(ini.real("settings", "mv", -1), 0.5);

    write_file(t.game().settings_path(), "[settings]\nmv=1\nextra=kept\n[more]\na=b\n");
    ASSERT_TRUE(save_settings(t.game()));
    ASSERT_EQ(ini.load(t.game().settings_path()), engine::IniFile::Status::ok);
    EXPECT_EQ(ini.text("settings", "extra", ""), "kept");
    EXPECT_EQ(ini.text("more", "a", ""), "b");
    EXPECT_EQ(ini.real("settings", "mv", -1), 0.5);
}

TEST(SettingsFile, AFolderInItsPlaceGivesDefaultsAndIsLeftAlone) {
    testing::TestGame t;
    std::filesystem::create_directory(t.game().settings_path());
    enter_menu(t);
    EXPECT_EQ(t.game().glb.GLB_gmusicvolume, 1);
    t.game().glb.GLB_gmusicvolume = 0.2;
    EXPECT_FALSE(save_settings(t.game()));
    EXPECT_TRUE(std::filesystem::is_directory(t.game().settings_path()));
}

TEST(SettingsFile, AReadOnlyFileIsReadAndNotReplaced) {
    testing::TestGame t;
    const std::string path = t.game().settings_path();
    write_file(path, "[settings]\nmv=0.6\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    enter_menu(t);
    EXPECT_DOUBLE_EQ(t.game().glb.GLB_gmusicvolume, 0.6);
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file: the read-only rule cannot show";
    t.game().glb.GLB_gmusicvolume = 0.1;
    EXPECT_FALSE(save_settings(t.game()));
    EXPECT_EQ(read_file(path), "[settings]\nmv=0.6\n");
}

TEST(IniFile, RealsRoundTripInTheirShortestForm) {
    for (double v : {0.0, 1.0, 0.35, 0.1 + 0.2, 1e-7, -12.5}) {
        engine::IniFile ini;
        ini.set_real("s", "k", v);
        engine::IniFile back;
        back.parse(ini.serialise());
        EXPECT_EQ(back.real("s", "k", 99), v);
    }
    EXPECT_EQ(engine::IniFile::format_real(0.35), "0.35");
}

}  // namespace
}  // namespace pibbleton

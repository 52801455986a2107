// The settings file: read at every room start, created when missing, kept within its limits.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <csignal>
#include <fstream>
#include <functional>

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

// The settings followed by a comment line that brings the file to `size` bytes.
std::string padded(std::string head, std::size_t size) {
    head += '#';
    head.append(size - head.size() - 1, 'x');
    return head + '\n';
}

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
    t.game().glb.GLB_gmusicvolume = 0.1;
    if (::geteuid() == 0) {
        // Root may write any file: the save is tried by an ordinary user in a child process,
        // in a folder that user may write to, so that only the file's own permission stops it.
        std::filesystem::permissions(t.dir().path(), std::filesystem::perms::all);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            constexpr uid_t kNobody = 65534;
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
            ::_exit(save_settings(t.game()) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save replaced the file; 3: no ordinary user";
    } else {
        EXPECT_FALSE(save_settings(t.game()));
    }
    EXPECT_EQ(read_file(path), "[settings]\nmv=0.6\n");
}

// Names in the data folder other than the settings file itself (temporary files left behind).
std::vector<std::string> strays(const testing::TempDir& d) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(d.path()))
        if (e.path().filename().string().starts_with("settings.ini.tmp-")) out.push_back(e.path().string());
    return out;
}

ino_t inode(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(SettingsFile, ASaveReplacesTheFileWholeAndAFailedWriteLeavesTheOldOne) {
    testing::TempDir elsewhere;
    testing::TestGame t;
    const std::string path = t.game().settings_path();
    write_file(path, "[settings]\nmv=0.6\n");
    // A second name for the old file shows whether it was written in place or replaced.
    std::filesystem::create_hard_link(path, elsewhere.file("old.ini"));
    enter_menu(t);
    t.game().glb.GLB_gmusicvolume = 0.3;
    ASSERT_TRUE(save_settings(t.game()));
    EXPECT_NE(inode(path), inode(elsewhere.file("old.ini")));
    EXPECT_EQ(read_file(elsewhere.file("old.ini")), "[settings]\nmv=0.6\n");
    EXPECT_EQ(read_file(path), "[settings]\nmv=0.3\nsv=1\nvb=1\n");

    // A write that fails half-way (a file size limit holds for root too) keeps the old file.
    const std::string before = read_file(path);
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    t.game().glb.GLB_gmusicvolume = 0.9;
    const bool saved = save_settings(t.game());
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(read_file(path), before);
    EXPECT_EQ(strays(t.dir()), std::vector<std::string>{});
}

// What lies in the data folder before a save: a link or a folder where the game writes.
struct LinkCase {
    const char* name;
    const char* at;       // the name in the data folder
    bool link_outside;    // a link to a file elsewhere; false: a folder
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SettingsSaveBeside : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SettingsSaveBeside, WritesNothingOutsideTheDataFolder) {
    const LinkCase& c = GetParam();
    testing::TempDir elsewhere;
    const std::string victim = elsewhere.file("precious.txt");
    write_file(victim, "do not touch\n");
    testing::TestGame t;
    enter_menu(t);
    const std::string at = t.dir().file(c.at);
    std::filesystem::remove(at);
    if (c.link_outside) std::filesystem::create_symlink(victim, at);
    else std::filesystem::create_directory(at);
    t.game().glb.GLB_gsoundvolume = 0.4;
    ASSERT_TRUE(save_settings(t.game()));
    EXPECT_EQ(read_file(victim), "do not touch\n");
    const std::string path = t.game().settings_path();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    engine::IniFile ini;
    ASSERT_EQ(ini.load(path), engine::IniFile::Status::ok);
    EXPECT_EQ(ini.real("settings", "sv", -1), 0.4);
    EXPECT_EQ(strays(t.dir()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Links, SettingsSaveBeside,
    ::testing::Values(LinkCase{"temporary_name_links_outside", "settings.ini.tmp", true},
                      LinkCase{"settings_file_links_outside", "settings.ini", true},
                      LinkCase{"folder_named_like_the_temporary_file", "settings.ini.tmp", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings file as a child's device may hold it: malformed, hostile or broken. In every case
// the game reaches the menu within a tenth of a second with sane values, writes nothing outside
// the data folder, and a setting the child makes holds for the rest of the session.
struct Values {
    double mv, sv, vb;  // what the menu plays with; below 0: any sane value (it depends on the user)
};
struct SettingsCase {
    const char* name;
    std::function<void(const std::string& settings, const std::string& outside)> make;
    Values want;
    std::function<void(const std::string& settings)> during = nullptr;  // after the child's setting
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// A settings file holding these bytes.
std::function<void(const std::string&, const std::string&)> holding(std::string bytes) {
    return [bytes](const std::string& p, const std::string&) { write_file(p, bytes); };
}

// The processor time this thread has used, in seconds.
double thread_cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

class SettingsFiles : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFiles, ReachTheMenuWithSaneValuesAndKeepTheChildsSetting) {
    const SettingsCase& c = GetParam();
    testing::TempDir elsewhere;
    const std::string outside = elsewhere.file("other.ini");
    write_file(outside, "[settings]\nmv=0.2\n");
    testing::TestGame t;
    const std::string path = t.game().settings_path();
    if (c.make) c.make(path, outside);
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = thread_cpu_seconds();
    enter_menu(t);
    const double cpu = thread_cpu_seconds() - cpu_start;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // No file is read slowly: the menu comes within a tenth of a second of the game's own work
    // (its thread's processor time, which other programs on a busy machine do not lengthen).
    // The sanitizer build runs every frame of the entry many times slower, so there the bound
    // is wider. And nothing blocks on the file (a pipe, a folder): the wall clock, which waiting
    // lengthens, stays within a few seconds even on a busy machine.
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kMenuWithin = 3;
#else
    constexpr double kMenuWithin = 0.1;
#endif
    constexpr double kNoBlocking = 5;
    EXPECT_LT(cpu, kMenuWithin);
    EXPECT_LT(took.count(), kNoBlocking);
    Globals& glb = t.game().glb;
    const double got[] = {glb.GLB_gmusicvolume, glb.GLB_gsoundvolume, glb.GLB_gvibration};
    const double want[] = {c.want.mv, c.want.sv, c.want.vb};
    for (int i = 0; i < 3; ++i) {
        if (want[i] >= 0) {
            EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
        }
        EXPECT_GE(got[i], 0) << i;
        EXPECT_LE(got[i], 1) << i;
    }
    glb.GLB_gsoundvolume = 0.3;  // the child's setting, as a settings panel saves it
    save_settings(t.game());
    if (c.during) c.during(path);
    for (const char* room : {"room_train", "room_menu"}) {
        t.game().room_goto(room);
        t.step();
        ASSERT_EQ(t.game().room_name(), room);
        EXPECT_DOUBLE_EQ(glb.GLB_gsoundvolume, 0.3) << room;
    }
    EXPECT_EQ(read_file(outside), "[settings]\nmv=0.2\n");
    EXPECT_EQ(strays(t.dir()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsFiles,
    ::testing::Values(
        SettingsCase{"all_three", holding("[settings]\nmv=0.25\nsv=0.5\nvb=0\n"), {0.25, 0.5, 0}},
        SettingsCase{"only_mv_the_rest_read_as_1", holding("[settings]\nmv=0.4\n"), {0.4, 1, 1}},
        SettingsCase{"other_section_is_not_read", holding("[other]\nmv=0.4\n"), {1, 1, 1}},
        SettingsCase{"empty", holding(""), {1, 1, 1}},
        SettingsCase{"binary_garbage",
                     holding(std::string("\x00\xff\x13[settings\x00]\nmv=\x01\x02\n\xfe", 18)), {1, 1, 1}},
        SettingsCase{"garbage_with_a_broken_section",
                     holding(std::string("\x7f" "ELF\x00\x01\xff\xfe\n[settings\nsv=\x80", 18)), {1, 1, 1}},
        SettingsCase{"not_a_number_reads_as_1", holding("[settings]\nmv=loud\nsv=0.3x\nvb=\n"), {1, 1, 1}},
        SettingsCase{"infinity_is_not_a_number", holding("[settings]\nmv=inf\nsv=nan\n"), {1, 1, 1}},
        SettingsCase{"loud_values_are_held_to_1", holding("[settings]\nmv=7\nsv=50\nvb=3\n"), {1, 1, 1}},
        SettingsCase{"negative_values_are_held_to_0", holding("[settings]\nmv=-2\nsv=-0.01\nvb=-1\n"), {0, 0, 0}},
        SettingsCase{"two_decimals_and_a_whole_vibration",
                     holding("[settings]\nmv=0.333\nsv=0.125\nvb=0.6\n"), {0.33, 0.12, 1}},
        SettingsCase{"windows_line_ends_and_spaces", holding("[settings]\r\nmv = 0.7\r\nsv= 0.2 \r\n"), {0.7, 0.2, 1}},
        SettingsCase{"a_byte_order_mark_at_the_top", holding("\xEF\xBB\xBF[settings]\nmv=0.5\nsv=0.25\n"),
                     {0.5, 0.25, 1}},
        SettingsCase{"tabs_around_names_and_values",
                     holding("[settings]\nmv\t=\t0.4\n\tsv\t= 0.6\t\r\n\t[other]\t\nvb=0\n"), {0.4, 0.6, 1}},
        SettingsCase{"a_key_given_twice_keeps_its_last_value",
                     holding("[settings]\nmv=0.2\nmv=0.7\n[other]\nsv=0\n[settings]\nsv=0.3\n"), {0.7, 0.3, 1}},
        SettingsCase{"up_to_64_KiB_is_read", holding(padded("[settings]\nmv=0.5\n", 64 * 1024)), {0.5, 1, 1}},
        SettingsCase{"over_64_KiB_reads_as_absent", holding(padded("[settings]\nmv=0.5\n", 64 * 1024 + 1)),
                     {1, 1, 1}},
        SettingsCase{"ten_megabytes_of_keys", [](const std::string& p, const std::string&) {
                         std::string text = "[settings]\nmv=0.5\n";
                         for (int i = 0; text.size() < 10'000'000; ++i) text += "k" + std::to_string(i) + "=1\n";
                         write_file(p, text);
                     }, {1, 1, 1}},
        SettingsCase{"a_folder", [](const std::string& p, const std::string&) {
                         std::filesystem::create_directory(p);
                     }, {1, 1, 1}},
        SettingsCase{"a_pipe", [](const std::string& p, const std::string&) {
                         ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                     }, {1, 1, 1}},
        SettingsCase{"no_permission", [](const std::string& p, const std::string&) {
                         write_file(p, "[settings]\nmv=0.5\n");
                         std::filesystem::permissions(p, std::filesystem::perms::none);
                     }, {-1, 1, 1}},
        SettingsCase{"read_only", [](const std::string& p, const std::string&) {
                         write_file(p, "[settings]\nmv=0.6\n");
                         std::filesystem::permissions(p, std::filesystem::perms::owner_read);
                     }, {0.6, 1, 1}},
        SettingsCase{"the_file_links_outside", [](const std::string& p, const std::string& o) {
                         std::filesystem::create_symlink(o, p);
                     }, {0.2, 1, 1}},
        SettingsCase{"the_temporary_name_links_outside", [](const std::string& p, const std::string& o) {
                         std::filesystem::create_symlink(o, p + ".tmp");
                     }, {1, 1, 1}},
        SettingsCase{"replaced_by_a_folder_during_the_session", nullptr, {1, 1, 1},
                     [](const std::string& p) {
                         std::filesystem::remove(p);
                         std::filesystem::create_directory(p);
                     }},
        SettingsCase{"removed_during_the_session", nullptr, {1, 1, 1},
                     [](const std::string& p) { std::filesystem::remove(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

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

// The game from outside: the command line, the state dump, screenshots and odd settings files.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "engine/ini.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// Runs the built game binary through the shell and judges it by what it leaves behind: exit code,
// stderr, stdout, and the dump, settings and picture files. run_game gathers the first three into
// a RunResult; slurp, lines and instance_of then cut the files into pieces, and the JSON is
// searched as plain text rather than parsed. Tests that look at written files pass a temporary
// folder as the data folder, so a run never starts from a player's own settings.
struct RunResult {
    int exit_code;
    std::string err;
    std::string out;
};

// A path that cannot be opened gives an empty string, not an error, so a file that was never
// written shows up as a failed comparison in the caller.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the game binary with the arguments; stderr and stdout are kept.
RunResult run_game(const std::string& args, const std::string& env = "") {
    testing::TempDir tmp;
    const std::string err_file = tmp.file("stderr.txt"), out_file = tmp.file("stdout.txt");
    // env goes first, so it can be a whole command prefix such as "env -u NAME". args is pasted in
    // unquoted for the shell to split; callers put single quotes round their paths themselves.
    const std::string cmd =
        env + " '" PIBBLETON_EXE "' " + args + " 2>'" + err_file + "' >'" + out_file + "'";
    const int status = std::system(cmd.c_str());
    // system() returns a wait status, not the exit code, so the code has to be unpacked. A process
    // that did not end by exiting gives -1, which no real exit code (0 to 255) can equal. Both
    // files are read while tmp still exists.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(err_file), slurp(out_file)};
}

// A final newline adds no empty entry: "a\nb\n" gives two lines. That lets the tests compare the
// size directly with a number of frames.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream ss(text);
    for (std::string l; std::getline(ss, l);) out.push_back(l);
    return out;
}

// The instance object of `object` in a dumped line, as text.
std::string instance_of(const std::string& line, const std::string& object) {
    // Steps back from the name to the nearest opening brace and forward to the next closing one.
    // This holds only while an instance object has no braces nested inside it; an object that is
    // not in the line gives an empty string.
    const auto at = line.find("\"object\":\"" + object + "\"");
    if (at == std::string::npos) return {};
    const auto begin = line.rfind('{', at);
    return line.substr(begin, line.find('}', at) - begin + 1);
}

TEST(CommandLine, HeadlessDumpShowsTheSplashTheMenuAndRepeatsByteForByte) {
    testing::TempDir d;
    const std::string args = "--headless --frames 400 --data-dir '" + d.str() + "' --dump-every 1 --dump ";
    ASSERT_EQ(run_game(args + "'" + d.file("a.jsonl") + "'").exit_code, 0);
    ASSERT_EQ(run_game(args + "'" + d.file("b.jsonl") + "'").exit_code, 0);
    const std::string a = slurp(d.file("a.jsonl"));
    // Both runs share one data folder, so the second starts with the settings file the first one
    // left and must still dump the same bytes.
    EXPECT_EQ(a, slurp(d.file("b.jsonl")));

    engine::IniFile ini;
    ASSERT_EQ(ini.load(d.file("settings.ini")), engine::IniFile::Status::ok);
    // The fallback of -1 lies outside the range of the settings, so a missing key cannot pass for
    // a stored value.
    for (const char* key : {"mv", "sv", "vb"}) EXPECT_EQ(ini.real("settings", key, -1), 1) << key;

    const auto l = lines(a);
    ASSERT_EQ(l.size(), 400u);
    // rfind with position 0 can match only at the very start, so a result of 0 means "starts
    // with".
    EXPECT_EQ(l[0].rfind("{\"frame\":1,\"room\":\"room_start\"", 0), 0u) << l[0].substr(0, 80);
    EXPECT_NE(l[0].find("\"GLB_startgame\":1"), std::string::npos);
    EXPECT_NE(l[0].find("\"GLB_apg_position\":[0,0,1280,720]"), std::string::npos);
    EXPECT_NE(l[0].find("\"GLB_banner_w\":468,\"GLB_banner_h\":60"), std::string::npos);
    EXPECT_NE(l[0].find("\"service\":\"banner\",\"op\":\"add\""), std::string::npos);
    EXPECT_NE(instance_of(l[0], "mngr_event").find("\"timegotoroom\":1"), std::string::npos);
    // Line i holds frame i + 1: l[338] is frame 339, the last of the splash, and l[339] is frame
    // 340, the first of the menu.
    EXPECT_NE(l[338].find("\"room\":\"room_start\""), std::string::npos);
    EXPECT_NE(l[339].find("{\"frame\":340,\"room\":\"room_menu\""), std::string::npos);
    for (std::size_t i = 339; i < l.size(); ++i) {
        const std::string gs = instance_of(l[i], "global_settings");
        // Checked first, so that an absent instance is reported with its line index and not as a
        // wrong touch state.
        ASSERT_NE(gs, "") << i;
        EXPECT_NE(gs.find("\"touch_depth\":9999,\"touch_event\":0,\"touch_id\":0"), std::string::npos);
    }
}

TEST(CommandLine, ScreenshotOfTheSplashIsA1280x720Picture) {
    testing::TempDir d;
    const std::string png = d.file("splash.png");
    // Frame 120 is inside both the 130 frames of the run and the splash, which lasts until frame
    // 339.
    const RunResult r = run_game("--headless --frames 130 --data-dir '" + d.str() +
                                 "' --screenshot '" + png + "' --at 120");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    SDL_Surface* raw = IMG_Load(png.c_str());
    ASSERT_NE(raw, nullptr);
    // In RGBA32 the bytes lie in the order red, green, blue, alpha on any machine, which pixel()
    // relies on. The conversion makes a new surface, so raw can be freed at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width times 4.
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const auto field = pixel(20, 20);
    const auto logo = pixel(640 - 150, 360 - 60);  // inside the logo, off the glow's middle
    EXPECT_NE(field, logo);
    // The label at the bottom centre draws lighter pixels on the dark field.
    int light = 0;
    // Looks at 200 by 40 pixels centred on x 640. A pixel counts as light when its three channels
    // together exceed the field's by more than 120, that is by 40 each on average.
    for (int y = 670; y < 710; ++y)
        for (int x = 540; x < 740; ++x) {
            const auto p = pixel(x, y);
            if (p[0] + p[1] + p[2] > field[0] + field[1] + field[2] + 120) ++light;
        }
    EXPECT_GT(light, 50);
    SDL_FreeSurface(s);
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
    // Unsetting these variables makes the outcome the same on a desktop and on a machine without a
    // screen.
    const RunResult r = run_game("--frames 1",
                                 "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(r.exit_code, 0);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos);
}

TEST(CommandLine, WrongArgumentsAreRefusedWithAReason) {
    testing::TempDir d;
    // The case with --at 601 names no --frames, so it expects the default run to end before frame
    // 601.
    const std::string cases[] = {
        "--frames many", "--screenshot x.png", "--window 12", "--bogus-arg x",
        "--headless --script /nonexistent/script.txt",
        // A picture past the last frame would never be taken.
        "--headless --frames 10 --screenshot '" + d.file("late.png") + "' --at 11",
        "--headless --screenshot '" + d.file("late.png") + "' --at 601",
        // A folder is not a script that can be read.
        "--headless --frames 5 --script '" + d.str() + "'"};
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const RunResult r = run_game(args + " --data-dir '" + d.str() + "'");
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_EQ(r.err.rfind("pibbleton: ", 0), 0u) << r.err;
        EXPECT_FALSE(std::filesystem::exists(d.file("late.png")));
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndARefusedOptionItsReasonThenTheUsage) {
    for (const char* help : {"--help", "-h", "--headless --help"}) {
        SCOPED_TRACE(help);
        const RunResult r = run_game(help);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("usage: pibbleton [--headless]", 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    }
    // The real help output serves as the reference, so the wording of the usage is not repeated
    // here.
    const std::string usage = run_game("--help").out;
    for (const char* bad : {"--bogus", "--frames x"}) {
        SCOPED_TRACE(bad);
        const RunResult r = run_game(bad);
        EXPECT_EQ(r.exit_code, 2);
        const auto l = lines(r.err);
        ASSERT_EQ(l.size(), 2u) << r.err;
        EXPECT_EQ(l[0].rfind("pibbleton: ", 0), 0u);
        // lines() has removed the newline, so it is put back before the comparison.
        EXPECT_EQ(l[1] + "\n", usage);
    }
}

// make puts the odd thing at the path before the game starts. A plain function pointer is enough
// because the lambdas capture nothing.
struct OddFileCase {
    const char* name;
    void (*make)(const std::string& path);
};

TEST(CommandLine, AnOddSettingsFileStillStartsTheGameQuietly) {
    const OddFileCase cases[] = {
        {"binary garbage", [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << std::string("\x7f\x45\x4c\x46\x00\x01\xff\xfe\n[settings]\nsv=\x80\x81", 20);
         }},
        {"empty", [](const std::string& p) { std::ofstream(p, std::ios::binary); }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"read-only, loud", [](const std::string& p) {
             std::ofstream(p) << "[settings]\nmv=0.5\nsv=50\n";
             std::filesystem::permissions(p, std::filesystem::perms::owner_read);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir d;
        c.make(d.file("settings.ini"));
        // The menu opens at frame 340, so 345 frames carry the dump into it.
        const RunResult r = run_game("--headless --frames 345 --data-dir '" + d.str() +
                                     "' --dump '" + d.file("dump.jsonl") + "'");
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.err, "");
        const std::string last = slurp(d.file("dump.jsonl"));
        EXPECT_NE(last.find("\"room\":\"room_menu\""), std::string::npos);
        // Only the read-only file is expected to change a value: mv=0.5 is kept, sv=50 is above
        // the range and comes out as 1, and vb, which it lacks, stays 1. The other cases expect 1
        // for all three.
        const bool half = std::string(c.name).starts_with("read-only");
        EXPECT_NE(last.find(half ? "\"GLB_gmusicvolume\":0.5,\"GLB_gsoundvolume\":1,\"GLB_gvibration\":1"
                                 : "\"GLB_gmusicvolume\":1,\"GLB_gsoundvolume\":1,\"GLB_gvibration\":1"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace pibbleton

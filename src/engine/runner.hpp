#pragma once
// The command line and the loop around a game:
//   pibbleton [--headless] [--frames N] [--seed S] [--script FILE] [--dump FILE] [--dump-every K]
//             [--screenshot FILE --at FRAME ...] [--window WxH] [--data-dir DIR] [--assets DIR]
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

struct Options {
    bool help = false;  // --help or -h: the usage is printed and nothing runs
    bool headless = false;
    long frames = -1;  // -1: until the game ends (headless: 600)
    bool seeded = false;
    std::uint64_t seed = 1;
    std::string script;
    std::string dump;
    long dump_every = 0;  // 0: only the last frame
    struct Shot {
        std::string file;
        long at = -1;
    };
    std::vector<Shot> screenshots;
    Size window{1280, 720};
    std::string data_dir;
    std::string assets_dir;
    std::vector<std::string> extra;  // game flags the engine does not know (--debug-overlay ...)
};

// Reads the command line; false with a one-line reason when it is wrong.
bool parse_options(int argc, const char* const* argv, Options& out, std::string& error);

// What every run needs before the game is made: the data folder (made if missing), the assets
// folder and the seed.
struct RunSetup {
    std::string data_dir;
    std::string assets_dir;
};
RunSetup resolve_setup(const Options& options);

using GameFactory = std::function<std::unique_ptr<Engine>(Engine::Backends, const Options&,
                                                          const RunSetup&)>;

// Runs the game as the options say; returns the process's exit code.
int run(const Options& options, const GameFactory& make_game);

}  // namespace engine

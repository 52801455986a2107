// Pibbleton: a toy steam train through an endless countryside.
#include <cstdio>

#include "app/setup.hpp"
#include "engine/runner.hpp"

namespace {
// Printed by --help, and after the one-line reason when a command line is refused.
constexpr const char* kUsage =
    "usage: pibbleton [--headless] [--frames N] [--seed S] [--script FILE] [--dump FILE] "
    "[--dump-every K] [--screenshot FILE --at FRAME ...] [--window WxH] [--data-dir DIR] "
    "[--assets DIR] [--debug-overlay] [--help]\n";
}  // namespace

int main(int argc, char** argv) {
    engine::Options options;
    std::string error;
    if (!engine::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "pibbleton: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Tested before the leftover flags, so a line such as --help --foo, if it parses, prints the
    // usage to stdout and returns 0.
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Flags the engine's parser leaves in extra are judged here: one other than --debug-overlay
    // ends the program with 2 before a game is made.
    for (const auto& flag : options.extra)
        if (flag != "--debug-overlay") {
            std::fprintf(stderr, "pibbleton: unknown option '%s'\n%s", flag.c_str(), kUsage);
            return 2;
        }
    // The runner takes a factory, not a finished game, since the backends and directories arrive
    // only as its arguments; the backends are moved on into make_game.
    return engine::run(options, [](engine::Engine::Backends backends, const engine::Options& o,
                                   const engine::RunSetup& setup) {
        pibbleton::GameConfig config{setup.data_dir, setup.assets_dir, o.seeded, o.seed};
        // With |= one match keeps the overlay on, so repeating the flag changes nothing.
        for (const auto& flag : o.extra) config.debug_overlay |= flag == "--debug-overlay";
        return std::unique_ptr<engine::Engine>(pibbleton::make_game(std::move(backends), config));
    });
}

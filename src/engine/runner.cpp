/*
 * Carries out one run of the game from its options: settles the folders, picks headless or SDL
 * backends, has make_game build the engine on them, then steps it until the frame limit or until
 * step() reports the end. Around a step the loop may route drawing through a second renderer for a
 * screenshot, and after it may append the frame to the dump.
 */
#include "engine/runner.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/headless/headless_platform.hpp"
#include "engine/headless/recording_renderer.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_renderer.hpp"

namespace engine {
RunSetup resolve_setup(const Options& options) {
    RunSetup s;
    s.data_dir = options.data_dir;
    if (s.data_dir.empty()) {
        // The platform's private writable folder.
        if (char* pref = SDL_GetPrefPath("Pibbleton", "Pibbleton")) {
            s.data_dir = pref;
            SDL_free(pref);
        } else {
            s.data_dir = ".";
        }
    }
    // The error code overloads don't throw, and a folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(s.data_dir, ec);
    s.assets_dir = options.assets_dir;
    // The built-in folder is used only if it is there; otherwise assets_dir stays empty.
    if (s.assets_dir.empty() && std::filesystem::is_directory(PIBBLETON_ASSETS_DIR, ec))
        s.assets_dir = PIBBLETON_ASSETS_DIR;
    return s;
}

// Returns 2 for a bad script, a script without headless, or a dump that can't be opened, and 1
// when the window, game or renderer can't be made. A failed screenshot also gives 1, but the run
// goes on to its end.
int run(const Options& options, const GameFactory& make_game) {
    const RunSetup setup = resolve_setup(options);
    Engine::Backends backends;
    HeadlessPlatform* headless = nullptr;
    if (options.headless) {
        auto platform = std::make_unique<HeadlessPlatform>(options.window);
        headless = platform.get();
        if (!options.script.empty()) {
            Script script;
            std::string error;
            if (!load_script(options.script, script, error)) {
                std::fprintf(stderr, "pibbleton: %s\n", error.c_str());
                return 2;
            }
            platform->set_script(std::move(script));
        }
        auto rec = std::make_unique<RecordingRenderer>();
        rec->set_recording(false);
        backends.platform = std::move(platform);
        backends.renderer = std::move(rec);
    } else {
        if (!options.script.empty()) {
            std::fprintf(stderr, "pibbleton: --script needs --headless\n");
            return 2;
        }
        std::string error;
        auto platform = SdlPlatform::open(options.window, error);
        if (!platform) {
            std::fprintf(stderr, "pibbleton: cannot open a window (%s); try --headless\n",
                         error.c_str());
            return 1;
        }
        backends.platform = std::move(platform);
        backends.audio = Engine::AudioOut::device;
        // The assets are read by the game; the renderer needs them for its textures, so it is
        // made once the game exists (below).
    }

    std::unique_ptr<Engine> game = make_game(std::move(backends), options, setup);
    if (!game) return 1;
    if (!options.headless) {
        // The cast holds because the windowed branch above put an SdlPlatform in the backends;
        // make_game must pass that one on to the engine.
        auto& platform = static_cast<SdlPlatform&>(game->platform());
        std::string error;
        auto renderer = SdlRenderer::for_window(platform.window(), game->assets(), error);
        if (!renderer) {
            std::fprintf(stderr, "pibbleton: cannot draw in the window (%s)\n", error.c_str());
            return 1;
        }
        game->adopt_renderer(std::move(renderer));
    }
    (void)headless;

    std::FILE* dump = nullptr;
    if (!options.dump.empty()) {
        dump = std::fopen(options.dump.c_str(), "wb");
        if (!dump) {
            std::fprintf(stderr, "pibbleton: cannot write %s\n", options.dump.c_str());
            return 2;
        }
    }
    std::string line;
    line.reserve(1 << 16);

    // The frame's calls are kept only for the dump.
    game->calls().set_enabled(dump != nullptr);
    game->start();
    int code = 0;
    // One software renderer serves every screenshot of the run, with the sheets it has made;
    // it is made again only when the window has changed its size.
    std::unique_ptr<SdlRenderer> shot;
    Size shot_size{0, 0};
    // A negative limit runs until step() returns false; 0 runs no frame at all.
    while (options.frames < 0 || game->frame() < options.frames) {
        // The step about to run draws this frame, so its renderer has to be in place beforehand: a
        // shot at 5 is set up while frame() is still 4. If several shots name the same frame, the
        // last in the list is taken.
        const long next = game->frame() + 1;
        std::unique_ptr<TeeRenderer> tee;
        const Options::Shot* want = nullptr;
        for (const auto& s : options.screenshots)
            if (s.at == next) want = &s;
        if (want) {
            std::string error;
            const Size win = game->window_size();
            const Size size{std::max(1, win.w), std::max(1, win.h)};
            if (!shot || size.w != shot_size.w || size.h != shot_size.h) {
                shot = SdlRenderer::offscreen(size.w, size.h, game->assets(), error);
                shot_size = size;
            }
            if (!shot) {
                std::fprintf(stderr, "pibbleton: cannot draw a screenshot (%s)\n", error.c_str());
                code = 1;
            } else {
                // The tee passes the drawing on to the usual renderer as well, so the window still
                // gets the frame.
                tee = std::make_unique<TeeRenderer>(*game->default_renderer(), *shot);
                game->set_renderer(tee.get());
            }
        }
        const bool running = game->step();
        if (tee) {
            // The engine holds only a plain pointer to the tee, which dies at the end of this
            // pass, so the default renderer must be back before then.
            game->set_renderer(game->default_renderer());
            if (!shot->write_png(want->file)) {
                std::fprintf(stderr, "pibbleton: cannot write %s\n", want->file.c_str());
                code = 1;
            }
        }
        if (dump) {
            const bool last = !running || game->frame() == options.frames;
            // With dump_every at 30, frames 30, 60 and so on are written, and a run ending at 70
            // adds nothing for 70; with 0 only the last frame is.
            if ((options.dump_every > 0 && game->frame() % options.dump_every == 0) ||
                (options.dump_every == 0 && last)) {
                line.clear();
                game->dump_frame(line);
                std::fwrite(line.data(), 1, line.size(), dump);
            }
        }
        // Leaving only here lets the final frame still reach its screenshot and the dump.
        if (!running) break;
    }
    if (dump) std::fclose(dump);
    return code;
}

}  // namespace engine

/*
 * Turns the command line into Options in one pass, then checks the result as a whole. The value
 * and number lambdas take an option's argument by moving the loop index on, and leave a message in
 * error when they fail. Checks that tie several options together wait until the loop has ended,
 * because --frames or --headless may come after the screenshots they limit.
 */
#include <charconv>

#include "engine/runner.hpp"

namespace engine {
namespace {
// The parse must stop exactly at the end of the text, so "12x", an empty text and a number too
// large for a long all fail.
bool whole(std::string_view s, long& v) {
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    return res.ec == std::errc{} && res.ptr == s.data() + s.size();
}
}  // namespace

bool parse_options(int argc, const char* const* argv, Options& out, std::string& error) {
    out = Options{};
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            // Takes the next argument whatever it looks like; the loop then goes on after it.
            v = argv[++i];
            return true;
        };
        auto number = [&](long& n, long min) {
            std::string_view v;
            if (!value(v)) return false;
            if (!whole(v, n) || n < min) {
                error = std::string(a) + " takes a whole number from " + std::to_string(min);
                return false;
            }
            return true;
        };
        std::string_view v;
        long n = 0;
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            if (!number(out.frames, 0)) return false;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            std::uint64_t s = 0;
            auto res = std::from_chars(v.data(), v.data() + v.size(), s);
            if (res.ec != std::errc{} || res.ptr != v.data() + v.size()) {
                error = "--seed takes a whole number";
                return false;
            }
            out.seed = s;
            out.seeded = true;
        } else if (a == "--script") {
            if (!value(v)) return false;
            out.script = v;
        } else if (a == "--dump") {
            if (!value(v)) return false;
            out.dump = v;
        } else if (a == "--dump-every") {
            if (!number(out.dump_every, 1)) return false;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            out.screenshots.push_back(Options::Shot{std::string(v), -1});
        } else if (a == "--at") {
            // A shot's frame is -1 until its --at comes, so a second --at for the same shot is
            // refused here.
            if (out.screenshots.empty() || out.screenshots.back().at >= 0) {
                error = "--at follows a --screenshot FILE";
                return false;
            }
            if (!number(n, 1)) return false;
            out.screenshots.back().at = n;
        } else if (a == "--window") {
            if (!value(v)) return false;
            const auto x = v.find('x');
            long w = 0, h = 0;
            // 1280x720 splits at index 4; 12x34x56 fails because its second part, 34x56, is not a
            // whole number.
            if (x == std::string_view::npos || !whole(v.substr(0, x), w) || !whole(v.substr(x + 1), h) ||
                w < 1 || h < 1 || w > 16384 || h > 16384) {
                error = "--window takes WxH, for example 1280x720";
                return false;
            }
            out.window = Size{static_cast<int>(w), static_cast<int>(h)};
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            out.data_dir = v;
        } else if (a == "--assets") {
            if (!value(v)) return false;
            out.assets_dir = v;
        } else if (a.starts_with("--")) {
            // Kept without a value: in "--foo 3" the 3 is read as an argument of its own and ends
            // in the error below.
            out.extra.emplace_back(a);
        } else {
            error = "unknown argument '" + std::string(a) + "'";
            return false;
        }
    }
    // Help skips the checks below, but an argument that fails inside the loop still ends in its
    // error.
    if (out.help) return true;
    for (const auto& s : out.screenshots)
        if (s.at < 0) {
            error = "--screenshot " + s.file + " needs --at FRAME";
            return false;
        }
    // A negative count means that --frames was not given. The default has to be set before the
    // next loop, so that --headless with --at 700 is refused as past frame 600.
    if (out.headless && out.frames < 0) out.frames = 600;
    for (const auto& s : out.screenshots)
        if (out.frames >= 0 && s.at > out.frames) {
            error = "--screenshot " + s.file + " --at " + std::to_string(s.at) + " is past the last frame (" +
                    std::to_string(out.frames) + ")";
            return false;
        }
    if (out.headless && !out.seeded) out.seeded = true;  // headless runs are repeatable
    return true;
}

}  // namespace engine

/*
 * Converts between script text and ScriptEvent lists. load_script reads a file and hands its text
 * to parse_script, which checks it line by line and sorts the events by frame, the order that
 * HeadlessPlatform's cursor relies on. script_line goes the other way and writes one event in the
 * form the parser reads, so an event word added or changed in one must be matched in the other.
 * Failures come back as false with a message in error.
 */
#include "engine/headless/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets.hpp"

namespace engine {
namespace {
// The last frame a script can name: every whole number up to it is exact in a double.
constexpr long kLastFrame = 1L << 53;
// The whole word must be used up: "12" passes, while "12px" stops at the p and fails.
bool number(std::string_view w, double& v) {
    auto res = std::from_chars(w.data(), w.data() + w.size(), v);
    return res.ec == std::errc{} && res.ptr == w.data() + w.size();
}
bool key_name(std::string_view w, Key& k) {
    if (w == "back") k = Key::back;
    else if (w == "left") k = Key::left;
    else if (w == "right") k = Key::right;
    else return false;
    return true;
}
// The shortest text that reads back as the same number.
std::string number_text(double v) {
    // The shortest form of a double takes at most 24 characters, so 32 always hold it. to_chars
    // writes no closing zero, hence the string is built from the two ends.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
const char* key_word(Key k) {
    switch (k) {
        case Key::left: return "left";
        case Key::right: return "right";
        default: return "back";
    }
}
}  // namespace

// On failure out keeps the events read before the bad line, not yet sorted, so use it only after
// true. On success error is left as it was.
bool parse_script(std::string_view text, Script& out, std::string& error) {
    out.events.clear();
    int line_no = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // A last line without a newline leaves the text empty, which ends the loop.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Counted before blank lines are skipped, so messages give the line's true place in the
        // text, starting from 1.
        ++line_no;
        const auto w = manifest_words(line);
        if (w.empty()) continue;
        auto fail = [&](std::string_view what) {
            error = "line " + std::to_string(line_no) + ": " + std::string(what);
            return false;
        };
        // The range is checked before the frame is made a whole number: a real beyond what a
        // frame counter holds cannot be converted.
        double frame = 0;
        // The range test is written as a negation so that a NaN, for which every comparison is
        // false, is refused too. The floor test turns away fractions such as 2.5.
        if (!number(w[0], frame) || !(frame >= 1 && frame <= kLastFrame) || frame != std::floor(frame))
            return fail("the frame must be a whole number from 1 to " + std::to_string(kLastFrame));
        if (w.size() < 2) return fail("an event is missing");
        ScriptEvent e;
        e.frame = static_cast<long>(frame);
        const std::string_view ev = w[1];
        // How many numbers follow the event word. It stays 0 for words that take none, and for key
        // events, whose argument is a name and is checked apart.
        std::size_t want = 0;
        if (ev == "press") { e.kind = ScriptEvent::Kind::press; want = 2; }
        else if (ev == "move") { e.kind = ScriptEvent::Kind::move; want = 2; }
        else if (ev == "release") e.kind = ScriptEvent::Kind::release;
        else if (ev == "key") e.kind = ScriptEvent::Kind::key;
        else if (ev == "keydown") e.kind = ScriptEvent::Kind::keydown;
        else if (ev == "keyup") e.kind = ScriptEvent::Kind::keyup;
        else if (ev == "pause") e.kind = ScriptEvent::Kind::pause;
        else if (ev == "resume") e.kind = ScriptEvent::Kind::resume;
        else if (ev == "window") { e.kind = ScriptEvent::Kind::window; want = 2; }
        else if (ev == "banner_load") { e.kind = ScriptEvent::Kind::banner_load; want = 2; }
        else return fail("unknown event '" + std::string(ev) + "'");

        const bool keyed = e.kind == ScriptEvent::Kind::key || e.kind == ScriptEvent::Kind::keydown ||
                           e.kind == ScriptEvent::Kind::keyup;
        if (keyed) {
            if (w.size() != 3 || !key_name(w[2], e.key))
                return fail("a key event takes back, left or right");
        } else if (w.size() != 2 + want) {
            // Frame and event word make two, so "5 press 10 20" needs four words and "5 release"
            // exactly two; extra words are refused as well.
            return fail("'" + std::string(ev) + "' takes " + std::to_string(want) + " numbers");
        } else if (want == 2) {
            if (!number(w[2], e.a) || !number(w[3], e.b)) return fail("not a number");
            if ((e.kind == ScriptEvent::Kind::window) && (e.a < 0 || e.b < 0 || e.a > 16384 || e.b > 16384))
                return fail("a window size runs from 0 to 16384");
        }
        out.events.push_back(e);
    }
    // Stable, so events of one frame keep their order in the text: a press written before a
    // release on frame 10 is also played before it.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

bool load_script(const std::string& path, Script& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some systems a directory opens as a stream and fails only when read, so it is ruled out
    // by name. The error_code form reports trouble without throwing.
    if (!in || std::filesystem::is_directory(path, ec)) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!parse_script(ss.str(), out, error)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}

// The line comes without a newline; the caller adds one between events.
std::string script_line(const ScriptEvent& e) {
    using K = ScriptEvent::Kind;
    std::ostringstream line;
    line << e.frame << ' ';
    switch (e.kind) {
        // Numbers go through number_text because a stream's default six digits would lose
        // precision: 1234.5678 would become 1234.57.
        case K::press: line << "press " << number_text(e.a) << ' ' << number_text(e.b); break;
        case K::move: line << "move " << number_text(e.a) << ' ' << number_text(e.b); break;
        case K::release: line << "release"; break;
        case K::key: line << "key " << key_word(e.key); break;
        case K::keydown: line << "keydown " << key_word(e.key); break;
        case K::keyup: line << "keyup " << key_word(e.key); break;
        case K::pause: line << "pause"; break;
        case K::resume: line << "resume"; break;
        case K::window: line << "window " << number_text(e.a) << ' ' << number_text(e.b); break;
        case K::banner_load: line << "banner_load " << number_text(e.a) << ' ' << number_text(e.b); break;
    }
    return line.str();
}

}  // namespace engine

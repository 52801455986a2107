/*
 * Replays a script of input and system events, sorted by frame, in place of a real window. The
 * cursor next_ marks the first event not yet handed out: poll moves it forward through the asked
 * frame's events, and push inserts only from it onward. Frames must be polled in rising order,
 * since the cursor goes back only when a new script is set.
 */
#include "engine/headless/headless_platform.hpp"

#include <algorithm>

namespace engine {

// upper_bound puts e after pending events of its own frame: with 5, 5, 8 waiting from next_ on, a
// new 5 goes third.
void HeadlessPlatform::push(const ScriptEvent& e) {
    auto pos = std::upper_bound(script_.events.begin() + static_cast<long>(next_), script_.events.end(), e,
                                [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    script_.events.insert(pos, e);
}

void HeadlessPlatform::poll(long frame, Input& input, PlatformEvents& events) {
    // A "key" event held its key for one frame only.
    for (int k = 0; k < kKeyCount; ++k)
        if (release_keys_[k]) {
            // Done before this frame's events are read, so key events on frames 3 and 4 give down,
            // up, down.
            input.key_up(static_cast<Key>(k));
            release_keys_[k] = false;
        }
    // Events of frames already gone (a test that pushed late) are dropped.
    while (next_ < script_.events.size() && script_.events[next_].frame < frame) ++next_;
    for (; next_ < script_.events.size() && script_.events[next_].frame == frame; ++next_) {
        const ScriptEvent& e = script_.events[next_];
        switch (e.kind) {
            case ScriptEvent::Kind::press: input.pointer_down(e.a, e.b); break;
            case ScriptEvent::Kind::move: input.pointer_move(e.a, e.b); break;
            case ScriptEvent::Kind::release: input.pointer_up(); break;
            case ScriptEvent::Kind::key:
                input.key_down(e.key);
                release_keys_[static_cast<int>(e.key)] = true;
                break;
            case ScriptEvent::Kind::keydown: input.key_down(e.key); break;
            case ScriptEvent::Kind::keyup: input.key_up(e.key); break;
            case ScriptEvent::Kind::pause:
                // Nothing here clears os_pause: a resume in the same frame restores foreground_
                // but leaves the pause reported.
                events.os_pause = true;
                foreground_ = false;
                break;
            case ScriptEvent::Kind::resume: foreground_ = true; break;
            case ScriptEvent::Kind::window:
                window_ = Size{static_cast<int>(e.a), static_cast<int>(e.b)};
                events.resized = true;
                break;
            case ScriptEvent::Kind::banner_load:
                events.ad_reports.push_back(AdReport{"banner_load", true, e.a, e.b});
                break;
        }
    }
}

}  // namespace engine

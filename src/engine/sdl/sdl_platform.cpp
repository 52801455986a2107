#include "engine/sdl/sdl_platform.hpp"

#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

constexpr unsigned long long kFramesPerSecond = 60;
// A frame later than this many ticks gives up catching up: the clock starts afresh from now,
// so a stall (a dragged window, a slow disk) is not followed by a burst of unpaced frames.
constexpr unsigned long long kMaxFramesBehind = 4;
// The measured rate moves a fifth of the way to each new frame's rate.
constexpr double kFpsSmoothing = 0.2;
constexpr double kFpsCap = 1000;

bool key_of(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::back;
            return true;
        case SDLK_LEFT:
            key = Key::left;
            return true;
        case SDLK_RIGHT:
            key = Key::right;
            return true;
        default:
            return false;
    }
}

}  // namespace

void SdlPlatform::DestroyWindow::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}

std::unique_ptr<SdlPlatform> SdlPlatform::open(Size window, std::string& error) {
    // A finger on the screen arrives as the mouse, and the back button stays with the game
    // (it opens the pause panel) instead of closing the app.
    //
    // On a desktop without X11 or Wayland there is no screen to open a window on; SDL would
    // otherwise fall back to its offscreen driver and run the game unseen. A driver named in
    // SDL_VIDEODRIVER is taken as asked.
    const char* driver_asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint or the variable
    const bool asked = driver_asked && *driver_asked;
    if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A tap that brings the window back is a tap: by default SDL drops the press of a click that
    // gives the window its focus, and the pause overlay's play sign would wait for a second one.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    p->video_on_ = true;  // from here on the destructor shuts SDL's video down again
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!asked && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = "no display: no video device";
        return nullptr;
    }

    const int w = window.w > 0 ? window.w : 1280;
    const int h = window.h > 0 ? window.h : 720;
    p->window_.reset(SDL_CreateWindow("Pibbleton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      w, h, SDL_WINDOW_RESIZABLE));
    if (!p->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    p->frame_start_ = p->epoch_ = SDL_GetPerformanceCounter();
    return p;
}

void SdlPlatform::CloseHaptic::operator()(SDL_Haptic* h) const { SDL_HapticClose(h); }

bool SdlPlatform::open_url(std::string_view url) {
    const std::string u(url);
    return SDL_OpenURL(u.c_str()) == 0;
}

void SdlPlatform::play_haptic(int effect) {
    if (!haptic_tried_) {
        haptic_tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            haptic_.reset(SDL_HapticOpen(0));
            if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
        }
    }
    if (!haptic_) return;
    // The game's three effects: a light tick, a short buzz and a long buzz.
    struct Rumble {
        int effect;
        float strength;
        Uint32 ms;
    };
    constexpr Rumble kRumbles[] = {{2, 0.35f, 30}, {29, 0.6f, 80}, {32, 0.9f, 160}};
    for (const Rumble& r : kRumbles)
        if (r.effect == effect) SDL_HapticRumblePlay(haptic_.get(), r.strength, r.ms);
}

SdlPlatform::~SdlPlatform() {
    haptic_.reset();
    window_.reset();
    if (haptic_tried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (video_on_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::poll(long, Input& input, PlatformEvents& events) {
    // The operating system's pause is reported once; the latch opens again only when the app
    // has come back (focus regained, window restored, back in the foreground).
    auto pause = [&] {
        if (!paused_) events.os_pause = true;
        paused_ = true;
    };
    auto come_back = [&] { paused_ = false; };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.pointer_down(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                input.pointer_move(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // A release whose press never came (a system that swallowed the click that
                    // gave the focus back) is the whole tap, at the place of the release.
                    if (!input.held()) input.pointer_down(e.button.x, e.button.y);
                    input.pointer_move(e.button.x, e.button.y);
                    input.pointer_up();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key k;
                if (e.key.repeat || !key_of(e.key.keysym.sym, k)) break;
                if (e.type == SDL_KEYDOWN)
                    input.key_down(k);
                else
                    input.key_up(k);
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                pause();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                come_back();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        pause();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        come_back();
                        break;
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        events.resized = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

Size SdlPlatform::window_size() const {
    // A minimised window may report a height of 0; the caller gets it as it is.
    Size s;
    SDL_GetWindowSize(window_.get(), &s.w, &s.h);
    return s;
}

// On a desktop the game's window is its whole display: the menu lays itself out on it, not on
// the monitor around it.
Size SdlPlatform::display_size() const {
    return window_size();
}

AppArea SdlPlatform::app_area() const {
    const Size s = window_size();
    return AppArea{0, 0, static_cast<double>(s.w), static_cast<double>(s.h)};
}

void SdlPlatform::frame_done() {
    const unsigned long long freq = SDL_GetPerformanceFrequency();
    unsigned long long now = SDL_GetPerformanceCounter();

    // The frame's own work: from the end of the last wait until now.
    const double work = static_cast<double>(now - frame_start_) / static_cast<double>(freq);
    const double rate = work > 1.0 / kFpsCap ? 1.0 / work : kFpsCap;
    fps_real_ += (rate - fps_real_) * kFpsSmoothing;

    // Frame ticks are counted from an epoch, so that rounding never adds up to a drift.
    ++ticks_;
    const unsigned long long due = epoch_ + ticks_ * freq / kFramesPerSecond;
    if (now > due + kMaxFramesBehind * freq / kFramesPerSecond) {
        epoch_ = now;
        ticks_ = 0;
    } else if (now < due) {
        // SDL_Delay sleeps whole milliseconds; the fraction of a millisecond left over is made up
        // by the next frame's deadline, which stays where the epoch puts it.
        const unsigned long long ms = (due - now) * 1000 / freq;
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
        now = SDL_GetPerformanceCounter();
    }
    frame_start_ = now;
}

}  // namespace engine

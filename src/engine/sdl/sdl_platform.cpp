#include "engine/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {

std::unique_ptr<SdlPlatform> SdlPlatform::open(Size window, std::string& error) {
    // On a desktop without X11 or Wayland there is no screen to open a window on. (SDL would
    // otherwise fall back to its offscreen driver and run the game unseen.)
    const char* driver_asked = std::getenv("SDL_VIDEODRIVER");
    const bool asked = driver_asked && *driver_asked;
    if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!asked && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = "no video device";
        return nullptr;
    }
    p->window_ = SDL_CreateWindow("Pibbleton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  window.w, window.h, SDL_WINDOW_RESIZABLE);
    if (!p->window_) {
        error = SDL_GetError();
        return nullptr;  // the destructor quits SDL again
    }
    p->next_frame_ = SDL_GetPerformanceCounter();
    p->frame_start_ = p->next_frame_;
    return p;
}

SdlPlatform::~SdlPlatform() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlPlatform::poll(long, Input& input, PlatformEvents& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: events.quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) input.pointer_down(e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    input.pointer_move(e.button.x, e.button.y);
                    input.pointer_up();
                }
                break;
            case SDL_MOUSEMOTION: input.pointer_move(e.motion.x, e.motion.y); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                Key k;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: k = Key::back; break;
                    case SDLK_LEFT: k = Key::left; break;
                    case SDLK_RIGHT: k = Key::right; break;
                    default: continue;
                }
                if (e.type == SDL_KEYDOWN) input.key_down(k);
                else input.key_up(k);
                break;
            }
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND: pause_pending_ = true; break;
            case SDL_APP_DIDENTERFOREGROUND: paused_ = false; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: pause_pending_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED: paused_ = false; break;
                    case SDL_WINDOWEVENT_RESIZED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: events.resized = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    // The pause is reported once, in the frame after the app went away; going away again
    // before it came back reports nothing more.
    if (pause_pending_ && !paused_) {
        events.os_pause = true;
        paused_ = true;
    }
    pause_pending_ = false;
}

Size SdlPlatform::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

// A desktop window is the game's display: display pixels are window pixels.
Size SdlPlatform::display_size() const { return window_size(); }

AppArea SdlPlatform::app_area() const {
    const Size s = window_size();
    return AppArea{0, 0, static_cast<double>(s.w), static_cast<double>(s.h)};
}

void SdlPlatform::frame_done() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    // The rate the loop could reach: this frame's work alone, smoothed a little.
    const double work = static_cast<double>(now - frame_start_) / static_cast<double>(freq);
    const double rate = work > 0 ? std::min(1000.0, 1.0 / work) : 1000.0;
    fps_real_ = fps_real_ * 0.8 + rate * 0.2;

    const Uint64 step = freq / 60;
    next_frame_ += step;
    if (now > next_frame_ + 5 * step) next_frame_ = now;  // far behind: start the clock again
    for (Uint64 t = SDL_GetPerformanceCounter(); t < next_frame_; t = SDL_GetPerformanceCounter()) {
        const Uint64 ms = (next_frame_ - t) * 1000 / freq;
        if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
    }
    frame_start_ = SDL_GetPerformanceCounter();
}

}  // namespace engine

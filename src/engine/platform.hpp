#pragma once
// What the game needs of the platform around it: input and its events, the window and display
// sizes, the application area, the measured frame rate and the pacing of frames.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"

namespace engine {

struct Size {
    int w = 0, h = 0;
};

// The application area inside the window, in window pixels: [x1, y1, x2, y2].
struct AppArea {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A report of the advertising extension, delivered between frames.
struct AdReport {
    std::string type;  // "banner_load" when a banner has finished loading
    bool loaded = false;
    double width = 0, height = 0;
};

// What happened outside the game since the last frame.
struct PlatformEvents {
    bool quit = false;       // the window was closed
    bool os_pause = false;   // the operating system paused the app (a one-frame pulse)
    bool resized = false;    // the window changed size
    std::vector<AdReport> ad_reports;  // reports injected by the platform (scripts)
    void clear() {
        quit = os_pause = resized = false;
        ad_reports.clear();
    }
};

class Platform {
public:
    virtual ~Platform() = default;
    // Gathers the input and events of frame `frame` (1 for the first frame).
    virtual void poll(long frame, Input& input, PlatformEvents& events) = 0;
    virtual Size window_size() const = 0;
    virtual Size display_size() const = 0;
    virtual AppArea app_area() const = 0;
    // The rate the loop could reach, frames a second (not the fixed 60 of the room speed).
    virtual double fps_real() const = 0;
    // Called once a frame has run: waits for the next frame's time in play, not at all headless.
    virtual void frame_done() {}
    // Headless platforms let tests and scripts set the measured rate.
    virtual void set_fps_real(double) {}
    // Opens a web page in the platform's browser; false when it could not. Headless: nothing.
    virtual bool open_url(std::string_view) { return true; }
    // Plays a haptic effect of the platform's effect library, where the device has one.
    virtual void play_haptic(int) {}
};

}  // namespace engine

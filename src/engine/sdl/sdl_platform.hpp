#pragma once
// The platform of play: an SDL2 window, its events and the 60-frames-a-second clock.
//
// The mouse and the first finger are the one pointer; Escape and the platform's back button
// are the back key. A window minimised, its focus lost or the app sent to the background is
// reported as the operating system's pause, once, in the next frame.
#include <memory>
#include <string>

#include "engine/platform.hpp"

struct SDL_Window;
struct _SDL_Haptic;

namespace engine {

class SdlPlatform final : public Platform {
public:
    // Opens the window; on failure (no display) returns null and says why in `error`.
    static std::unique_ptr<SdlPlatform> open(Size window, std::string& error);
    ~SdlPlatform() override;

    void poll(long frame, Input& input, PlatformEvents& events) override;
    Size window_size() const override;
    Size display_size() const override;
    AppArea app_area() const override;
    double fps_real() const override { return fps_real_; }
    void frame_done() override;
    // Through SDL's URL opener, never a shell.
    bool open_url(std::string_view url) override;
    // A rumble of the effect's strength and length, where the device has a haptic motor.
    void play_haptic(int effect) override;

    SDL_Window* window() const { return window_.get(); }

private:
    struct DestroyWindow {
        void operator()(SDL_Window* w) const;
    };
    struct CloseHaptic {
        void operator()(::_SDL_Haptic* h) const;
    };
    std::unique_ptr<::_SDL_Haptic, CloseHaptic> haptic_;
    bool haptic_tried_ = false;
    SdlPlatform() = default;
    bool video_on_ = false;  // SDL's video and event subsystems are ours to shut down
    std::unique_ptr<SDL_Window, DestroyWindow> window_;
    double fps_real_ = 60;
    unsigned long long frame_start_ = 0;  // when the current frame's work began
    unsigned long long epoch_ = 0;        // the clock's reading at frame tick 0
    unsigned long long ticks_ = 0;        // frame ticks since the epoch
    bool paused_ = false;  // the pause was reported and the app has not come back since
};

}  // namespace engine

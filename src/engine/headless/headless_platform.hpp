#pragma once
// The platform of headless runs: no window, no clock; input comes from a script or from a
// test that feeds it frame by frame.
#include "engine/headless/script.hpp"
#include "engine/platform.hpp"

namespace engine {

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(Size window = {1280, 720}) : window_(window) {}

    void set_script(Script script) {
        script_ = std::move(script);
        next_ = 0;
    }
    // Adds events for later frames (tests); kept in frame order.
    void push(const ScriptEvent& e);

    void poll(long frame, Input& input, PlatformEvents& events) override;
    Size window_size() const override { return window_; }
    Size display_size() const override { return window_; }
    AppArea app_area() const override {
        return AppArea{0, 0, static_cast<double>(window_.w), static_cast<double>(window_.h)};
    }
    double fps_real() const override { return fps_real_; }
    void set_fps_real(double fps) override { fps_real_ = fps; }
    void set_window(Size s) { window_ = s; }
    bool foreground() const { return foreground_; }

private:
    Script script_;
    std::size_t next_ = 0;
    Size window_;
    double fps_real_ = 60;
    bool foreground_ = true;
    bool release_keys_[kKeyCount] = {};
};

}  // namespace engine

#pragma once
// One finger (mouse or touch) and the three keys the game knows: the back key (Escape and the
// platform's back button) and the two arrow keys.
#include <array>

namespace engine {

enum class Key { back, left, right };
inline constexpr int kKeyCount = 3;

class Input {
public:
    // Start of a frame: this frame's presses and releases are forgotten, holds stay.
    void begin_frame();

    // Fed by the platform while it polls.
    void pointer_down(double wx, double wy);
    void pointer_move(double wx, double wy);
    void pointer_up();
    void key_down(Key k);
    void key_up(Key k);

    // The pointer went down in this frame / is down / went up in this frame.
    bool pressed() const { return pressed_; }
    bool held() const { return held_; }
    bool released() const { return released_; }
    // The pointer's position in window pixels (the screen-overlay coordinates).
    double window_x() const { return wx_; }
    double window_y() const { return wy_; }

    bool key_pressed(Key k) const { return keys_[index(k)].pressed; }
    bool key_held(Key k) const { return keys_[index(k)].held; }
    bool key_released(Key k) const { return keys_[index(k)].released; }

    // For the rest of this frame no handler sees the pointer's press.
    void clear_press() { pressed_ = false; }
    // For the rest of this frame no handler sees any press, hold or release, of pointer or
    // keys. A finger still on the screen counts as held again from the next frame on.
    void clear_all();

private:
    static constexpr int index(Key k) { return static_cast<int>(k); }
    struct KeyState {
        bool pressed = false, held = false, released = false, down = false;
    };
    bool pressed_ = false, held_ = false, released_ = false, down_ = false;
    double wx_ = -1, wy_ = -1;
    std::array<KeyState, kKeyCount> keys_{};
};

}  // namespace engine

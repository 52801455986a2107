/*
 * Turns down and up events into per-frame press, hold and release flags. The down state outlives
 * the frame, and begin_frame() rebuilds the holds from it, so it must run before the frame's
 * events are fed.
 */
#include "engine/input.hpp"

namespace engine {

void Input::begin_frame() {
    pressed_ = released_ = false;
    held_ = down_;
    for (auto& k : keys_) {
        k.pressed = k.released = false;
        k.held = k.down;
    }
}

void Input::pointer_down(double wx, double wy) {
    wx_ = wx;
    wy_ = wy;
    // A repeated down without an up between them gives no second press.
    if (!down_) pressed_ = true;
    down_ = held_ = true;
}

void Input::pointer_move(double wx, double wy) {
    wx_ = wx;
    wy_ = wy;
}

void Input::pointer_up() {
    if (down_) released_ = true;
    down_ = held_ = false;
}

void Input::key_down(Key k) {
    auto& s = keys_[index(k)];
    if (!s.down) s.pressed = true;
    s.down = s.held = true;
}

void Input::key_up(Key k) {
    auto& s = keys_[index(k)];
    if (s.down) s.released = true;
    s.down = s.held = false;
}

void Input::clear_all() {
    pressed_ = held_ = released_ = false;
    for (auto& k : keys_) k.pressed = k.held = k.released = false;
}

}  // namespace engine

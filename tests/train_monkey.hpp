#pragma once
// What the monkey tests of the train room share: whether the sanitizers slow this build down
// (the long runs scale their frames down then), the monkey's finger, and the frame that goes
// back into the train room whenever the monkey has left it and checks that the instances and
// particles stay bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "test_game.hpp"

namespace pibbleton::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// A finger that presses, holds for some frames while it moves by a fixed step each frame, and
// lets go.
struct MonkeyFinger {
    bool held = false;
    int hold_left = 0;
    double x = 0, y = 0, dx = 0, dy = 0;

    // The next frame's release or move of a held finger; true when the finger is free to press.
    bool free(TestGame& t) {
        if (held && --hold_left <= 0) {
            t.release();
            held = false;
            return false;
        }
        if (held) {
            if (dx != 0 || dy != 0) {
                x += dx;
                y += dy;
                t.move(x, y);
            }
            return false;
        }
        return true;
    }
    void press(TestGame& t, double px, double py, int hold, double step_x, double step_y = 0) {
        x = px;
        y = py;
        hold_left = hold;
        dx = step_x;
        dy = step_y;
        t.press(x, y);
        held = true;
    }
};

// The monkey's frames in the train room, with the bounds its instances and particles keep.
class TrainRoomMonkey {
public:
    TrainRoomMonkey(TestGame& t, long most_instances, long most_particles)
        : t_(t), instance_bound_(most_instances), particle_bound_(most_particles) {}

    // A kind that comes in swarms (the elephant's confetti, trumpet after trumpet) may keep a
    // bound of its own: its instances then count not toward the other instances' bound.
    template <class T>
    void bound_apart(long most) {
        apart_count_ = [](const Game& g) -> long { return g.count<T>(); };
        apart_name_ = T::kName;
        apart_bound_ = most;
    }

    // Back into the train room if the monkey has left it (by the room's button or the back
    // key); true then, and the visit starts afresh: the frame is spent on going back in.
    bool back_in(MonkeyFinger& finger) {
        if (t_.game().room_name() == "room_train") return false;
        t_.game().room_goto("room_train");
        t_.step();
        ++visits;
        finger.held = false;
        return true;
    }
    // Runs the frame of the monkey's input; fails if the game ended or a bound is passed.
    ::testing::AssertionResult step(long f) {
        if (!t_.step()) return ::testing::AssertionFailure() << "the game ended at frame " << f;
        Game& g = t_.game();
        const long apart = apart_count_ ? apart_count_(g) : 0;
        most_instances = std::max<long>(most_instances, g.instance_count());
        most_apart = std::max(most_apart, apart);
        most_particles = std::max<long>(most_particles, g.particles().total_count());
        if (apart_count_ && apart >= apart_bound_)
            return ::testing::AssertionFailure() << apart << " of " << apart_name_ << " at frame " << f;
        if (g.instance_count() - apart >= instance_bound_)
            return ::testing::AssertionFailure() << g.instance_count() - apart << " instances"
                                                 << (apart_count_ ? " besides those of " : "") << apart_name_
                                                 << " at frame " << f;
        if (g.particles().total_count() >= particle_bound_)
            return ::testing::AssertionFailure() << g.particles().total_count() << " particles at frame " << f;
        return ::testing::AssertionSuccess();
    }

    // most_instances counts every instance, those of the kind kept apart too.
    long visits = 1, most_instances = 0, most_apart = 0, most_particles = 0;

private:
    TestGame& t_;
    long instance_bound_, particle_bound_;
    long (*apart_count_)(const Game&) = nullptr;
    std::string_view apart_name_;
    long apart_bound_ = 0;
};

}  // namespace pibbleton::testing

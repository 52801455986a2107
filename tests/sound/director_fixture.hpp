#pragma once
// The train room on an empty track with its sound director: the route schedule and the
// locomotive are taken out, the world stands still, and a test sets the state table's cells,
// places the objects the director listens to and reads what it played from the recording
// backend and the sound table.
#include <functional>
#include <string>

#include "engine/numbers.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"
#include "sound/obj_03_sounds.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton::testing {

class DirectorRide {
public:
    TestGame t;

    explicit DirectorRide(std::uint64_t seed = 7) : t({.seed = seed}) {
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        g().destroy(g().first<obj_03_mngr_train>());
        train(TrainCell::scroll_speed, 0);
        train(TrainCell::train_velocity, 0);
        train(TrainCell::loco_x, 600);
        t.step();
    }

    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    Table& snd() { return g().glb.GLB_sounds; }
    engine::Audio& audio() { return g().audio(); }
    obj_03_sounds& director() { return *g().first<obj_03_sounds>(); }
    void train(TrainCell c, double v) { ev().set(EventRow::train, c, v); }
    template <class Col>
    double cell(SoundRow r, Col c) {
        return snd()(r, c);
    }
    template <class Col>
    void set(SoundRow r, Col c, double v) {
        snd().set(r, c, v);
    }
    void step(int n = 1) { t.step(n); }

    // Steps frames until `done` holds, at most `limit`; returns how many it took (limit + 1 when
    // it never held).
    int frames_until(const std::function<bool()>& done, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            t.step();
            if (done()) return n;
        }
        return limit + 1;
    }

    // The calls of the frame that has just run that contain every one of these texts.
    std::size_t calls_with(std::initializer_list<std::string> parts) {
        std::size_t n = 0;
        for (const std::string& e : g().calls().entries()) {
            bool all = true;
            for (const std::string& p : parts) all = all && e.find(p) != std::string::npos;
            n += all;
        }
        return n;
    }
    std::size_t haptics(int effect) {
        return calls_with({"\"service\":\"haptic\"", "\"effect\":" + std::to_string(effect) + "}"});
    }
};

}  // namespace pibbleton::testing

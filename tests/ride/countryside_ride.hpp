#pragma once
// The train room entered on an empty track, for the tests of the living countryside: the route
// schedule, the locomotive and (unless a test keeps it for the cue scripts, which play through
// it) the sound director are taken out, so a test sets scroll_speed itself, places what it looks
// at and presses where it likes.
#include <vector>

#include "engine/numbers.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "ride/obj_03_mngr_train.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton::testing {

class CountrysideRide {
  public:
    TestGame t;

    enum class Sounds { requests_only, director };
    explicit CountrysideRide(std::uint64_t seed = 7, Sounds sounds = Sounds::requests_only) : t({.seed = seed}) {
        t.start();
        g().room_goto("room_train");
        t.step();
        t.without_route();
        g().destroy(g().first<obj_03_mngr_train>());
        // The tests read and answer the sound requests themselves.
        if (sounds == Sounds::requests_only) t.without_sound_director();
        t.step();
    }

    Game& g() { return t.game(); }
    Table& ev() { return g().glb.GLB_event; }
    Table& snd() { return g().glb.GLB_sounds; }
    void scroll(double s) { ev().set(EventRow::train, TrainCell::scroll_speed, s); }
    void step(int n = 1) { t.step(n); }

    // A press in the next frame, and the finger lifted in the one after it.
    void tap(double x, double y) {
        t.press(x, y);
        t.step();
        t.release();
    }

    template <class T>
    T* make(double x, double y) {
        return g().create<T>(x, y);
    }
    template <class T>
    int count() {
        return g().count<T>();
    }

    obj_03_mngr_event& events() { return *g().first<obj_03_mngr_event>(); }
    // The toys' living particles of one type.
    int toy_particles(double type) {
        int n = 0;
        for (const auto& p : g().particles().particles(static_cast<int>(events().part_sys)))
            if (engine::feq(p.type, type)) ++n;
        return n;
    }

    // The sprite calls of one sheet in the frame that has just been drawn.
    std::vector<engine::DrawCall> drawn(const char* sprite) {
        const engine::SpriteId id = g().assets().sprite(sprite);
        std::vector<engine::DrawCall> out;
        for (const auto& c : t.renderer().calls())
            if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == id) out.push_back(c);
        return out;
    }
};

}  // namespace pibbleton::testing

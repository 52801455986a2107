#pragma once
// A small station for the passengers' tests: the train room's state and sound tables, the
// tap arbiter and the wagons, with a small station whose platform starts at x 200 and the train
// standing at it (the locomotive at 1000, the front wagon at 550, the rear one at 328). Nothing
// else runs, so the random stream serves only what the test puts there.
#include "passengers/sprite_passenger.hpp"
#include "ride/obj_03_station.hpp"
#include "shared/event_table.hpp"
#include "shared/tap_arbiter.hpp"
#include "sound/train_sound_table.hpp"
#include "test_game.hpp"

namespace pibbleton::testing {

struct Stop {
    static constexpr double kStationX = 200;
    TestGame t{{.standard_rooms = false, .seed = 3}};
    obj_03_station* station = nullptr;

    explicit Stop(bool with_station = true) {
        t.game().add_room({"room_train",
                           {{"global_settings", 0, 0},
                            {"03_delta", 0, 0},
                            {"03_mngr_event", 0, 0},
                            {"03_sounds", 0, 0},
                            {"03_mngr_wagon", 0, 0},
                            {"03_wagon_bwall", 0, 0}},
                           {}});
        t.start();
        t.step();
        if (with_station) add_station(kStationX);
    }
    Game& game() { return t.game(); }
    Table& ev() { return t.game().glb.GLB_event; }
    Table& snd() { return t.game().glb.GLB_sounds; }
    TapArbiter& arbiter() { return *tap_arbiter(t.game()); }
    obj_03_station* add_station(double x) {
        station = t.game().create<obj_03_station>(x, 720);
        ev().set(EventRow::station, StationCell::station_x, x);
        return station;
    }
    double seats(EventRow w) { return ev()(w, WagonCell::wagon_seats); }
    void set_seats(double s1, double s2) {
        ev().set(EventRow::wagon_1, WagonCell::wagon_seats, s1);
        ev().set(EventRow::wagon_2, WagonCell::wagon_seats, s2);
    }
    template <class T>
    T* animal(double x, double y = 555) {
        T* a = t.game().create<T>(x, y);
        a->random_true = 0;  // no idle moves unless the test wants them
        return a;
    }
    // The offer a won press leaves in the arbiter, taken up in the next end_update.
    void offer(const SpritePassenger& p, double code) { whrite_touch(t.game(), p.depth, code, p.id()); }
    // A press in window pixels (the window is the room) for the next frame, released after it.
    void tap(double x, double y) {
        t.press(x, y);
        t.step();
        t.release();
    }
};

}  // namespace pibbleton::testing

#pragma once
// 03_mngr_objects: the route schedule. Everything that stands along the endless track is keyed
// to the path distance metr_way: the start depot at the very start of a visit, two traffic
// lights, twelve small stations with the animals that wait on them, and five big stations, each
// with fifteen balloons in front of it, lap after lap (a lap runs to 3170 m and starts again at
// 50 m). Now and then it launches a bird into the sky. On a visit's first lap only it puts the
// hay cart and the apple heap on the track.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_objects : public GameObject<obj_03_mngr_objects> {
public:
    static constexpr std::string_view kName = "03_mngr_objects";

    static constexpr double kLapEnd = 3170;
    static constexpr double kLapStart = 50;
    static constexpr double kStationMarks[12] = {100, 200, 350, 750, 1050, 1300, 1400, 1700, 1850, 2200, 2450, 2800};
    static constexpr double kBigStationMarks[5] = {500, 1200, 1550, 2000, 3000};
    static constexpr int kBigStationBalloons = 15;
    static constexpr int kMostBirds = 3;
    // The first lap's obstacles, made at x 2500 on the track: the hay cart at 990 m, the apple
    // heap at 2900 m.
    static constexpr double kCartMark = 990, kHeapMark = 2900;
    static constexpr double kObstacleX = 2500;
    static constexpr double kCartY = 655, kHeapY = 630;

    void create() override;
    void update() override;
    void draw() override {}
    void members(engine::MemberSink& m) const override {
        m("full_cycle", full_cycle);
        m("animals_slot", animals_slot);
    }

    double full_cycle = 0;
    double animals_slot = 1;

    // "At N": metr_way rounded to the nearest whole number is N or N + 1.
    static bool at_mark(double m, double mark);
    // "a..b": within the range, bounds included.
    static bool in_range(double m, double a, double b);

private:
    void place_depot();
    void create_station_animals();
    void dress_big_station();
};

}  // namespace pibbleton

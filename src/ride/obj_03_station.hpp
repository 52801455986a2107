#pragma once
// 03_station: a small station, where animals wait, board and get off. It scrolls with the
// ground, publishes its place in the station row of GLB_event, lets the locomotive brake for it
// and tells the animals when the train stands at its platform, moves the scroll anchor so that
// the platform comes into view, and draws one of six looks with a clock whose hands follow the
// shared clock row; a tap on the clock rings its chime.
//
// 03_station_collision: the strip along the platform that the nut game's falling nuts bounce
// off. The station creates it; it follows station_x and is never shown.
#include "engine/render.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_station : public GameObject<obj_03_station> {
public:
    static constexpr std::string_view kName = "03_station";

    static constexpr double touch_clock = 1;
    static constexpr double kClockRadius = 25;  // a press this close to the clock's centre taps it
    // Where the train stands at the platform: loco_x - station_x from 600 to 1000, rolling
    // slower than 1.
    static constexpr double kPlatformNear = 600, kPlatformFar = 1000;
    // The station behind the locomotive: from 400 px on the stop is over and the anchor moves
    // right to show the platform, from 1500 px on it goes back to cruising.
    static constexpr double kPassed = -400, kLeftBehind = -1500;
    static constexpr double kDrawnBelow = 1400;  // drawn only once x is less than this
    static constexpr double kGone = -800;        // destroyed at this x or less

    // The clock's centre for a look: the roofed looks (odd) carry it on the roof, the open ones
    // (even) on a pole left of the platform.
    static double clock_dx(double style);
    static double clock_dy(double style);

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override {
        m("clock_x", clock_x);
        m("clock_y", clock_y);
    }

    double clock_x = 0, clock_y = 0;

private:
    void draw_roofed(int frame);
    void draw_open(int frame);
    void draw_platform(int frame);

    struct Sprites {
        engine::SpriteId pillar_base, pillar_shaft, platform_end, platform, roof_end, roof,
            roof_clock, roof_clock_hand, pole_clock_pole, pole_clock, pole_clock_hand;
    } spr_{};
};

class obj_03_station_collision : public GameObject<obj_03_station_collision> {
public:
    static constexpr std::string_view kName = "03_station_collision";
    static constexpr double kY = 550;
    static constexpr double kDx = -30;  // from station_x

    void create() override;
    void update() override;
};

}  // namespace pibbleton

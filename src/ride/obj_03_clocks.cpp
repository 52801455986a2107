#include "ride/obj_03_clocks.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_delta.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {

void obj_03_clocks::update() {
    Table& ev = game().glb.GLB_event;
    const double d = room_delta(game());
    ev.add(EventRow::clock, ClockCell::clock_minute_angle, kMinuteRate * d);
    ev.add(EventRow::clock, ClockCell::clock_hour_angle, kHourRate * d);
    // A hand that has gone a whole turn starts again from 12 o'clock.
    for (ClockCell c : {ClockCell::clock_minute_angle, ClockCell::clock_hour_angle})
        if (engine::fle(ev(EventRow::clock, c), kWholeTurn)) ev.set(EventRow::clock, c, 0);
}

}  // namespace pibbleton

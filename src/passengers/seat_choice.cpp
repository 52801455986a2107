/*
 * Picks a wagon and seat from distances and seat codes, and keeps those codes current as
 * passengers board and leave. choose_seat() only computes; take_seat() and give_back_seat() write
 * to the event table. A code starts at 11 and gains 10 for the left rider and 1 for the right: 21,
 * 12, or 22 when full.
 */
#include "passengers/seat_choice.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "passengers/passenger.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::flt;

namespace {
EventRow wagon_row(int wagon) { return wagon == 1 ? EventRow::wagon_1 : EventRow::wagon_2; }

// The seat a species of two seats a wagon takes in a wagon with this code; none when full.
SeatChoice seat_in(int wagon, double code, double seat_offset) {
    // With an offset of 50, an empty wagon gives -50, facing right, and the code goes from 11 to
    // 21.
    if (feq(code, seats_free)) return {wagon, -seat_offset, kFacesRight, left_seat_taken};
    if (feq(code, left_seat_taken)) return {wagon, seat_offset, kFacesLeft, seats_full};
    if (feq(code, right_seat_taken)) return {wagon, -seat_offset, kFacesRight, seats_full};
    return {};
}
}  // namespace

SeatChoice choose_seat(double x, double wagon_1_x, double seats_1, double wagon_2_x, double seats_2,
                       double seat_offset) {
    const double d1 = std::fabs(x - wagon_1_x);
    const double d2 = std::fabs(x - wagon_2_x);
    const bool nearer_1 = flt(d1, d2), nearer_2 = fgt(d1, d2);
    if (feq(seat_offset, 0)) {
        // A whole wagon: tried the nearer one unless someone sits in it, then the other; taken
        // only when both its seats are free.
        int tried = 0;
        // Below right_seat_taken (12) means nobody is aboard, so this comparison relies on the
        // numeric order of the codes.
        if ((nearer_1 && flt(seats_1, right_seat_taken)) || (nearer_2 && fge(seats_2, right_seat_taken)))
            tried = 1;
        else if ((nearer_2 && flt(seats_2, right_seat_taken)) || (nearer_1 && fge(seats_1, right_seat_taken)))
            tried = 2;
        const double code = tried == 1 ? seats_1 : seats_2;
        // The other wagon was picked without looking at its own code, so it is checked here; tried
        // is 0 when x is midway.
        if (tried == 0 || !feq(code, seats_free)) return {};
        return {tried, 0, kFacesRight, seats_full};
    }
    if ((nearer_1 && flt(seats_1, seats_full)) || (nearer_2 && feq(seats_2, seats_full)))
        return seat_in(1, seats_1, seat_offset);
    // If both wagons are full, seat_in() finds no matching code and returns no seat.
    if ((nearer_2 && flt(seats_2, seats_full)) || (nearer_1 && feq(seats_1, seats_full)))
        return seat_in(2, seats_2, seat_offset);
    return {};  // midway between the two wagons
}

SeatChoice take_seat(Table& event, double x, double seat_offset) {
    const SeatChoice c =
        choose_seat(x, event(EventRow::wagon_1, WagonCell::wagon_x), event(EventRow::wagon_1, WagonCell::wagon_seats),
                    event(EventRow::wagon_2, WagonCell::wagon_x), event(EventRow::wagon_2, WagonCell::wagon_seats),
                    seat_offset);
    // Written before returning, so the next passenger to choose already sees the seat as taken.
    if (c.taken()) event.set(wagon_row(c.wagon), WagonCell::wagon_seats, c.new_code);
    return c;
}

void give_back_seat(Table& event, double id_wagon, double wagon_xmesto) {
    // An id of 0 means no wagon was boarded, and the table stays untouched.
    if (!feq(id_wagon, 1) && !feq(id_wagon, 2)) return;
    const EventRow row = wagon_row(feq(id_wagon, 1) ? 1 : 2);
    if (feq(wagon_xmesto, 0))
        event.set(row, WagonCell::wagon_seats, seats_free);
    else
        event.add(row, WagonCell::wagon_seats, flt(wagon_xmesto, 0) ? -10 : -1);
}

}  // namespace pibbleton

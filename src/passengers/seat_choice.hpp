#pragma once
// The seat choice of every passenger, sprite or skeletal: which wagon and which seat a tapped
// passenger takes, and how it gives the seat back when it jumps off.
//
// A passenger takes the nearer wagon while that one has a free seat, the other wagon when the
// nearer one is full; exactly midway between the two it takes neither. In a wagon the left seat
// is taken first; its rider faces right, the right seat's rider faces left, so that the two
// riders of one wagon face each other. The species that fill a whole wagon (the elephant, the
// bear, the hippo, the kangaroo) need a completely empty wagon, the nearer one first.
#include "shared/table.hpp"

namespace pibbleton {

struct SeatChoice {
    int wagon = 0;        // 0 none, 1 the front wagon (wagon_1), 2 the rear one (wagon_2)
    double offset = 0;    // from the wagon's x: negative the left seat, positive the right, 0 whole
    double xscale = 1;    // the facing in the seat: -1 faces right, 1 faces left
    double new_code = 0;  // the wagon's wagon_seats once the seat is taken
    bool taken() const { return wagon != 0; }
};

// The choice alone, from the passenger's x, both wagons' x and seat codes and the species' seat
// offset (0 for a species that fills a whole wagon). Every comparison is tolerant.
SeatChoice choose_seat(double x, double wagon_1_x, double seats_1, double wagon_2_x, double seats_2,
                       double seat_offset);

// Reads both wagons from GLB_event, chooses, and writes the taken seat's new code at once.
SeatChoice take_seat(Table& event, double x, double seat_offset);

// Gives back exactly the seat recorded on boarding: the left seat takes 10 off the wagon's
// code, the right seat 1, a whole wagon sets it back to 11 (seats_free).
void give_back_seat(Table& event, double id_wagon, double wagon_xmesto);

}  // namespace pibbleton

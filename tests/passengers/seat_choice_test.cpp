// The seat choice, through the real passengers: a hedgehog (two to a wagon) and an elephant (a
// whole wagon) take up a boarding tap at a station with the wagons at 550 (front) and 328.
#include <gtest/gtest.h>

#include "passenger_rig.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/seat_choice.hpp"

namespace pibbleton {
namespace {

struct SeatCase {
    const char* what;
    bool whole_wagon;
    double x;
    double s1, s2;          // seat codes before
    double wagon;           // the wagon taken, 0 none
    double offset, facing;  // the seat, its facing
    double want1, want2;    // seat codes after
};

const SeatCase kSeatCases[] = {
    {"nearer wagon, both seats free: its left seat", false, 600, 11, 11, 1, -45, -1, 21, 11},
    {"nearer wagon's left seat taken: its right seat", false, 600, 21, 11, 1, 45, 1, 22, 11},
    {"nearer wagon's right seat taken: its left seat", false, 600, 12, 11, 1, -45, -1, 22, 11},
    {"nearer wagon full: the other's left seat", false, 600, 22, 11, 2, -45, -1, 22, 21},
    {"nearer full, the other's left taken: its right", false, 600, 22, 21, 2, 45, 1, 22, 22},
    {"the rear wagon nearer", false, 300, 11, 11, 2, -45, -1, 11, 21},
    {"both full: the tap is spent", false, 600, 22, 22, 0, 0, 1, 22, 22},
    {"midway between the wagons: the tap is spent", false, 439, 11, 11, 0, 0, 1, 11, 11},
    {"whole wagon: the nearer empty wagon", true, 600, 11, 11, 1, 0, -1, 22, 11},
    {"whole wagon: the nearer holds one rider, the other is empty", true, 600, 21, 11, 2, 0, -1, 21, 22},
    {"whole wagon: the nearer holds its right rider", true, 600, 12, 11, 2, 0, -1, 12, 22},
    {"whole wagon: both hold someone", true, 600, 21, 12, 0, 0, 1, 21, 12},
    {"whole wagon: the rear one nearer and empty", true, 300, 11, 11, 2, 0, -1, 11, 22},
    {"whole wagon: the rear one nearer and taken, the front empty", true, 300, 11, 21, 1, 0, -1, 22, 21},
    {"whole wagon: midway", true, 439, 11, 11, 0, 0, 1, 11, 11},
};

TEST(SeatChoice, ThroughATappedPassenger) {
    for (const SeatCase& c : kSeatCases) {
        SCOPED_TRACE(c.what);
        testing::Stop s;
        s.set_seats(c.s1, c.s2);
        SpritePassenger* p = c.whole_wagon ? static_cast<SpritePassenger*>(s.animal<obj_03_elephant>(c.x))
                                           : s.animal<obj_03_hedgehog>(c.x);
        s.offer(*p, touch_board);
        s.t.step();
        EXPECT_FALSE(s.arbiter().held());  // taken up either way
        EXPECT_EQ(s.seats(EventRow::wagon_1), c.want1);
        EXPECT_EQ(s.seats(EventRow::wagon_2), c.want2);
        EXPECT_EQ(p->id_wagon, c.wagon);
        EXPECT_EQ(p->wagon_xmesto, c.offset);
        EXPECT_EQ(p->xscale, c.facing);
        EXPECT_EQ(p->pose, c.wagon == 0 ? pose_stay : pose_board);
    }
}

// The hedgehog taps of the Part's example: codes 22 (near) and 11 (far); the second passenger
// takes the far wagon's right seat; a third tap is spent. Then the left rider of a full wagon
// gets off and the next boarding passenger takes that seat again.
TEST(SeatChoice, SeatsAreGivenBackExactlyAsTaken) {
    Table t;
    build_event_table(t);
    t.set(EventRow::wagon_1, WagonCell::wagon_seats, seats_full);
    const SeatChoice a = take_seat(t, 600, 45);
    const SeatChoice b = take_seat(t, 600, 45);
    const SeatChoice c = take_seat(t, 600, 45);
    EXPECT_EQ(a.wagon, 2);
    EXPECT_EQ(a.offset, -45);
    EXPECT_EQ(b.wagon, 2);
    EXPECT_EQ(b.offset, 45);
    EXPECT_FALSE(c.taken());
    EXPECT_EQ(t(EventRow::wagon_2, WagonCell::wagon_seats), seats_full);
    give_back_seat(t, a.wagon, a.offset);
    EXPECT_EQ(t(EventRow::wagon_2, WagonCell::wagon_seats), right_seat_taken);
    const SeatChoice d = take_seat(t, 600, 45);
    EXPECT_EQ(d.wagon, 2);
    EXPECT_EQ(d.offset, -45);
    EXPECT_EQ(t(EventRow::wagon_2, WagonCell::wagon_seats), seats_full);
    give_back_seat(t, b.wagon, b.offset);
    EXPECT_EQ(t(EventRow::wagon_2, WagonCell::wagon_seats), left_seat_taken);
    // A whole wagon goes back to free.
    t.set(EventRow::wagon_1, WagonCell::wagon_seats, seats_full);
    give_back_seat(t, 1, 0);
    EXPECT_EQ(t(EventRow::wagon_1, WagonCell::wagon_seats), seats_free);
    give_back_seat(t, 0, -45);  // no wagon recorded: nothing changes
    EXPECT_EQ(t(EventRow::wagon_1, WagonCell::wagon_seats), seats_free);
}

}  // namespace
}  // namespace pibbleton

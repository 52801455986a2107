#pragma once
// What differs between the eleven sprite passengers: one row per species of the numbers of
// their common life on the platforms and in the wagons, and of the strips and scales their
// common drawing uses. The pose machine and the drawing (SpritePassenger) read nothing else.
#include <array>
#include <initializer_list>
#include <string_view>

#include "passengers/passenger.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {

// A set of poses (values 0 .. 10) as bits.
using PoseSet = unsigned;
constexpr PoseSet poses(std::initializer_list<int> list) {
    PoseSet s = 0;
    for (int p : list) s |= 1u << p;
    return s;
}
bool in_poses(PoseSet set, double pose);

// A pose's blinking: the eyes close for `length` drawn frames after a pause re-armed from the
// four values; length 0 does not blink.
struct Blink {
    double length = 0;
    std::array<double, 4> rearm{};
};

// The numbers of the common life. The hedgehog's values are the reference; see the table.
struct SpeciesLife {
    double ground_y;  // where it stands on the platform
    double depth;     // its layer on the platform before it first boards
    // The random idle roll (a whole number 0 .. roll) and the standing and walking counters.
    int roll;
    double stand_limit, stand_step;
    double walk_speed, walk_limit, walk_step;
    bool heavy_step;  // 1 px further on every whole walking counter (the elephant)
    // Ground taps: the poses a press is offered in, the body's box round (x, y), and the trick
    // offer: one press in trick_chance + 1 (a whole number 0 .. trick_chance equals 1) in the
    // trick poses; trick_chance 0 offers no trick by chance.
    PoseSet boarding_poses;
    double min_y, half_width, box_top, box_bottom;
    int trick_chance;
    PoseSet trick_poses;
    // Boarding and riding: the seat offset (0 for a whole wagon), the jump, the landing level in
    // the seat, the jump frame by speed rather than by position, the frame it sits in, the
    // wagon's dip on landing and its height over the wagon's body.
    double seat_offset;
    double jump_y, jump_speed, gravity, seat_landing;
    bool frame_by_speed;
    double seat_frame, land_spring, ride_y;
    // Getting off: the rider's box, the jump off, the wagon's lift, the layer once below 500,
    // the landing level and the step sound asked for on landing.
    double rider_half_width, rider_box_top, rider_box_bottom;
    double off_y, off_speed, off_spring, off_depth, off_depth_below, off_landing;
    bool has_step_row;
    SoundRow step_row;
    // Leaving at the big station, the poses that move with the ground, the hidden bounds.
    double leave_landing, leave_y, leave_speed, leave_limit, leave_step;
    PoseSet ground_poses;
    double hidden_left, hidden_right;
    double trick_pose;  // the pose a consumed touch_trick starts
};

// The strips and scales of the common drawing.
struct SpeciesLook {
    std::string_view stay, move, jump, ride;        // ride: the strip a rider is drawn from
    std::string_view stay_eye, move_eye, ride_eye;  // closed eyes; the jumps never blink
    double stay_k, jump_k, ride_k, leave_k;         // scales (stay_k also for walking)
    double ride_frame;                              // < 0: the counter (its seat frame)
    Blink stay_blink, walk_blink, ride_blink, leave_blink;
};

struct SpriteSpecies {
    SpeciesId id;
    std::string_view prefix;  // hedgehog: hedgehog_pose, hedgehog_animindex ...
    SpeciesLife life;
    SpeciesLook look;
};

extern const std::array<SpriteSpecies, 11> kSpriteSpecies;

inline const SpriteSpecies& sprite_species(SpeciesId id) { return kSpriteSpecies[id]; }

// The common members' names of a species, as the dump and the debug overlay print them.
struct MemberNames {
    std::string_view pose, xscale, yscale, animindex, random_true, eye_time, id_wagon, wagon_xmesto;
};
const MemberNames& member_names(SpeciesId id);

}  // namespace pibbleton

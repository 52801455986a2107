#pragma once
// The common life of the four skeletal passengers (the hippo, the crocodile, the kangaroo and
// the boar), run in end_update. The engine draws them from their skeletons: the code only puts
// named animations on the tracks and moves the frame counter of track 0 (image_index) by its
// animation clock. One class for the four; what differs by species is its row of
// kSkeletalSpecies, and a species adds its trick or its game through the hooks below.
//
// A passenger waits on the platform of a small station, stands or walks up and down at random,
// offers itself to the tap arbiter when pressed, jumps into a wagon when tapped while the train
// stands at the station, rides glued to its seat, jumps down when tapped again, and at a big
// station leaves the train by itself and walks off to the left until it is gone.
#include <string_view>

#include "engine/numbers.hpp"
#include "passengers/passenger.hpp"
#include "shared/game.hpp"

namespace pibbleton {

// A tap zone round the passenger's (x, y), edges included.
struct TapBox {
    double left, right, top, bottom;
};

// What differs between the four species in their common life.
struct SkeletalSpecies {
    SpeciesId id;
    std::string_view prefix;    // hippo_pose ...; object_pose for the crocodile and the boar
    std::string_view skeleton;  // the skeleton it is drawn from
    std::string_view trick_anim;  // on track 0 in pose_trick; empty: no trick
    std::string_view ride_anim;   // on track 0 while riding
    double depth;                 // its layer on the platform
    // Walking on the platform and walking away at the big station: the clock's reload, the step
    // a frame, and the slower step of the frames it stands on the ground (0, 4, 8) for a hopper.
    double walk_step_def, walk_speed, walk_speed_on_ground;
    double leave_step_def, leave_speed, leave_speed_on_ground;
    bool hops;                // the slower step on frames 0, 4 and 8
    bool walks_both_ways;     // both walking steps run in one frame (a turn takes a step back)
    double step_frame_a, step_frame_b;  // the walk's step cue at these frames (equal: one)
    void (*step_cue)(Game&, int, double, double);  // the species' cue script; cue 0 its step
    double seat_offset;       // 0: a whole wagon; else the seats at -offset and +offset
    TapBox body, rider, head;
    // Ground-layer poses besides those below 4 and pose_get_off; the far-layer poses run from
    // pose_leave_jump to far_last.
    double extra_ground_first, extra_ground_last;
    double far_last;
    bool reset_restarts_eye;  // pose_reset also restarts the eyes
    int tracks;               // tracks cleared on removal: 0 .. tracks - 1
};

extern const SkeletalSpecies kSkeletalSpecies[4];  // hippo, crocodile, kangaroo, boar
const SkeletalSpecies& skeletal_species(SpeciesId id);

class SkeletalPassenger : public engine::Instance {
public:
    // The poses of the skeletal species (pose_stay .. pose_get_off as for every passenger).
    static constexpr double pose_reset = -1;
    static constexpr double pose_trick = 2;
    static constexpr double pose_leave_jump = 7;
    static constexpr double pose_leave_walk = 8;

    static constexpr double kStandY = 555;      // on the platform
    static constexpr double kJumpY = 535;       // every jump starts here
    static constexpr double kJumpSpeed = -10;
    static constexpr double kGravity = 0.5;
    static constexpr double kLandingY = 550;    // the seat, and the ground where a jump ends
    static constexpr double kRidingLayerAbove = 500;
    static constexpr double kNearWagon = 110;
    static constexpr double kSteerShare = 10;   // a tenth of the way to the seat a frame
    static constexpr double kRideAboveBody = 10;
    static constexpr double kRideScale = 0.95, kLeaveScale = 0.9;
    static constexpr double kLandSpring = 10, kOffSpring = -6;
    static constexpr double kWalkRightEnd = 650, kWalkLeftEnd = 100;  // from station_x
    static constexpr double kStandStepDef = 8, kTrickStepDef = 5, kJumpStepDef = 10000;
    static constexpr double kRideStepDef = 10;
    static constexpr double kAnimSpeed = 4;
    static constexpr int kRoll = 600, kLeaveChance = 30, kLeaveRoll = 16;
    static constexpr double kHiddenLeft = -300, kHiddenRight = 1600, kGone = -810;
    static constexpr double kRidingDepth = 560;   // inside the wagon
    static constexpr double kLeavingDepth = 580;  // behind the train at the big station

    virtual const SkeletalSpecies& species() const = 0;

    void create() override;
    void end_update() override;
    void members(engine::MemberSink& m) const override;

    // The common members, under the species' prefix (hippo_pose ...).
    double pose = pose_stay;
    double random_true = 1;
    double id_wagon = 0;
    double wagon_xmesto = 0;
    double own_depth = 0;  // hippo_depth: its platform layer, back when it gets off
    // The animation clock.
    double anim_speed = kAnimSpeed;
    double anim_step = 10;
    double anim_step_def = 10;
    double past_image_index = 0;

    Game& game() const { return static_cast<Game&>(engine()); }

    // The counter has just reached this frame: its rounded value is the frame and differs
    // from the one the last end_update left. Both are read within the current animation, so
    // that a counter that has just run past the end of a loop stands at the loop's start.
    bool reaches(double frame) const;
    // The counter's rounded frame within the current animation.
    double frame() const { return engine::round_even(skeleton_frame()); }

protected:
    // --- What a species adds ----------------------------------------------------------------
    virtual void species_members(engine::MemberSink&) const {}
    // What a tick of the animation clock adds to the counter: anim_speed, but the boar walks
    // backwards in its game with the counter going down.
    virtual double tick_step() const { return anim_speed; }
    // The trick has just been taken up (pose, clock and tracks already set).
    virtual void trick_started() {}
    // Every frame in pose_trick, right after a trick may have been taken up.
    virtual void trick_block() {}
    // Runs after the common poses and before the tap offers: a species' own poses (the
    // crocodile's dance, the boar's game).
    virtual void species_block() {}
    // The tap offers of a frame: the ground offers, then the rider's. A species may put its
    // own offers before or after them (the boar's game).
    virtual void offer_taps();
    // The offers of a press on a passenger that stands or walks on the platform: by default
    // the body zone (only while the train stands at the station), then the head zone.
    virtual void ground_offers();
    // What a press on the body offers (touch_board, touch_trick, or 0 for nothing) and what a
    // press on the head offers (0 for nothing); both_full: both wagons are seats_full.
    virtual double body_offer(bool both_full);
    virtual double head_offer() { return 0; }
    void offer_get_off();
    bool both_wagons_full() const;
    // It is about to go (scrolled off, or its station gone): what it began and nothing else
    // would end is ended here (the crocodile's game before its racket came).
    virtual void before_removal() {}
    // Whether the passenger makes any offer this frame (the boar only while no game runs).
    virtual bool offers_allowed() const { return true; }
    // Whether the pose moves with the ground, with the big station's layer.
    bool on_ground_layer() const;
    bool on_far_layer() const;

    // --- Shared with the species ------------------------------------------------------------
    bool take_tap(double code);
    bool pressed_in(const TapBox& box) const;
    bool pressed_on_platform() const;  // stands or walks on the platform, y >= 545
    double station_x() const;
    bool train_at_station() const;
    // Clears track 0 and puts the animation on it at frame 0, with the clock's reload.
    void start_anim(std::string_view anim, double step_def);
    void restart_eye();
    // The step cue of the species at its place.
    void step_cue() { species().step_cue(game(), 0, x, y); }
    void offer(double code) { whrite_touch(game(), depth, code, id()); }

private:
    void idle_roll(int r);
    bool on_ground_frame() const;  // a hopper's frames on the ground: 0, 4, 8
    void clock();
    void reset_pose();
    void walk(double facing);
    void board();
    void fly_to_seat();
    void get_off();
    void fall();
    void jump_off();
    void leave_jump();
    void move_with_world();
    void take_current_station();
    bool stranded() const;
    void remove();

    engine::InstanceId own_station_ = 0;  // the small station it waits at or got off at
};

// The object class of one skeletal species: its registry name and its row of the table.
template <class Derived, SpeciesId S>
class SkeletalSpeciesObject : public engine::Object<Derived, SkeletalPassenger> {
public:
    static constexpr std::string_view kName = kSpecies[S].name;
    const SkeletalSpecies& species() const override { return skeletal_species(S); }
};

}  // namespace pibbleton

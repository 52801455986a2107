#pragma once
// The common life of the eleven sprite passengers, run in end_update, and their common
// drawing. One class for all of them; what differs by species is its row of kSpriteSpecies.
//
// A passenger waits on the platform of a small station, stands, turns and walks up and down;
// a tap while the train stands there makes it jump into the nearer wagon with a free seat; it
// rides glued to its wagon; a tap at a later small station makes it jump off; at a big station
// it leaves by itself and walks off to the left behind the train. A species adds its trick and
// its own idle pose through the hooks below, in the places of the frame they are named after.
#include "engine/numbers.hpp"
#include "engine/render.hpp"
#include "passengers/sprite_species.hpp"
#include "shared/game.hpp"

namespace pibbleton {

// The leaving poses (the parrot's are 9 and 10), shared by the sprite species.
inline constexpr double pose_leave_jump = 7;
inline constexpr double pose_leave_walk = 8;
// Pose 2: the extra idle pose of the parrot, rabbit, monkey, dog and cat (the owl's second walk);
// pose 6: the trick of every species whose trick is not pose 2.
inline constexpr double pose_idle_extra = 2;
inline constexpr double pose_trick = 6;

// The layers the life sets: riding inside the wagon, leaving behind the train.
inline constexpr double depth_riding = 560;
inline constexpr double depth_leaving = 580;

class SpritePassenger : public engine::Instance {
public:
    // Where the life turns and stops, round station_x and the wagons.
    static constexpr double kWalkRightEnd = 650;  // turns at station_x + 650 walking right
    static constexpr double kWalkLeftEnd = 100;   // and at station_x + 100 walking left
    static constexpr double kRidingLayerAbove = 500;  // boarding: the riding layer from y <= 500
    static constexpr double kNearWagon = 110;     // ... once closer than this to either wagon
    static constexpr double kSteerShare = 10;     // a tenth of the way to the seat per frame
    static constexpr double kLeaveChance = 30;    // a rider at a big station: 1 in 31 a frame
    static constexpr int kLeaveRoll = 1;
    static constexpr double kGone = -810;         // destroyed at this x or less

    virtual const SpriteSpecies& species() const = 0;

    void create() override;
    void end_update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    // The common members (hedgehog_pose ... hedgehog_wagon_xmesto under each species' prefix).
    double pose = pose_stay;
    double xscale = 1;  // 1 faces left, -1 faces right (the art faces left)
    double yscale = 1;
    double animindex = 0;
    double random_true = 1;
    double eye_time = 50;
    double id_wagon = 0;
    double wagon_xmesto = 0;

    Game& game() const { return static_cast<Game&>(engine()); }

protected:
    // --- What a species adds ----------------------------------------------------------------
    // Its own members, listed after the common ones.
    virtual void species_members(engine::MemberSink&) const {}
    // An outcome of the idle roll tested after 100, 150 and 200 (250 for an extra idle pose).
    virtual void roll_extra(int /*r*/) {}
    // Runs after the walking steps and before a trick is taken up: an extra idle pose's block.
    virtual void idle_block() {}
    // The trick has just been taken up (pose, counter and roll already set).
    virtual void trick_started() {}
    // Runs right after a trick may have been taken up: the trick's own block.
    virtual void trick_block() {}
    // The trick offer of a ground press in a trick pose; by default one press in
    // trick_chance + 1.
    virtual bool offers_trick();
    // Draws the species' own poses; false for the common ones.
    virtual bool draw_own_pose() { return false; }

    // --- Shared with the species ------------------------------------------------------------
    // The arbiter holds this passenger's offer with this code: it is taken up (cleared) and true.
    bool take_tap(double code);
    bool holds_own_offer(double code) const;
    // The counter grows by step while at most limit, else goes back to 0.
    void step_counter(double limit, double step) { animindex = engine::fle(animindex, limit) ? animindex + step : 0; }
    // The common drawing of a body and, in a blinking pose, its closed eyes.
    void draw_body(engine::SpriteId sprite, double frame, double k, double angle = 0);
    void blink(engine::SpriteId eyes, double k, const Blink& b);
    double station_x() const;
    bool train_at_station() const;
    // Whether the small station this passenger waits at, or got off at, is still there.
    bool at_own_station() const;
    // The small station there now becomes its own.
    void take_current_station();
    bool pressed_in(double half_width, double top, double bottom) const;

    // The steps of the common life, for a species that runs its own frame (the parrot) with
    // them in its own order.
    int roll_idle();  // the idle roll's draw (0 while the roll is off), its outcome already taken
    void turn_on_roll(int r);  // a standing passenger turns on two of the roll's outcomes
    void walk(double facing);
    bool start_boarding();  // the seat chosen and the jump up started; false with no seat
    void fly_to_seat();
    void offer_ground_tap();
    bool get_off();  // a get-off tap taken up and the jump off started
    void jump_off();
    void offer_get_off();
    void leave();
    void move_with_world();
    bool stranded() const;
    // The frame shown while in the air, boarding or jumping off: by default the jump's frame.
    virtual void air_frame() { jump_frame(); }
    // The leaving poses: 7 and 8 (the parrot's 9 and 10).
    virtual double leave_jump_pose() const { return pose_leave_jump; }
    virtual double leave_walk_pose() const { return pose_leave_walk; }

private:
    void idle_roll(int r);
    void board();
    void jump_frame();

    enum Strip { stay, move, jump, ride, stay_eye, move_eye, ride_eye, kStrips };
    engine::SpriteId strip_[kStrips]{};
    // The small station it waits at: the one there when it was made, or the one it got off at.
    engine::InstanceId own_station_ = 0;
};

// The object class of one sprite species: its registry name and its row of the table.
template <class Derived, SpeciesId S>
class SpriteSpeciesObject : public engine::Object<Derived, SpritePassenger> {
public:
    static constexpr std::string_view kName = kSpecies[S].name;
    const SpriteSpecies& species() const override { return kSpriteSpecies[S]; }
};

}  // namespace pibbleton

#pragma once
// 03_parrot: the sprite passenger that flies wherever the others jump. It flies up into its
// seat and down from it, and now and then makes a short flight straight up and back onto its
// spot. One tap in three it does not board at all: it takes off, flies round over the station
// and comes back to land on the platform. A tap on it while it flies round bursts it into a
// cloud of feathers and sends it back at once. Its wing flaps follow its counter: it turns the
// wings' sound on when it starts to fly and off while it stands or sits.
#include "passengers/sprite_passenger.hpp"

namespace pibbleton {

class obj_03_parrot : public SpriteSpeciesObject<obj_03_parrot, parrot> {
public:
    // Its own poses: 6 to 8 are flights, and it leaves with 9 and 10.
    static constexpr double pose_take_off = 6;
    static constexpr double pose_fly = 7;
    static constexpr double pose_fly_back = 8;
    static constexpr double pose_leave_jump = 9;
    static constexpr double pose_leave_walk = 10;

    static constexpr double kGround = 552;
    // The hop-flight on roll 250: up from 540 at -8.
    static constexpr int kRollHop = 250;
    static constexpr double kHopFrom = 540, kFlyUp = -8, kGravity = 0.25;
    // The standing animation: starts on 1 of a draw 0 .. 100, stops on 95 .. 100.
    static constexpr int kCircleRoll = 100, kCircleStart = 1, kCircleStop = 95;
    static constexpr double kCircleStep = 0.1, kCircleEnd = 3;
    // The wing beats: 0 .. 3.0 in the short flights, 0 .. 2.75 flying round and back.
    static constexpr double kFlapStep = 0.25, kFlapLimit = 2.75, kRoundLimit = 2.5;
    // A boarding tap: one in three (1 of a draw 0 .. 2) flies off instead.
    static constexpr int kFlyOffRoll = 2, kFlyOffHit = 1;
    static constexpr double kTakeOffFrom = 535;
    // The take-off ends once the speed is above -1: 20 px up, 40 px back against the facing.
    static constexpr double kTakeOffEnd = -1, kTakeOffRise = 20, kTakeOffBack = 40;
    // Flying round the station and back.
    static constexpr double kFlySpeed = 5;
    static constexpr double kRoundLeft = -200, kRoundRight = 950;  // from station_x
    static constexpr double kBackLeft = 50, kBackRight = 1230;    // on the screen
    static constexpr int kTurnRoll = 500, kTurnHit = 1;            // else 1 in 501 a frame
    static constexpr int kClimbRoll = 200, kClimbUp = 10, kClimbDown = 20, kClimbLevel = 30;
    static constexpr double kTop = 120, kBottom = 490;
    static constexpr double kPlatformFrom = 0, kPlatformTo = 700;  // from station_x, exclusive
    // The trick: a press within 100 px of the flying parrot; 15 .. 40 feathers round it.
    static constexpr double kTrickReach = 100;
    static constexpr int kFeathersFrom = 15, kFeathersTo = 40;
    static constexpr double kFeatherSpread = 40;
    // The blink: eyes closed while the timer is in -4 .. 0, re-armed at -20 or below.
    static constexpr double kEyesShut = -4, kRearmAt = -20;
    static constexpr double kWingsGain = 0.6;

    void create() override;
    void end_update() override;
    void draw() override;

    double parrot_anim_circle = 0;  // 1 while the standing animation plays
    double parrot_fly = 0;          // frames left of the flight round the station

protected:
    void species_members(engine::MemberSink& m) const override {
        m("parrot_anim_circle", parrot_anim_circle);
        m("parrot_fly", parrot_fly);
    }
    void roll_extra(int r) override;
    void air_frame() override { flap(); }
    double leave_jump_pose() const override { return pose_leave_jump; }
    double leave_walk_pose() const override { return pose_leave_walk; }

private:
    void stand(int r);
    void hop_flight();
    void boarding_tap();
    void take_off();
    void fly_round();
    void burst();
    void offer_trick();
    void fly_back();
    void land();
    bool flying() const;

    // The wing beat of the short flights and of the flights round and back.
    void flap() { step_counter(kFlapLimit, kFlapStep); }
    void flap_round() { step_counter(kRoundLimit, kFlapStep); }
    void fly_on(double left, double right);
    void wings_on();
    void wings_off();
    void blink(engine::SpriteId eyes, double eye_frame, double k, bool counter_low);

    engine::SpriteId stay_ = engine::kNoSprite, move_ = engine::kNoSprite, flyv_ = engine::kNoSprite;
    engine::SpriteId flyh_ = engine::kNoSprite, sid_ = engine::kNoSprite;
    engine::SpriteId stay_eyes_ = engine::kNoSprite, flyh_eyes_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// 03_robot: the toy robot the kangaroo takes out of its pouch. A skeleton of five parts, each
// on its own track: legs (0), arms (1), head (2), body (3) and shadow (4). On the platform it
// walks, stands, runs, jumps, squats or dances, and a tap on its legs, body or head changes
// that part. When the train moves off, robots turn toward it, run to the platform's end, jump
// down to the ground and run after the train until they are left behind.
//
// Every robot owns a positional emitter that carries its footsteps and its loops and follows
// it; it is freed on every way out (removal, or the room's end). Its two loop slots hold the id
// of the loop of the legs or the arms (sound_id) and of the head (sound_id2), 0 for none.
//
// Making a robot: create() puts it at the creator's (x, y) on the platform (y 555) walking,
// depth 424, facing left; the creator then sets x and image_xscale (1 faces and walks left,
// -1 right).
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/numbers.hpp"
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_robot : public GameObject<obj_03_robot> {
public:
    static constexpr std::string_view kName = "03_robot";

    static constexpr double robot_on_platform = 0;
    static constexpr double robot_jump_start = 1;
    static constexpr double robot_jump_down = 2;
    static constexpr double robot_on_ground = 3;
    static constexpr double touch_robot_legs = 0;
    static constexpr double touch_robot_body = 1;
    static constexpr double touch_robot_head = 2;

    static constexpr double kGroundY = 685;
    static constexpr double kDepthPlatform = 424, kDepthGround = 274;
    static constexpr double kFirstStepSpent = 1000;
    static constexpr double kLeftEnd = 0, kRightEnd = 730;  // the platform's ends, from station_x
    static constexpr double kJumpAirFrame = 32, kFall = 7.5;
    static constexpr double kGoneLeft = -300, kGoneRight = 2200;

    void create() override;
    void end_update() override;
    void room_end() override;
    void members(engine::MemberSink& m) const override;

    double robot_pose = robot_on_platform;
    double anim_speed = 4;
    double anim_step = 10;
    double anim_step_def = 5;
    double past_image_index = 0;
    double robot_first_step_time = 10;
    double robot_speed_run = 2;
    double ground_y = kGroundY;
    engine::EmitterId sound_emitter = engine::kNoEmitter;
    engine::SoundId sound_id = 0;
    engine::SoundId sound_id2 = 0;

    // The animation on a track: 0 legs, 1 arms, 2 head, 3 body, 4 shadow.
    std::string_view part(int track) const { return skeleton_animation_get(track); }

private:
    void take_taps();
    void legs(std::string_view l);
    void stand_still();
    void chase(std::string_view l);
    void platform_ends(std::string_view l);
    void jump_down();
    void keep_off_platforms();
    void offer_taps();
    bool take(double code);
    bool reaches(double frame) const;
    // The legs' rounded frame within their current animation.
    double frame() const { return engine::round_even(skeleton_frame()); }
    bool on_ground() const { return engine::feq(robot_pose, robot_on_ground); }
    double train_velocity() const;
    // A loop cue into a slot (robot_fx_*), and a foot cue, at the robot's place.
    engine::SoundId fx(int cue, double volume, engine::SoundId slot);
    void foot(int cue, double volume_lo, double volume_hi);
    void set_part(int track, std::string_view anim);
    void release();
};

}  // namespace pibbleton

#pragma once
// 03_mngr_train: the locomotive. It turns the child's swipes and taps near the locomotive and the
// arrow keys into the train's speed, brakes by itself before the stops ahead, couples to the
// waiting wagons and turns the locomotive's place on screen into the world's scroll and the path
// distance. It also rings the bell, blows steam, runs the driver in the cab and draws the whole
// locomotive.
#include "shared/game.hpp"

namespace pibbleton {

// Touch codes of the locomotive.
inline constexpr double touch_push_forward = 0;
inline constexpr double touch_push_back = 10;
inline constexpr double touch_key_forward = 1000;
inline constexpr double touch_key_back = 1010;
inline constexpr double touch_bell = 100;
inline constexpr double touch_steam = 110;
inline constexpr double touch_wheel_steam = 120;
inline constexpr double touch_driver = 130;

// mouse_pose: the driver's poses.
inline constexpr double driver_idle = 0;
inline constexpr double driver_push_forward = 1;
inline constexpr double driver_push_back = 2;
inline constexpr double driver_idle_2 = 3;
inline constexpr double driver_alert = 4;
inline constexpr double driver_dance = 5;

class obj_03_mngr_train : public GameObject<obj_03_mngr_train> {
public:
    static constexpr std::string_view kName = "03_mngr_train";

    // The depth the locomotive is drawn at and offers every tap with: behind the passengers on
    // the platforms (350 to 450) and the wagons (500), in front of nothing but its own smoke
    // and steam (543 to 545), which are drawn over it.
    static constexpr double kDepth = 550;
    static constexpr double kMaxSpeed = 15;
    static constexpr int kMaxSteamJets = 5;  // a new jet is offered while at most this many exist

    void create() override;
    void begin_update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override;

    double train_max_speed = kMaxSpeed;
    double real_mouse_x = 0, real_mouse_y = 0;
    double prev_mouse_x = 0, prev_mouse_y = 0;
    double mouse_pose = driver_idle;
    double mouse_animindex = 0;
    double mouse_random_true = 1;
    double mouse_eye_time = 50;

private:
    enum class Request { none, push_forward, push_back, key_forward, key_back, brake };
    bool in_swipe_zone(double x, double y) const;
    bool forward_gate() const;
    bool stop_ahead(double speed) const;
    void drive();
    void ring_bell();
    void run_driver();
    void offer_fittings();
    void set_pose(double pose);
    void request_sound(int row, double gain);
    void draw_driver(double x, double y);

    struct Sprites {
        engine::SpriteId cart, wheel_big, wheel_mini, forcer_1, forcer_2, forcer_3, gearing,
            gearing_2, bell_clapper, bell, back_wall, shadow_in_cab, head, eye_idle, eye_alert;
        engine::SpriteId poses[6];
    } spr_{};
};

}  // namespace pibbleton

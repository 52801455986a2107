#pragma once
// 03_mngr_wagon: the two wagons behind the locomotive. It moves both with the world's scroll
// and, once the locomotive has coupled, with the train; works their sliding doors by a swipe
// over the door; lets their bodies spring back after a passenger has landed or jumped off; and
// draws them, recomputing how high each body bobs on the wheels.
#include "shared/event_table.hpp"
#include "shared/game.hpp"
#include "sound/train_sound_table.hpp"

namespace pibbleton {

class obj_03_mngr_wagon : public GameObject<obj_03_mngr_wagon> {
public:
    static constexpr std::string_view kName = "03_mngr_wagon";

    // The door codes offered to the tap arbiter.
    static constexpr double touch_door_1 = 10;
    static constexpr double touch_door_2 = 20;

    static constexpr double kDoorOpen = -44;     // door_offset of a fully open door
    static constexpr double kSwipeStep = 15;     // x delta: the move in one frame that works a door
    static constexpr double kDoorStep = 2;       // x delta: the door's slide per frame
    static constexpr double kSpringStep = 0.25;  // the body's spring back per frame
    // The doorway's middle: right of wagon_x, above the body's height.
    static constexpr double kDoorX = 60;
    static constexpr double kDoorY = -39;

    // One wagon: its row of GLB_event, its door code, its door sounds and the sign of its bob
    // (the two bodies bob in opposite phase).
    struct Wagon {
        EventRow row;
        double touch_code;
        SoundRow open_sound;
        SoundRow close_sound;
        double bob_sign;
    };
    static constexpr Wagon kWagons[2] = {
        {EventRow::wagon_1, touch_door_1, SoundRow::snd_door1_open, SoundRow::snd_door1_close, -1},
        {EventRow::wagon_2, touch_door_2, SoundRow::snd_door2_open, SoundRow::snd_door2_close, 1},
    };

    // The body's height as the drawing sets wagon_body_y: bobbing on the locomotive's wheels
    // once coupled, and sunk by the spring of a landing or lifted by a jump off.
    static double body_y(const Table& event, const Wagon& w);
    // The door's tap zone, bounds included, with the body's height of the last drawing.
    static bool in_door_zone(const Table& event, const Wagon& w, double px, double py);

    void create() override;
    void update() override;
    void draw() override;
    void members(engine::MemberSink& m) const override { m("last_mouse_x", last_mouse_x); }

    double last_mouse_x = 0;

private:
    void move(Table& event, const Wagon& w);
    void swipe_door(Table& event, const Wagon& w, bool finger_stayed_down);
    void slide_door(Table& event, const Wagon& w);
    static void spring_back(Table& event, const Wagon& w);
    void draw_wagon(Table& event, const Wagon& w);

    // The frame whose update took last_mouse_x with the finger down; -1 when it was up.
    long finger_down_frame_ = -1;
    engine::SpriteId wagon_ = engine::kNoSprite;
    engine::SpriteId door_ = engine::kNoSprite;
    engine::SpriteId wheel_ = engine::kNoSprite;
};

}  // namespace pibbleton

#pragma once
// 03_boar_game_decor_1: the nut game's dispenser above the platform. It opens at the game's
// start (its mechanism sounding twice on the way), starts the game's music once it is open,
// waits open while the nuts come, and closes when the game asks it to. While a finger is held
// over the game's area it takes the taps of everything behind it, so that a child catching
// nuts sets off nothing else; the boar, in front of it, still gets its taps.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_boar_game_decor_1 : public GameObject<obj_03_boar_game_decor_1> {
public:
    static constexpr std::string_view kName = "03_boar_game_decor_1";

    // dispenser_state
    static constexpr double dispenser_none = 0, dispenser_opening = 1, dispenser_open = 2, dispenser_closing = 3,
                            dispenser_closed = 4;
    static constexpr double touch_game_shield = 10;
    // Just behind the boar (400): its column and stop taps win over the shield, and everything
    // behind the dispenser gets no tap while a finger is held over the game.
    static constexpr double kDepth = 401;
    static constexpr double kOpenAt = 260, kClosedAt = 160;
    static constexpr double kOpenSound1 = 36, kOpenSound2 = 48, kCloseSound1 = 20, kCloseSound2 = 108;
    static constexpr double kSoundY = 150;
    // The shielded area: this far to either side of the dispenser, between these heights.
    static constexpr double kShieldHalf = 400, kShieldTop = 50, kShieldBottom = 720;
    // The music's pitch by the level: 0.86 + level / 50 below level 7, then 1.
    static constexpr double kPitchBase = 0.86, kPitchPerLevel = 50, kFullPitchLevel = 7;

    void create() override;
    void update() override;
    void members(engine::MemberSink& m) const override;

    double anim_run = 1;
    double anim_step = 2, anim_step_def = 2, anim_speed = 4;
    double past_image_index = 0;

private:
    bool reaches(double frame) const;
    void set_animation(std::string_view anim);
    void open();
    void close();
    void shield();
};

}  // namespace pibbleton

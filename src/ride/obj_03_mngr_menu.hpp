#pragma once
// 03_mngr_menu: the train room's way out. It draws the menu button in the top-left corner and
// leaves for the menu when the button has been held for 56 frames or the back key is pressed,
// freeing first what the train room built outside its instances.
#include "shared/game.hpp"

namespace pibbleton {

class obj_03_mngr_menu : public GameObject<obj_03_mngr_menu> {
public:
    static constexpr std::string_view kName = "03_mngr_menu";

    static constexpr double kHoldStart = -16;
    static constexpr double kHoldAt = 40;  // 56 frames of holding from the start value
    static constexpr double kButtonX = 25, kButtonY = 25;

    void create() override;
    void end_update() override;
    void draw() override {}
    void draw_end() override;
    void members(engine::MemberSink& m) const override {
        m("exit_in_menu_time", exit_in_menu_time);
        m("exit_button_presed", exit_button_presed);
    }

    double exit_in_menu_time = kHoldStart;
    double exit_button_presed = 0;

    // The button's zone: x greater than 5 and less than 45, y from 5 up to below 45 under the
    // screen's top.
    static bool in_zone(double x, double y) { return x > 5 && x < 45 && y >= 5 && y < 45; }

private:
    void leave();
    engine::SpriteId button_ = engine::kNoSprite;
};

}  // namespace pibbleton

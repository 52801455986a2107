#include "ride/obj_03_mngr_menu.hpp"

#include "engine/numbers.hpp"

namespace pibbleton {
using engine::fge;
using engine::fgt;

void obj_03_mngr_menu::create() {
    exit_in_menu_time = kHoldStart;
    exit_button_presed = 0;
    depth = -9000;  // over the ride, under the pause overlay
    button_ = game().assets().sprite("spr_03_button_menu");
}

void obj_03_mngr_menu::end_update() {
    Game& g = game();
    auto& in = g.input();
    if (in.key_pressed(engine::Key::back) || fge(exit_in_menu_time, kHoldAt)) {
        leave();
        return;
    }
    const double px = g.pointer_x(), py = g.pointer_y();
    if (in.pressed() && in_zone(px, py)) exit_button_presed = 1;
    // The hold must start with a press on the button; letting go or sliding off starts over.
    if (in.held() && engine::feq(exit_button_presed, 1) && in_zone(px, py)) {
        exit_in_menu_time += 1;
    } else {
        exit_in_menu_time = kHoldStart;
        exit_button_presed = 0;
    }
}

// Everything the room built outside its instances goes before the room is left: the state
// table, every sound, the sound table. The room changes once this phase has run; a handler of
// the phase that runs after this one finds the tables dropped and reads 0.
void obj_03_mngr_menu::leave() {
    Game& g = game();
    g.glb.GLB_event.drop();
    g.stop_all_sounds();
    g.glb.GLB_sounds.drop();
    g.room_goto("room_menu");
}

void obj_03_mngr_menu::draw_end() {
    auto& cv = game().canvas();
    cv.sprite_ext(button_, 0, kButtonX, kButtonY, 1, 1, 0, engine::kWhite, 0.5);
    if (fgt(exit_in_menu_time, 0)) {
        cv.set_color(engine::kBlack);
        cv.set_alpha(0.5);
        cv.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);
        cv.set_alpha(1);
        cv.set_color(engine::rgb(250, 200, 80));
        cv.rect(440, 345, 440 + 10 * exit_in_menu_time, 375);
        cv.set_color(engine::kWhite);
        cv.rect(440, 345, 840, 375, true);
    }
}

}  // namespace pibbleton

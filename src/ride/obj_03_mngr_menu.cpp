#include "ride/obj_03_mngr_menu.hpp"

#include "engine/numbers.hpp"
#include "ride/obj_03_mngr_bg_ptrns.hpp"
#include "ride/obj_03_hay.hpp"
#include "ride/obj_03_mngr_event.hpp"
#include "shared/panels.hpp"
#include "sound/obj_03_sounds.hpp"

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
    // The button stays in the screen's top left corner, however much of the room's top the
    // view leaves out.
    const double px = g.pointer_x(), py = g.pointer_y() - view_top(g);
    if (in.pressed() && in_zone(px, py)) exit_button_presed = 1;
    // The hold must start with a press on the button; letting go or sliding off starts over.
    if (in.held() && engine::feq(exit_button_presed, 1) && in_zone(px, py)) {
        exit_in_menu_time += 1;
    } else {
        exit_in_menu_time = kHoldStart;
        exit_button_presed = 0;
    }
}

// Everything the room built outside its instances goes before the room is left, in this
// order: the landscape's pattern queues, the particle systems, the hay bales' grids, the state
// table, every sound, the 26 emitters, the sound table. The room changes once this phase has run; a handler of the phase
// that runs after this one finds the tables dropped (they read 0 and ignore writes), the queues
// and the emitters freed (they do nothing), and the room change stops whatever such a handler
// may still start.
void obj_03_mngr_menu::leave() {
    Game& g = game();
    free_pattern_queues(g);
    if (auto* events = g.first<obj_03_mngr_event>()) events->free_particles();
    free_hay_grids(g);
    g.glb.GLB_event.drop();
    g.stop_all_sounds();
    free_sound_table_emitters(g);
    g.glb.GLB_sounds.drop();
    g.room_goto("room_menu");
}

void obj_03_mngr_menu::draw_end() {
    auto& cv = game().canvas();
    cv.sprite_ext(button_, 0, kButtonX, kButtonY + view_top(game()), 1, 1, 0, engine::kWhite, 0.5);
    // The hold screen: the same exit bar as the menu's, 10 px a frame, full at 40.
    if (fgt(exit_in_menu_time, 0)) draw_exit_bar(game(), exit_in_menu_time, kHoldAt);
    // The loading screen, until the room's sounds have loaded (a group that cannot load counts
    // as loaded, so the screen never stays for ever).
    engine::Audio& audio = game().audio();
    if (!audio.group_loaded(kTrainAudioGroup)) {
        cv.set_color(engine::rgb(30, 34, 48));
        cv.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);
        cv.set_color(engine::rgb(120, 200, 255));
        cv.rect(440, 345, 440 + 4 * 100 * audio.group_progress(kTrainAudioGroup), 375);
        cv.set_color(engine::kWhite);
        cv.rect(440, 345, 840, 375, true);
    }
}

}  // namespace pibbleton

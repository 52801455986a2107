/*
 * Runs the stop button's growing and shrinking from a state kept in the shared boar_game row. The
 * code here only finishes a change, from growing to shown or from shrinking to gone; whoever
 * starts one writes the cell. The boar asks stop_offered before it offers the stop tap.
 */
#include "passengers/obj_03_boar_game_button.hpp"

#include <algorithm>

#include "engine/numbers.hpp"
#include "shared/event_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fle;

namespace {
double state(const Game& g) { return g.glb.GLB_event(EventRow::boar_game, BoarGameCell::stop_button_state); }
void set_state(Game& g, double s) { g.glb.GLB_event.set(EventRow::boar_game, BoarGameCell::stop_button_state, s); }
}  // namespace

bool obj_03_boar_game_button::stop_offered(const Game& g) {
    return feq(state(g), button_shown) &&
           feq(g.glb.GLB_event(EventRow::boar_game, BoarGameCell::game_status), game_running);
}

void obj_03_boar_game_button::create() {
    depth = kDepth;
    sprite_ = game().assets().sprite("spr_03_boar_game_button");
    sprite_index = sprite_;
    image_xscale = image_yscale = 0;
    image_alpha = 0;
    // The cell outlives the button, so a new one must clear the state left by the last game.
    set_state(game(), button_hidden);
}

void obj_03_boar_game_button::update() {
    Game& g = game();
    // Read once, so a state set below takes effect in the next frame.
    const double s = state(g);
    // Grown or shrunk in the frame after its last step of scale.
    if (feq(s, button_growing)) {
        if (fge(image_xscale, 1)) {
            image_xscale = image_alpha = 1;
            set_state(g, button_shown);
        } else {
            image_xscale = std::min(1.0, image_xscale + kStep);
            image_alpha = std::min(1.0, image_alpha + kStep);
        }
    } else if (feq(s, button_shrinking)) {
        if (fle(image_xscale, 0)) {
            image_xscale = image_alpha = 0;
            set_state(g, button_gone);
        } else {
            // Shrinking starts from the present scale: at 0.4 it takes 8 steps, not 20.
            image_xscale = std::max(0.0, image_xscale - kStep);
            image_alpha = std::max(0.0, image_alpha - kStep);
        }
    }
    image_yscale = image_xscale;
    // Applied in every state, so a hidden button keeps its place over the moving ground.
    x -= g.glb.GLB_event(EventRow::train, TrainCell::scroll_speed) / 2;
}

void obj_03_boar_game_button::draw() {
    game().canvas().sprite_ext(sprite_, 0, x, y, image_xscale, image_yscale, 0, engine::kWhite, image_alpha);
}

}  // namespace pibbleton

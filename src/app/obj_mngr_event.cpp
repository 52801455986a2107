/*
 * Runs a timed splash from one frame counter, timegotoroom: end_update advances it, starts the
 * fade and asks for the menu room, while draw reads it for the logo's growth. The white cover's
 * opacity is the only other value passed between the two.
 */
#include "app/obj_mngr_event.hpp"

#include "app/view_setup.hpp"
#include "engine/numbers.hpp"
#include "shared/build_settings.hpp"
#include "shared/panels.hpp"

namespace pibbleton {

void obj_mngr_event::create() {
    timegotoroom = 0;
    xy_scale = 0.9;
    game_build = std::string(build::version);
    white_screen_alfa = 0;
    logo_ = game().assets().sprite("spr_00_quorvane");
    glow_ = game().assets().sprite("spr_00_flash");
    font_ = game().assets().font("fnt_txt");
    label_ = "Pibbleton, v. " + game_build;
}

void obj_mngr_event::end_update() {
    // The counter reads 240 in the 241st call; a hundred steps of 0.01 follow, so the room change
    // is asked for in the 340th.
    if (engine::fge(timegotoroom, kShowFrames)) white_screen_alfa += kFadeStep;
    if (engine::fge(white_screen_alfa, 1)) {
        white_screen_alfa = 1;
        game().room_goto("room_menu");
    }
    timegotoroom += 1;
}

void obj_mngr_event::draw() {
    auto& c = game().canvas();
    auto& rng = game().random();
    c.set_alpha(1);
    c.set_color(bg_color);
    c.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);

    const double flicker = rng.random_range(0.5, 1.75);
    // Grows from 0.9 through 0.95 at frame 90 to exactly 1 at frame 180, so the switch to the
    // constant makes no jump.
    xy_scale = engine::fle(timegotoroom, 180) ? 0.9 + timegotoroom / 1800 : 1;
    const double cx = engine::kRoomWidth / 2.0, cy = engine::kRoomHeight / 2.0;
    // The same flicker sizes the glow, so the logo is faintest, 0.825, when the glow is largest,
    // 1.75.
    c.sprite_ext(logo_, 0, cx, cy, xy_scale, xy_scale, 0, engine::kWhite, 1 - flicker / 10);

    c.set_blend(engine::Blend::add);
    c.sprite_ext(glow_, 0, cx, cy + 40, flicker, flicker, rng.irandom_range(0, 360), engine::kWhite,
                 0.15);
    // Without this the label and the white cover would be added to the picture too.
    c.set_blend(engine::Blend::normal);

    c.set_font(font_);
    c.set_halign(engine::HAlign::center);
    c.set_valign(engine::VAlign::bottom);
    c.set_color(engine::rgb(150, 150, 170));
    c.text(cx, view_bottom(game()) - 16, label_);  // at the screen's bottom, however wide
    c.set_halign(engine::HAlign::left);
    c.set_valign(engine::VAlign::top);

    // Drawn last so that the fade covers the label as well.
    c.set_color(engine::kWhite);
    c.set_alpha(white_screen_alfa);
    c.rect(0, 0, engine::kRoomWidth, engine::kRoomHeight);
    c.set_alpha(1);
}

void obj_mngr_event::overlay_end() { draw_letterbox(game()); }

void obj_mngr_event::members(engine::MemberSink& m) const {
    m("timegotoroom", timegotoroom);
    m("xy_scale", xy_scale);
    m("game_build", game_build);
    m("white_screen_alfa", white_screen_alfa);
    // Red sits in the lowest byte: 24, 22, 38 becomes 24 + 22 * 256 + 38 * 65536 = 2496024.
    m("bg_color", static_cast<double>(bg_color.r | (bg_color.g << 8) | (bg_color.b << 16)));
}

}  // namespace pibbleton

/*
 * Runs a small sum as a four-step state machine kept in justFP_create: the strip rises, waits for
 * one press, sinks, then destroys itself. create picks the numbers once, update moves the strip or
 * hands over to take_press, and draw puts the numbers at the same slot positions that take_press
 * tests. The menu object is read to learn whether a press counts, and written to at the end.
 */
#include "app/obj_00_just_parents.hpp"

#include <cmath>
#include <string>

#include "app/menu_depths.hpp"
#include "app/obj_00_mngr_menu.hpp"
#include "engine/numbers.hpp"
#include "shared/build_settings.hpp"
#include "shared/panels.hpp"
#include "sound/menu_sound_table.hpp"

namespace pibbleton {
using engine::feq;
using engine::fge;
using engine::fgt;
using engine::fle;
using engine::flt;

namespace {
constexpr Zone kStrip{515, 640, 1005, 710};
// members indexes this list up to kSlots - 1, so it must grow along with kSlots.
constexpr const char* kSlotNames[] = {"math_result_1", "math_result_2", "math_result_3",
                                      "math_result_4", "math_result_5", "math_result_6",
                                      "math_result_7"};
}  // namespace

void obj_00_just_parents::create() {
    Game& g = game();
    auto& rng = g.random();
    x = 640;
    y = kLowY;
    depth = depth_menu_manager - 10;  // in front of the tiles
    move_tg = 10;
    justFP_create = gate_rising;
    math_a = rng.irandom_range(4, 9);
    math_b = rng.irandom_range(7, 9);
    math_c = rng.irandom_range(2, 9);
    // Lies between 4 + 7 - 9 = 2 and 9 + 9 - 2 = 16, so the answer is never zero or negative.
    math_abc = math_a + math_b - math_c;
    for (double& slot : math_result) slot = rng.irandom_range(1, 99);
    // The answer never stands in slot 1; the other slots keep their random numbers, which may
    // repeat each other and may even equal the answer.
    math_result[static_cast<std::size_t>(rng.irandom_range(2, kSlots) - 1)] = math_abc;
    strip_ = g.assets().sprite("spr_00_just_parents");
}

void obj_00_just_parents::update() {
    if (feq(justFP_create, gate_rising)) {
        if (fgt(y, 662)) {
            // The angle is in radians. As move_tg falls from 10 towards 3 pi (about 9.42), the
            // step shrinks from about 6.5 pixels to nothing. Up to there the steps add up to about
            // 179 pixels and the climb needs 174, so a longer way or a faster fall of move_tg
            // could leave the strip short of its place.
            y -= 10 * std::tan(move_tg);
            if (fgt(move_tg, 0)) move_tg -= 0.01;
            else move_tg = 0;
        } else {
            y = kOpenY;
            move_tg = 0;
            justFP_create = gate_open;
        }
    } else if (feq(justFP_create, gate_open)) {
        take_press();
    } else if (feq(justFP_create, gate_sinking)) {
        if (flt(y, kLowY)) {
            // move_tg starts from the 0 left by the rise, so the strip gathers speed from rest. It
            // is down after about 36 frames, well before move_tg nears pi / 2, where the tangent
            // jumps.
            y += 10 * std::tan(move_tg);
            if (flt(move_tg, 10)) move_tg += 0.025;
            else move_tg = 10;
        } else {
            y = kLowY;
            justFP_create = gate_gone;
        }
    } else if (feq(justFP_create, gate_gone)) {
        // The menu's button stays in buy_gone until this line; without it no locked tile could
        // bring the button back.
        if (auto* menu = game().first<obj_00_mngr_menu>()) menu->button_buy_create = buy_hidden;
        game().destroy(this);
    }
}

// A press on the strip, in the main panel only: the right number opens the store page, and the
// gate goes away whatever was hit.
void obj_00_just_parents::take_press() {
    Game& g = game();
    const auto* menu = g.first<obj_00_mngr_menu>();
    if (!menu || !feq(menu->game_menu_set, menu_main)) return;
    const double px = g.pointer_x(), py = g.pointer_y();
    if (!g.input().pressed() || !kStrip.contains(px, py)) return;
    // Each slot is tried, so a random number that happens to equal the answer counts as right too.
    // Slots stand 70 pixels apart and the circles reach 32, so one press hits one slot at most.
    for (int i = 1; i <= kSlots; ++i) {
        if (!feq(math_result[static_cast<std::size_t>(i - 1)], math_abc)) continue;
        if (fle(engine::point_distance(px, py, slot_x(i), y + 10), kSlotRadius))
            g.open_url(build::store_url);
    }
    justFP_create = gate_sinking;
    g.glb.GLB_sounds.set(MenuSoundRow::snd_menu_ui, MenuUiCell::click_request, 1);
}

void obj_00_just_parents::draw() {
    Game& g = game();
    auto& cv = g.canvas();
    cv.sprite(strip_, 0, x, y);
    cv.set_font(g.assets().font("fnt_txt"));
    cv.set_color(engine::rgb(40, 50, 90));
    cv.set_valign(engine::VAlign::middle);
    cv.set_halign(engine::HAlign::right);
    const std::string sum = std::to_string(static_cast<int>(math_a)) + " + " +
                            std::to_string(static_cast<int>(math_b)) + " - " +
                            std::to_string(static_cast<int>(math_c)) + " =";
    cv.text(505, y + 10, sum);
    cv.set_halign(engine::HAlign::center);
    for (int i = 1; i <= kSlots; ++i)
        cv.text(slot_x(i), y + 10, std::to_string(static_cast<int>(math_result[static_cast<std::size_t>(i - 1)])));
    cv.set_halign(engine::HAlign::left);
    cv.set_valign(engine::VAlign::top);
}

void obj_00_just_parents::members(engine::MemberSink& m) const {
    m("justFP_create", justFP_create);
    m("move_tg", move_tg);
    m("math_a", math_a);
    m("math_b", math_b);
    m("math_c", math_c);
    m("math_abc", math_abc);
    for (int i = 0; i < kSlots; ++i) m(kSlotNames[i], math_result[static_cast<std::size_t>(i)]);
}

}  // namespace pibbleton

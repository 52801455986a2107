#include "puzzle/pzl_drawing.hpp"

#include <cmath>

#include "engine/numbers.hpp"

namespace pibbleton {
using engine::feq;
using engine::fgt;

engine::Color pzl_colour(double number) {
    const double n = engine::clamp(engine::round_even(number), 0, 0xFFFFFF);
    const auto v = static_cast<unsigned>(n);
    return engine::rgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

namespace {

// The form a caller's `form` names, or none for any other value.
const PzlForm* form_of(const PzlEntry& entry, double form) {
    for (int f = 0; f < kPzlForms; ++f)
        if (feq(form, f)) return &entry.forms[static_cast<std::size_t>(f)];
    return nullptr;
}

}  // namespace

void pzl_draw_outline(Game& game, const PzlEntry& entry, double form, double pzl_event, double x,
                      double y) {
    // The style is read afresh at every call, whatever the form.
    const Table& ev = game.glb.GLB_event;
    const double star_scale_coef = ev(puzzle_style, PuzzleStyleCell::star_scale_coef);
    const engine::Color col_line = pzl_colour(ev(puzzle_style, PuzzleStyleCell::col_line));
    const double w_line = ev(puzzle_style, PuzzleStyleCell::w_line);
    const double alfa_line = ev(puzzle_style, PuzzleStyleCell::alfa_line);
    const double alfa_star = ev(puzzle_style, PuzzleStyleCell::alfa_star);

    const PzlForm* f = form_of(entry, form);
    if (!f) return;
    // The template's points are all at the caller; the animals' are absolute room pixels.
    const double ox = entry.at_caller ? x : 0;
    const double oy = entry.at_caller ? y : 0;
    engine::Canvas& cv = game.canvas();

    if (!feq(pzl_event, pzl_event_stars_only)) {
        // The line colour is the segments' own: the caller's drawing colour is left as it was.
        const engine::Color before = cv.color();
        cv.set_alpha(alfa_line);
        cv.set_color(col_line);
        for (const PzlSegment& s : f->segments)
            cv.line(ox + s.x1, oy + s.y1, ox + s.x2, oy + s.y2, w_line);
        cv.set_color(before);
        cv.set_alpha(1);
    }

    // Stars over the lines, each at a new size; the sprite carries its own alpha.
    const engine::SpriteId star = game.assets().sprite("spr_02_pzl_star");
    engine::Random& rnd = game.random();
    for (const PzlStar& s : f->stars) {
        const double star_scale = rnd.random_range(s.scale_lo, s.scale_hi) * star_scale_coef;
        cv.sprite_ext(star, 0, ox + s.x, oy + s.y, star_scale, star_scale, 0, engine::kWhite,
                      alfa_star);
    }
}

void pzl_stack_change(std::span<const double> puzzle_list, double& pzl_list_pos,
                      double& pzl_list_val, double& pzl_x, double& pzl_y) {
    const double at = engine::round_even(pzl_list_pos);
    const bool inside = at >= 0 && at < static_cast<double>(puzzle_list.size());
    pzl_list_val = inside ? puzzle_list[static_cast<std::size_t>(at)] : 0;
    for (int slot = 1; slot <= 4; ++slot)
        if (feq(pzl_list_val, slot)) {
            pzl_x = kPzlSlots[slot - 1].pzl_x;
            pzl_y = kPzlSlots[slot - 1].pzl_y;
        }
    pzl_list_pos += 1;
    if (fgt(pzl_list_pos, 3)) pzl_list_pos = 0;
}

}  // namespace pibbleton

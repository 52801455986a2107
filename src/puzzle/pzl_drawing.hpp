#pragma once
// The drawing routine of the puzzle outlines and the piece slot dealer. Both run on behalf of
// a calling instance (a puzzle piece) and read or write its members; nothing in this edition
// calls them, since the puzzle levels are locked.
//
// A drawing operation draws the caller's form of one entry of pzl_outlines: its segments in the
// line style of the puzzle_style row of GLB_event, unless the caller's pzl_event is 20, then
// its stars, each at a new random scale within its range, so that a caller drawing in every
// frame makes them twinkle.
#include <span>

#include "puzzle/pzl_outlines.hpp"
#include "shared/event_table.hpp"
#include "shared/game.hpp"

namespace pibbleton {

// The puzzle level reads its drawing style from the racket game's row of GLB_event, five of its
// cells, the tenth of which the train room never fills.
inline constexpr EventRow puzzle_style = EventRow::racket_game;
enum class PuzzleStyleCell {
    w_line = 3,           // segment width, in pixels
    col_line = 4,         // segment colour: red + 256 x green + 65536 x blue
    alfa_line = 5,        // segment alpha, 0 to 1
    star_scale_coef = 8,  // factor on every star's scale
    alfa_star = 9,        // star alpha, 0 to 1
};

inline constexpr double pzl_event_stars_only = 20;  // the segments are left out

// A colour number as the style row holds it: red + 256 x green + 65536 x blue.
engine::Color pzl_colour(double number);

// Draws form `form` of the entry (nothing for a form that is not 0 to 3); the template entry
// is drawn at (x, y).
void pzl_draw_outline(Game& game, const PzlEntry& entry, double form, double pzl_event, double x,
                      double y);

// A drawing operation (02_pzl_cat, 02_pzl_defolt_forma ...) on behalf of the calling instance,
// which has the members form and pzl_event and its position x, y.
template <class Caller>
void pzl_draw(Game& game, PzlOutline which, const Caller& self) {
    pzl_draw_outline(game, pzl_outline(which), self.form, self.pzl_event, self.x, self.y);
}

// The four piece slots, two on each side of the outlines.
struct PzlSlot {
    double pzl_x, pzl_y;
};
inline constexpr PzlSlot kPzlSlots[4] = {{200, 150}, {200, 450}, {1080, 150}, {1080, 450}};

// Deals the slot at position pzl_list_pos of puzzle_list: pzl_list_val takes the entry read
// (0 when there is none at that position); a slot number 1 to 4 moves pzl_x, pzl_y to that
// slot's place, anything else leaves them; the position goes on by one, from 3 back to 0.
void pzl_stack_change(std::span<const double> puzzle_list, double& pzl_list_pos,
                      double& pzl_list_val, double& pzl_x, double& pzl_y);

// 02_pzl_stack_change on behalf of the calling instance.
template <class Caller>
void pzl_stack_change(Caller& self) {
    pzl_stack_change(self.puzzle_list, self.pzl_list_pos, self.pzl_list_val, self.pzl_x,
                     self.pzl_y);
}

}  // namespace pibbleton

#pragma once
// A puzzle piece for the tests: the calling instance that the outline drawing and the slot
// dealer work for, with the members they read and write, and the style row a puzzle level
// would store before its first drawing.
#include <vector>

#include "puzzle/pzl_drawing.hpp"
#include "shared/event_table.hpp"
#include "test_game.hpp"

namespace pibbleton::testing {

struct PzlStyle {
    double w_line = 3;
    double col_line = 0x336699;  // red 0x99, green 0x66, blue 0x33
    double alfa_line = 0.35;
    double star_scale_coef = 1;
    double alfa_star = 0.8;
};

// GLB_event with the racket game's row grown by its tenth cell, the star alpha, and the five
// style cells stored.
inline void store_puzzle_style(Table& ev, const PzlStyle& s) {
    std::vector<Table::RowDef> rows = event_table_rows();
    rows[static_cast<std::size_t>(puzzle_style)].cells.push_back({"alfa_star", 0});
    ev.build(rows);
    ev.set(puzzle_style, PuzzleStyleCell::w_line, s.w_line);
    ev.set(puzzle_style, PuzzleStyleCell::col_line, s.col_line);
    ev.set(puzzle_style, PuzzleStyleCell::alfa_line, s.alfa_line);
    ev.set(puzzle_style, PuzzleStyleCell::star_scale_coef, s.star_scale_coef);
    ev.set(puzzle_style, PuzzleStyleCell::alfa_star, s.alfa_star);
}

class obj_test_pzl_piece : public GameObject<obj_test_pzl_piece> {
public:
    static constexpr std::string_view kName = "test_pzl_piece";

    // The members the drawing and the dealer use, by their game names.
    double form = 0;
    double pzl_event = 0;
    std::vector<double> puzzle_list;
    double pzl_list_pos = 0, pzl_list_val = 0, pzl_x = 0, pzl_y = 0;

    // What the test asks of its draw: which operation, how often, over which drawing alpha.
    PzlOutline outline = PzlOutline::hamster;
    int calls = 1;
    double alpha_before = 1;
    double alpha_after = -1;  // the drawing alpha once the operations have run
    engine::Color color_after{};

    void draw() override {
        engine::Canvas& cv = game().canvas();
        cv.set_alpha(alpha_before);
        for (int i = 0; i < calls; ++i) pzl_draw(game(), outline, *this);
        alpha_after = cv.alpha();
        color_after = cv.color();
    }
};

// A game whose only room holds one puzzle piece at (x, y), with the style stored.
struct PzlRig {
    TestGame t{{.standard_rooms = false}};
    obj_test_pzl_piece* piece = nullptr;

    explicit PzlRig(const PzlStyle& style = {}, double x = 0, double y = 0) {
        Game& g = t.game();
        g.register_object<obj_test_pzl_piece>();
        g.add_room({"room_test_puzzle", {{"test_pzl_piece", x, y}}, {}});
        t.start();
        store_puzzle_style(g.glb.GLB_event, style);
        piece = g.first<obj_test_pzl_piece>();
    }
    // Runs one frame, in whose drawing the piece calls its operation.
    const std::vector<engine::DrawCall>& draw() {
        t.step();
        return t.renderer().calls();
    }
};

}  // namespace pibbleton::testing

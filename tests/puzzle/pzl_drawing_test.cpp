// The puzzle outline drawing, through a piece that calls its operation in its draw handler and
// the recording renderer: segments first, then twinkling stars, in the style row's line style.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pzl_caller.hpp"

namespace pibbleton {
namespace {

using engine::DrawCall;
using testing::PzlRig;
using testing::PzlStyle;

struct Line {
    double x1, y1, x2, y2;
};
struct Star {
    double x, y, lo, hi;
};

std::vector<const DrawCall*> of_kind(const std::vector<DrawCall>& calls, DrawCall::Kind k) {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : calls)
        if (c.kind == k) out.push_back(&c);
    return out;
}

TEST(PuzzleOutlineDrawing, AFormAloneDrawsItsSegmentsThenItsStarsInTheStyle) {
    struct Case {
        const char* name;
        PzlOutline outline;
        double form;
        double x, y;  // the piece's position
        std::vector<Line> lines;
        std::vector<Star> stars;
    };
    const Line still{300, 200, 300, 200};
    const Case cases[] = {
        // Two short upright chains down the hamster's sides, a star at the foot of each.
        {"hamster form 2",
         PzlOutline::hamster,
         2,
         40,
         60,
         {{477, 340, 470, 416}, {470, 416, 473, 465}, {811, 340, 813, 409}, {813, 409, 808, 465}},
         {{473, 465, 0.62, 0.73}, {808, 465, 0.52, 0.63}}},
        // A form number within the tolerance of 3 is form 3.
        {"hamster form 2.9995 is form 3",
         PzlOutline::hamster,
         2.9995,
         0,
         0,
         {{473, 465, 504, 531},
          {504, 531, 564, 565},
          {564, 565, 582, 599},
          {582, 599, 646, 584},
          {646, 584, 710, 598},
          {710, 598, 786, 521},
          {786, 521, 808, 465}},
         {{582, 599, 0.83, 0.95}, {646, 584, 0.82, 0.93}, {710, 598, 0.77, 0.88}}},
        // The template draws every point at the piece's own position.
        {"template form 3 at (300, 200)",
         PzlOutline::defolt_forma,
         3,
         300,
         200,
         std::vector<Line>(14, still),
         {{300, 200, 0.83, 0.95},
          {300, 200, 0.82, 0.93},
          {300, 200, 0.77, 0.88},
          {300, 200, 0.84, 0.97},
          {300, 200, 0.77, 0.85},
          {300, 200, 0.79, 0.86},
          {300, 200, 0.87, 0.97}}},
        {"template form 0 at (90, 610)",
         PzlOutline::defolt_forma,
         0,
         90,
         610,
         std::vector<Line>(14, Line{90, 610, 90, 610}),
         {{90, 610, 0.75, 1},
          {90, 610, 0.75, 1},
          {90, 610, 0.83, 0.95},
          {90, 610, 0.76, 0.8},
          {90, 610, 0.67, 0.81}}},
    };
    const PzlStyle style{.w_line = 4, .col_line = 0x336699, .alfa_line = 0.35,
                         .star_scale_coef = 1, .alfa_star = 0.8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PzlRig rig(style, c.x, c.y);
        rig.piece->outline = c.outline;
        rig.piece->form = c.form;
        const std::vector<DrawCall>& calls = rig.draw();
        ASSERT_EQ(calls.size(), c.lines.size() + c.stars.size());
        const engine::SpriteId star = rig.t.game().assets().sprite("spr_02_pzl_star");
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            const DrawCall& d = calls[i];
            if (i < c.lines.size()) {
                const Line& l = c.lines[i];
                ASSERT_EQ(d.kind, DrawCall::Kind::line);
                EXPECT_EQ(d.x, l.x1);
                EXPECT_EQ(d.y, l.y1);
                EXPECT_EQ(d.x2, l.x2);
                EXPECT_EQ(d.y2, l.y2);
                EXPECT_EQ(d.x3, 4);  // the width
                EXPECT_EQ(d.color, engine::rgb(0x99, 0x66, 0x33));
                EXPECT_DOUBLE_EQ(d.alpha, 0.35);
            } else {
                const Star& s = c.stars[i - c.lines.size()];
                ASSERT_EQ(d.kind, DrawCall::Kind::sprite);
                EXPECT_EQ(d.sprite, star);
                EXPECT_EQ(d.frame, 0);
                EXPECT_EQ(d.x, s.x);
                EXPECT_EQ(d.y, s.y);
                EXPECT_EQ(d.xscale, d.yscale);
                EXPECT_GE(d.xscale, s.lo);
                EXPECT_LT(d.xscale, s.hi);
                EXPECT_EQ(d.angle, 0);
                EXPECT_EQ(d.color, engine::kWhite);
                EXPECT_DOUBLE_EQ(d.alpha, 0.8);
            }
        }
        // The drawing alpha is 1 after the segments; the caller's colour is its own again.
        EXPECT_EQ(rig.piece->alpha_after, 1);
        EXPECT_EQ(rig.piece->color_after, engine::kWhite);
        EXPECT_TRUE(rig.t.game().assets().missing().empty());
    }
}

// Every animal's operation draws its own entry: a form alone shows its lines, then its stars,
// and no star stands away from the lines drawn with it (but the rhino's one on the middle of a
// line).
TEST(PuzzleOutlineDrawing, EveryAnimalsFormAloneShowsItsLinesThenStarsOnThem) {
    PzlRig rig;
    int off_corner = 0, on_middle = 0;
    for (int i = 1; i <= kPzlAnimals; ++i) {
        const auto which = static_cast<PzlOutline>(i);
        const PzlEntry& e = pzl_outline(which);
        for (int f = 0; f < kPzlForms; ++f) {
            SCOPED_TRACE(std::string(e.animal) + " form " + std::to_string(f));
            const PzlForm& form = e.forms[static_cast<std::size_t>(f)];
            rig.piece->outline = which;
            rig.piece->form = f;
            const std::vector<DrawCall>& calls = rig.draw();
            ASSERT_EQ(calls.size(), form.segments.size() + form.stars.size());
            for (std::size_t k = 0; k < form.segments.size(); ++k) {
                const DrawCall& d = calls[k];
                const PzlSegment& s = form.segments[k];
                ASSERT_EQ(d.kind, DrawCall::Kind::line);
                EXPECT_EQ((std::vector<double>{d.x, d.y, d.x2, d.y2}),
                          (std::vector<double>{double(s.x1), double(s.y1), double(s.x2), double(s.y2)}));
            }
            for (std::size_t k = form.segments.size(); k < calls.size(); ++k) {
                const DrawCall& star = calls[k];
                ASSERT_EQ(star.kind, DrawCall::Kind::sprite);
                double nearest = 1e9;
                bool middle = false;
                for (std::size_t j = 0; j < form.segments.size(); ++j) {
                    const DrawCall& l = calls[j];
                    nearest = std::min({nearest, std::hypot(star.x - l.x, star.y - l.y),
                                        std::hypot(star.x - l.x2, star.y - l.y2)});
                    const double mx = (l.x + l.x2) / 2, my = (l.y + l.y2) / 2;
                    middle |= std::hypot(star.x - mx, star.y - my) <= 1;
                }
                if (nearest > 3) {
                    ++off_corner;
                    on_middle += middle;
                    EXPECT_TRUE(which == PzlOutline::rhino && f == 2) << star.x << ", " << star.y;
                }
            }
        }
    }
    EXPECT_EQ(off_corner, 1);
    EXPECT_EQ(on_middle, 1);
}

TEST(PuzzleOutlineDrawing, OtherFormsDrawNothingAndStarsOnlyLeavesTheLinesOut) {
    struct Case {
        const char* name;
        double form, pzl_event;
        std::size_t lines, stars;
    };
    const Case cases[] = {
        {"form 4", 4, 0, 0, 0},
        {"form -1", -1, 0, 0, 0},
        {"form 1.5", 1.5, 0, 0, 0},
        {"form 3.9995 is 4", 3.9995, 0, 0, 0},
        {"form 0, event 20", 0, 20, 0, 5},
        {"form 1, event 20.0004", 1, 20.0004, 0, 2},
        {"form 1, event 19", 1, 19, 6, 2},  // only 20 leaves the lines out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PzlRig rig;
        rig.piece->form = c.form;
        rig.piece->pzl_event = c.pzl_event;
        rig.piece->alpha_before = 0.5;
        const std::vector<DrawCall>& calls = rig.draw();
        EXPECT_EQ(of_kind(calls, DrawCall::Kind::line).size(), c.lines);
        EXPECT_EQ(of_kind(calls, DrawCall::Kind::sprite).size(), c.stars);
        EXPECT_EQ(calls.size(), c.lines + c.stars);
        // A call that draws no segment leaves the drawing alpha as it was; one that does sets 1.
        EXPECT_EQ(rig.piece->alpha_after, c.lines ? 1 : 0.5);
    }
}

TEST(PuzzleOutlineDrawing, StarScalesAreNewAtEveryCallWithinTheirRangeTimesTheFactor) {
    struct Case {
        double coef;
        double lo, hi;  // the first star of the hamster's form 0 has the range 0.75 to 1
    };
    for (const Case& c : {Case{1, 0.75, 1}, Case{2, 1.5, 2}, Case{0.5, 0.375, 0.5}}) {
        SCOPED_TRACE(c.coef);
        PzlRig rig({.star_scale_coef = c.coef});
        rig.piece->form = 0;
        rig.piece->calls = 2;  // twice in one frame
        std::vector<double> scales;
        for (int frame = 0; frame < 60; ++frame) {
            const auto stars = of_kind(rig.draw(), DrawCall::Kind::sprite);
            ASSERT_EQ(stars.size(), 10u);
            // The same star drawn twice in one frame, at two sizes.
            EXPECT_NE(stars[0]->xscale, stars[5]->xscale);
            for (const DrawCall* s : {stars[0], stars[5]}) {
                EXPECT_GE(s->xscale, c.lo);
                EXPECT_LT(s->xscale, c.hi);
                scales.push_back(s->xscale);
            }
        }
        // Over a second of frames the sizes spread over the whole range: the twinkling.
        const auto [mn, mx] = std::minmax_element(scales.begin(), scales.end());
        EXPECT_LT(*mn, c.lo + (c.hi - c.lo) * 0.1);
        EXPECT_GT(*mx, c.hi - (c.hi - c.lo) * 0.1);
    }
    PzlRig none({.star_scale_coef = 0});
    none.piece->form = 3;
    for (const DrawCall* s : of_kind(none.draw(), DrawCall::Kind::sprite)) {
        EXPECT_EQ(s->xscale, 0);
        EXPECT_EQ(s->yscale, 0);
    }
}

TEST(PuzzleOutlineDrawing, TheStyleIsReadAtEveryCall) {
    PzlRig rig;
    rig.piece->form = 2;
    rig.draw();
    Table& ev = rig.t.game().glb.GLB_event;
    ev.set(puzzle_style, PuzzleStyleCell::w_line, 7);
    ev.set(puzzle_style, PuzzleStyleCell::col_line, 255);
    ev.set(puzzle_style, PuzzleStyleCell::alfa_line, 0.6);
    ev.set(puzzle_style, PuzzleStyleCell::alfa_star, 0.25);
    const std::vector<DrawCall>& calls = rig.draw();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].x3, 7);
    EXPECT_EQ(calls[0].color, engine::rgb(255, 0, 0));
    EXPECT_DOUBLE_EQ(calls[3].alpha, 0.6);
    EXPECT_DOUBLE_EQ(calls[5].alpha, 0.25);
    // In the train room the row has no star alpha: the stars would draw at alpha 0 there.
    ev.build(event_table_rows());
    ev.set(puzzle_style, PuzzleStyleCell::alfa_star, 1);
    EXPECT_EQ(rig.draw()[5].alpha, 0);
}

TEST(PuzzleOutlineDrawing, ColourNumbersPackRedGreenAndBlue) {
    struct Case {
        double number;
        engine::Color want;
    };
    const Case cases[] = {
        {0, engine::kBlack},
        {255, engine::rgb(255, 0, 0)},
        {65280, engine::rgb(0, 255, 0)},
        {16711680, engine::rgb(0, 0, 255)},
        {0x123456, engine::rgb(0x56, 0x34, 0x12)},
        {5, engine::rgb(5, 0, 0)},                     // the racket game's value in the cell
        {-3, engine::kBlack},                          // held within the colours
        {1e9, engine::kWhite},
    };
    for (const Case& c : cases) EXPECT_EQ(pzl_colour(c.number), c.want) << c.number;
}

TEST(PuzzleOutlineDrawing, EveryEntryHasItsOperationInTableOrder) {
    const char* names[] = {"defolt_forma", "cat", "rabbit", "bear", "elephant", "camel",
                           "zebra", "pig", "hamster", "crocodile", "parrot", "fish", "cow",
                           "owl", "dolphin", "penguin", "turtle", "rhino", "dog", "cock", "lion",
                           "fox", "lamb"};
    for (int i = 0; i <= kPzlAnimals; ++i) {
        const PzlEntry& e = pzl_outline(static_cast<PzlOutline>(i));
        EXPECT_EQ(e.animal, names[i]);
        EXPECT_EQ(e.operation, std::string("02_pzl_") + names[i]);
        EXPECT_EQ(e.at_caller, i == 0);
        if (i > 0) {
            EXPECT_EQ(&e, &pzl_animals()[static_cast<std::size_t>(i - 1)]);
        }
    }
}

}  // namespace
}  // namespace pibbleton

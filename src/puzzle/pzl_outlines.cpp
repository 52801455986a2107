/*
 * Builds the template entry from constant arrays and finds an entry by its enum value, the
 * template here and the animals in their own table.
 */
#include "puzzle/pzl_outlines.hpp"

namespace pibbleton {
namespace {

// The template: each form 14 segments and its stars, every point at the caller's position.
constexpr PzlSegment kNoMove[14] = {};
// All offsets are 0, so a form's stars lie on one another and differ only in their scale ranges.
constexpr PzlStar kTemplateStars0[] = {
    {0, 0, 0.75, 1}, {0, 0, 0.75, 1}, {0, 0, 0.83, 0.95}, {0, 0, 0.76, 0.8}, {0, 0, 0.67, 0.81}};
constexpr PzlStar kTemplateStars1[] = {{0, 0, 0.76, 0.85}, {0, 0, 0.66, 0.72},
                                       {0, 0, 0.89, 0.98}, {0, 0, 0.83, 0.95},
                                       {0, 0, 0.76, 0.8},  {0, 0, 0.67, 0.81}};
constexpr PzlStar kTemplateStars2[] = {{0, 0, 0.62, 0.73}, {0, 0, 0.52, 0.63},
                                       {0, 0, 0.74, 0.93}, {0, 0, 0.83, 0.95},
                                       {0, 0, 0.76, 0.8},  {0, 0, 0.67, 0.81}};
constexpr PzlStar kTemplateStars3[] = {{0, 0, 0.83, 0.95}, {0, 0, 0.82, 0.93},
                                       {0, 0, 0.77, 0.88}, {0, 0, 0.84, 0.97},
                                       {0, 0, 0.77, 0.85}, {0, 0, 0.79, 0.86},
                                       {0, 0, 0.87, 0.97}};

// The forms hold spans, not copies, so the arrays above must live as long as this entry.
const PzlEntry kTemplate{"defolt_forma",
                         "02_pzl_defolt_forma",
                         true,
                         {PzlForm{kNoMove, kTemplateStars0}, PzlForm{kNoMove, kTemplateStars1},
                          PzlForm{kNoMove, kTemplateStars2}, PzlForm{kNoMove, kTemplateStars3}}};

}  // namespace

const PzlEntry& pzl_outline(PzlOutline which) {
    if (which == PzlOutline::defolt_forma) return kTemplate;
    // The template has value 0 but no place among the animals, so cat (1) reads index 0 and lamb
    // (22) index 21.
    return pzl_animals()[static_cast<std::size_t>(which) - 1];
}

}  // namespace pibbleton

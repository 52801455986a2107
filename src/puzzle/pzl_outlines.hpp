#pragma once
// The outline table pzl_outlines: for each of the twenty-two animal puzzles, the outline of the
// animal cut into the four stretches of its four pieces (forms 0 to 3), each a list of straight
// segments and a list of twinkling stars, in absolute room pixels; and the template entry, whose
// every point is the calling instance's own position. Constant data, built once.
#include <array>
#include <span>
#include <string_view>

namespace pibbleton {

struct PzlSegment {
    int x1, y1, x2, y2;
};

// A star's point and the range its scale is drawn from at every drawing.
struct PzlStar {
    int x, y;
    double scale_lo, scale_hi;
};

// One piece's part of the outline; list order is drawing order.
struct PzlForm {
    std::span<const PzlSegment> segments;
    std::span<const PzlStar> stars;
};

inline constexpr int kPzlForms = 4;

struct PzlEntry {
    std::string_view animal;     // "cat"; "defolt_forma" for the template
    std::string_view operation;  // its drawing operation, "02_pzl_cat"
    bool at_caller = false;      // the template: every point lies at the caller's position
    std::array<PzlForm, kPzlForms> forms;
};

// The entries in table order: the template, then the animals as the puzzles number them.
enum class PzlOutline {
    defolt_forma,
    cat,
    rabbit,
    bear,
    elephant,
    camel,
    zebra,
    pig,
    hamster,
    crocodile,
    parrot,
    fish,
    cow,
    owl,
    dolphin,
    penguin,
    turtle,
    rhino,
    dog,
    cock,
    lion,
    fox,
    lamb,
};
inline constexpr int kPzlAnimals = 22;

const PzlEntry& pzl_outline(PzlOutline which);
// The twenty-two animal entries, cat to lamb.
std::span<const PzlEntry> pzl_animals();

}  // namespace pibbleton

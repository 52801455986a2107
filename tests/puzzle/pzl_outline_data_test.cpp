// The outline data of the twenty-two animal puzzles: every entry follows the outline rules
// (and the rules refuse entries that break them), the table as a whole has its stated counts,
// and the hamster and the pig's form 1 are as they were given, point for point.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "pzl_outline_rules.hpp"
#include "puzzle/pzl_outlines.hpp"

namespace pibbleton {
namespace {

// One expected segment, written as in the table: start point, then end point, in whole pixels. The
// direction counts, so a segment given end first does not match.
struct Seg {
    int x1, y1, x2, y2;
};
// One expected star: its point, exact to the pixel, and the low and high end of its scale range.
struct St {
    int x, y;
    double lo, hi;
};

// Compares a form with the expected lists item by item, so the order counts as well as the shape.
// Each size is asserted before its loop, because the loops index the form by the expected list's
// length and a shorter form would be read past its end. A failed assert leaves only this function;
// the caller goes on to its next form.
void expect_form(const PzlForm& f, const std::vector<Seg>& segs, const std::vector<St>& stars) {
    ASSERT_EQ(f.segments.size(), segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const PzlSegment& s = f.segments[i];
        // The four numbers are compared as one vector, so that a failure prints both whole
        // segments and not a lone coordinate.
        EXPECT_EQ((std::vector<int>{s.x1, s.y1, s.x2, s.y2}),
                  (std::vector<int>{segs[i].x1, segs[i].y1, segs[i].x2, segs[i].y2}))
            << "segment " << i + 1;
    }
    ASSERT_EQ(f.stars.size(), stars.size());
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const PzlStar& s = f.stars[i];
        EXPECT_EQ(s.x, stars[i].x) << "star " << i + 1;
        EXPECT_EQ(s.y, stars[i].y) << "star " << i + 1;
        EXPECT_DOUBLE_EQ(s.scale_lo, stars[i].lo) << "star " << i + 1;
        EXPECT_DOUBLE_EQ(s.scale_hi, stars[i].hi) << "star " << i + 1;
    }
}

// A change to the hamster or to the pig's form 1 in the table fails here even if the outline rules
// still hold, so these lists must change with it.
TEST(PuzzleOutlineData, TheHamsterAndThePigsForm1AreAsGiven) {
    const PzlEntry& h = pzl_outline(PzlOutline::hamster);
    {
        SCOPED_TRACE("hamster form 0");
        expect_form(h.forms[0],
                    {{748, 216, 759, 189}, {759, 189, 740, 118}, {740, 118, 711, 137},
                     {711, 137, 665, 48}, {665, 48, 589, 136}, {589, 136, 550, 117},
                     {550, 117, 543, 161}, {543, 161, 534, 187}, {534, 187, 542, 216}},
                    {{748, 216, 0.75, 1}, {740, 118, 0.75, 1}, {665, 48, 0.83, 0.95},
                     {550, 117, 0.76, 0.8}, {542, 216, 0.86, 0.92}});
    }
    {
        SCOPED_TRACE("hamster form 1");
        expect_form(h.forms[1],
                    {{542, 216, 538, 242}, {538, 242, 487, 292}, {487, 292, 477, 340},
                     {748, 216, 750, 242}, {750, 242, 804, 298}, {804, 298, 811, 340}},
                    {{477, 340, 0.76, 0.85}, {811, 340, 0.66, 0.72}});
    }
    {
        SCOPED_TRACE("hamster form 2");
        expect_form(h.forms[2],
                    {{477, 340, 470, 416}, {470, 416, 473, 465}, {811, 340, 813, 409},
                     {813, 409, 808, 465}},
                    {{473, 465, 0.62, 0.73}, {808, 465, 0.52, 0.63}});
    }
    {
        SCOPED_TRACE("hamster form 3");
        expect_form(h.forms[3],
                    {{473, 465, 504, 531}, {504, 531, 564, 565}, {564, 565, 582, 599},
                     {582, 599, 646, 584}, {646, 584, 710, 598}, {710, 598, 786, 521},
                     {786, 521, 808, 465}},
                    {{582, 599, 0.83, 0.95}, {646, 584, 0.82, 0.93}, {710, 598, 0.77, 0.88}});
    }
    {
        // This form has a branch: (857, 319) ends one segment and starts two, toward (891, 278)
        // and toward (916, 324). The first arm stops at (884, 224), a free end, which therefore
        // carries the last star.
        SCOPED_TRACE("pig form 1");
        expect_form(pzl_outline(PzlOutline::pig).forms[1],
                    {{650, 151, 746, 111}, {746, 111, 757, 200}, {757, 200, 718, 253},
                     {718, 253, 794, 258}, {794, 258, 857, 319}, {857, 319, 891, 278},
                     {891, 278, 884, 224}, {857, 319, 916, 324}, {916, 324, 940, 343}},
                    {{757, 200, 0.76, 0.85}, {794, 258, 0.66, 0.72}, {884, 224, 0.96, 0.99}});
    }
}

using testing::pzl_entry_faults;
using testing::PzlRules;

// Segments and stars per form, in table order, and what each animal has besides its outline.
PzlRules rules_of(PzlOutline which) {
    // One animal's expected counts. Index f of both arrays stands for form f, so the hamster's {9,
    // 6, 4, 7} asks for nine segments in form 0 and seven in form 3.
    struct Row {
        PzlOutline animal;
        std::array<int, 4> segments, stars;
    };
    // The rows add up to the 878 segments and 371 stars that the table test expects, so a form
    // that gains or loses a piece needs its row and those totals changed together.
    static const Row rows[] = {
        {PzlOutline::cat, {10, 5, 15, 8}, {6, 3, 3, 3}},
        {PzlOutline::rabbit, {13, 11, 4, 7}, {7, 4, 1, 4}},
        {PzlOutline::bear, {12, 3, 10, 4}, {5, 2, 5, 3}},
        {PzlOutline::elephant, {12, 13, 10, 10}, {6, 5, 5, 4}},
        {PzlOutline::camel, {15, 18, 17, 13}, {7, 4, 6, 4}},
        {PzlOutline::zebra, {11, 4, 10, 16}, {5, 1, 4, 6}},
        {PzlOutline::pig, {9, 9, 5, 7}, {4, 3, 2, 4}},
        {PzlOutline::hamster, {9, 6, 4, 7}, {5, 2, 2, 3}},
        {PzlOutline::crocodile, {8, 9, 9, 6}, {4, 4, 3, 4}},
        {PzlOutline::parrot, {14, 9, 8, 11}, {6, 4, 3, 4}},
        {PzlOutline::fish, {10, 7, 7, 4}, {5, 3, 3, 3}},
        {PzlOutline::cow, {20, 14, 7, 10}, {10, 3, 3, 4}},
        {PzlOutline::owl, {8, 7, 8, 7}, {5, 5, 3, 2}},
        {PzlOutline::dolphin, {10, 7, 9, 14}, {4, 4, 4, 7}},
        {PzlOutline::penguin, {15, 9, 9, 9}, {5, 4, 4, 3}},
        {PzlOutline::turtle, {6, 15, 13, 10}, {2, 5, 4, 3}},
        {PzlOutline::rhino, {23, 7, 7, 8}, {7, 3, 3, 3}},
        {PzlOutline::dog, {14, 11, 8, 10}, {6, 4, 2, 6}},
        {PzlOutline::cock, {7, 13, 7, 16}, {4, 5, 4, 5}},
        {PzlOutline::lion, {14, 6, 10, 10}, {6, 3, 4, 6}},
        {PzlOutline::fox, {12, 9, 7, 13}, {9, 4, 4, 5}},
        {PzlOutline::lamb, {11, 7, 15, 17}, {6, 4, 5, 5}},
    };
    PzlRules r;
    for (const Row& row : rows)
        if (row.animal == which) {
            r.segments = row.segments;
            r.stars = row.stars;
        }
    // The pig's, the cow's and the rhino's branches end free; the zebra's tail closes a loop.
    if (which == PzlOutline::pig || which == PzlOutline::cow || which == PzlOutline::rhino)
        r.branch_points = r.free_ends = 1;
    // Three segments meet where the tail leaves the outline and again where it closes, which makes
    // two such points and leaves no free end.
    if (which == PzlOutline::zebra) r.branch_points = 2;
    // The cat's form 0 must run as two chains from one point; the rules refuse that in every other
    // form.
    r.shared_start = which == PzlOutline::cat;
    // The rhino must have exactly one star away from its form's corners, near the middle of a
    // segment. The other animals may have none.
    r.mid_star = which == PzlOutline::rhino;
    return r;
}

// Puts each fault on its own line. No faults give an empty text, so one comparison both tests the
// entry and prints the whole list when it fails.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(PuzzleOutlineData, EveryAnimalFollowsTheOutlineRules) {
    for (int i = 1; i <= kPzlAnimals; ++i) {
        const auto which = static_cast<PzlOutline>(i);
        const PzlEntry& e = pzl_outline(which);
        SCOPED_TRACE(e.animal);
        EXPECT_EQ(joined(pzl_entry_faults(e, rules_of(which))), "");
    }
}

TEST(PuzzleOutlineData, TheTableHasItsCountsSeamsAndRanges) {
    testing::PzlTableFacts t = testing::pzl_table_facts(pzl_animals());
    EXPECT_EQ(t.segments, 878);
    EXPECT_EQ(t.stars, 371);
    EXPECT_EQ(t.two_chain_forms, 20);
    EXPECT_EQ(t.seams, 103);
    EXPECT_EQ(t.starred_seams, 37);
    EXPECT_EQ(t.starred_lower, 30);
    // Stars exactly on a corner. The other 371 - 356 = 15 stand a few pixels off one or, for the
    // rhino's, on the middle of a segment.
    EXPECT_EQ(t.stars_on_corners, 356);
    // A star counts as template_ranges, as past_template or as neither, so 289 and 21 leave 371 -
    // 310 = 61 stars whose range differs from that of the template star in the same place.
    EXPECT_EQ(t.template_ranges, 289);
    EXPECT_EQ(t.past_template, 21);
    // 57 ranges; the four commonest, and every other range rarer than the fourth.
    EXPECT_EQ(t.ranges.size(), 57u);
    std::vector<int> uses;
    for (const auto& [range, n] : t.ranges) uses.push_back(n);
    // Sorting through reverse iterators puts the largest count first. The check for five entries
    // must stand before the first four are copied and uses[4] is read, which could otherwise run
    // past the end.
    std::sort(uses.rbegin(), uses.rend());
    ASSERT_GE(uses.size(), 5u);
    EXPECT_EQ(std::vector<int>(uses.begin(), uses.begin() + 4), (std::vector<int>{55, 44, 26, 25}));
    // The fifth count must lie strictly below the fourth, so the four commonest ranges are settled
    // without a tie.
    EXPECT_LT(uses[4], 25);
    // The keys are matched as exact doubles. A range that is absent would be added with a count of
    // 0 and fail the comparison; it would also enlarge the map, so these lookups come after the
    // size check.
    EXPECT_EQ(t.ranges[std::pair(0.83, 0.95)], 55);
    EXPECT_EQ(t.ranges[std::pair(0.75, 1)], 44);
    EXPECT_EQ(t.ranges[std::pair(0.82, 0.93)], 26);
    EXPECT_EQ(t.ranges[std::pair(0.76, 0.8)], 25);
}

// A copy of an entry that a case may break.
struct Copy {
    std::array<std::vector<PzlSegment>, 4> segments;
    std::array<std::vector<PzlStar>, 4> stars;
    explicit Copy(const PzlEntry& e) {
        for (std::size_t f = 0; f < 4; ++f) {
            segments[f].assign(e.forms[f].segments.begin(), e.forms[f].segments.end());
            stars[f].assign(e.forms[f].stars.begin(), e.forms[f].stars.end());
        }
    }
    // Builds an entry from the vectors as they are now, so it has to be called after the case has
    // made its change. The names and the flag are fillers: pzl_entry_faults reads only the forms.
    PzlEntry entry() const {
        PzlEntry e{"copy", "copy", false, {}};
        for (std::size_t f = 0; f < 4; ++f) e.forms[f] = PzlForm{segments[f], stars[f]};
        return e;
    }
};

// Each case changes a copy and names a message that must come out. One change may bring on further
// faults, as a dropped segment alters both a count and the free ends, so a case looks for its text
// within the whole list.
TEST(PuzzleOutlineData, TheRulesRefuseBrokenEntries) {
    struct Case {
        const char* name;
        PzlOutline animal;
        std::function<void(Copy&)> breaks;
        const char* fault;  // a part of the fault the rules must name
    };
    // Several cases step just past a limit: a star at x 980 where 979 is the last allowed, a star
    // 4 pixels off its corner where 3 pass, a range of 0.72 to 1, 0.28 wide, where 0.27 passes.
    // Moving a limit in the rules means moving these too.
    const Case cases[] = {
        {"as it stands", PzlOutline::hamster, [](Copy&) {}, ""},
        {"a segment fewer", PzlOutline::hamster, [](Copy& c) { c.segments[3].pop_back(); },
         "count: form 3 has 6 segments"},
        {"a star more", PzlOutline::fish, [](Copy& c) { c.stars[1].push_back(c.stars[1][0]); },
         "count: form 1 has 4 stars"},
        {"a corner out of the area", PzlOutline::hamster,
         [](Copy& c) {
             // The corner (665, 48) is the end of one segment, the start of the next and the place
             // of a star. All three move to y 20 together, so the line stays joined and starred
             // and the top limit of 25 is what breaks.
             c.segments[0][3].y2 = c.segments[0][4].y1 = c.stars[0][2].y = 20;
         },
         "bounds: form 0 has a segment end at (665, 20)"},
        {"a star past the stars' right edge", PzlOutline::pig,
         [](Copy& c) { c.stars[2][0].x = 980; }, "bounds: form 2 has a star at (980"},
        {"a segment end a pixel off", PzlOutline::hamster, [](Copy& c) { c.segments[3][3].x1 += 1; },
         "ends: 2 free ends, not 0"},
        {"the zebra's tail cut from its loop", PzlOutline::zebra,
         [](Copy& c) { c.segments[3].pop_back(); c.stars[3].pop_back(); c.stars[3].push_back(c.stars[3][0]); },
         "ends: 1 points with three segments, not 2"},
        {"the outline closed twice", PzlOutline::hamster,
         [](Copy& c) {
             // Form 2's two sides become two bars, one closing the upper part of the outline and
             // one the lower. There are still four segments and two at every point, so the counts
             // and the ends pass and the check for one connected figure has to find it.
             c.segments[2] = {{477, 340, 644, 330}, {644, 330, 811, 340}, {473, 465, 640, 455},
                              {640, 455, 808, 465}};
         },
         "connected: the figure falls into 2 pieces"},
        {"a corner pulled across the line", PzlOutline::hamster,
         [](Copy& c) { c.segments[3][1].x2 = c.segments[3][2].x1 = 600; c.segments[3][1].y2 = c.segments[3][2].y1 = 610; },
         "crossing: (504, 531)-(600, 610) meets (582, 599)-(646, 584)"},
        {"a form in three chains", PzlOutline::hamster,
         [](Copy& c) { c.segments[3][3] = {646, 584, 582, 599}; }, "chains: form 3 runs as 3 chains"},
        {"a chain that ends inside its form", PzlOutline::hamster,
         [](Copy& c) { std::rotate(c.segments[3].begin(), c.segments[3].begin() + 1, c.segments[3].end()); },
         "chains: form 3 chain 1 starts at (504, 531), no seam"},
        {"the cat's head as one chain", PzlOutline::cat,
         [](Copy& c) {
             std::vector<PzlSegment> one;
             // Walks the first five segments backwards and swaps the ends of each, so they lead
             // into the other five as one chain with the count of ten unchanged. The loop stops
             // from inside, after the first segment is taken, because an iterator must not step
             // before begin().
             for (auto it = c.segments[0].begin() + 4; ; --it) {
                 one.push_back({it->x2, it->y2, it->x1, it->y1});
                 if (it == c.segments[0].begin()) break;
             }
             one.insert(one.end(), c.segments[0].begin() + 5, c.segments[0].end());
             c.segments[0] = one;
         },
         "chains: form 0's chains do not start from one point"},
        {"a star 4 pixels off its corner", PzlOutline::hamster, [](Copy& c) { c.stars[3][1].y += 4; },
         "stars: form 3's star at (646, 588) is off its form's corners"},
        {"a star on another form's corner", PzlOutline::hamster,
         [](Copy& c) { c.stars[2][0].x = 665; c.stars[2][0].y = 48; },
         "stars: form 2's star at (665, 48) is off its form's corners"},
        {"a second star on a seam", PzlOutline::hamster,
         [](Copy& c) { c.stars[2][0].x = 477; c.stars[2][0].y = 340; },
         "stars: the seam (477, 340) carries 2 stars"},
        {"the pig's free end without its star", PzlOutline::pig,
         [](Copy& c) { c.stars[1][2].x = 891; c.stars[1][2].y = 278; }, "stars: the free end (884, 224) has no star"},
        {"the rhino's middle star on a corner", PzlOutline::rhino,
         [](Copy& c) {
             // Every star of the form goes to the start of its second segment, so the one in the
             // middle moves whatever its place in the list, and no star is left off the corners.
             for (PzlStar& s : c.stars[2]) {
                 s.x = c.segments[2][1].x1;
                 s.y = c.segments[2][1].y1;
             }
         },
         "stars: 0 stars off their corners, not the one"},
        {"a range too wide", PzlOutline::hamster, [](Copy& c) { c.stars[0][0].scale_lo = 0.72; },
         "ranges: form 0's star at (748, 216) has the range 0.72 to 1"},
        {"a range upside down", PzlOutline::hamster,
         [](Copy& c) { c.stars[1][0].scale_lo = 0.9; c.stars[1][0].scale_hi = 0.8; }, "ranges: form 1"},
        {"a range of three decimals", PzlOutline::hamster, [](Copy& c) { c.stars[3][2].scale_hi = 0.885; },
         "ranges: form 3"},
        {"a range past 1", PzlOutline::hamster,
         [](Copy& c) { c.stars[3][0].scale_lo = 0.9; c.stars[3][0].scale_hi = 1.05; }, "ranges: form 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one case's change from reaching the next.
        Copy copy(pzl_outline(c.animal));
        c.breaks(copy);
        // The rules stay those of the unchanged animal, so a case is measured against what the
        // animal should have.
        const std::string faults = joined(pzl_entry_faults(copy.entry(), rules_of(c.animal)));
        // A case that names no fault is compared whole, since a search for an empty text would
        // succeed in any string.
        if (*c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
        else
            EXPECT_EQ(faults, "");
    }
}

}  // namespace
}  // namespace pibbleton

// The outline data of the twenty-two animal puzzles: the hamster and the pig's form 1 as they
// were given, point for point.
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/pzl_outlines.hpp"

namespace pibbleton {
namespace {

struct Seg {
    int x1, y1, x2, y2;
};
struct St {
    int x, y;
    double lo, hi;
};

void expect_form(const PzlForm& f, const std::vector<Seg>& segs, const std::vector<St>& stars) {
    ASSERT_EQ(f.segments.size(), segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const PzlSegment& s = f.segments[i];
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
        SCOPED_TRACE("pig form 1");
        expect_form(pzl_outline(PzlOutline::pig).forms[1],
                    {{650, 151, 746, 111}, {746, 111, 757, 200}, {757, 200, 718, 253},
                     {718, 253, 794, 258}, {794, 258, 857, 319}, {857, 319, 891, 278},
                     {891, 278, 884, 224}, {857, 319, 916, 324}, {916, 324, 940, 343}},
                    {{757, 200, 0.76, 0.85}, {794, 258, 0.66, 0.72}, {884, 224, 0.96, 0.99}});
    }
}

}  // namespace
}  // namespace pibbleton

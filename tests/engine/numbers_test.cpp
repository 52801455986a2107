/*
 * Checks tolerant comparisons, rounding with halves to even, tolerant whole and fractional parts,
 * and a seeded random generator. The number tests run tables of inputs and expected answers, so a
 * new edge case is mostly a new row. The random test draws from two generators in step, since both
 * must make the same calls in the same order for their values to agree.
 */
#include <gtest/gtest.h>

#include <iomanip>

#include "engine/numbers.hpp"
#include "engine/random.hpp"

namespace engine {

TEST(Numbers, TolerantComparisons) {
    struct Case { double a, b; bool eq, lt, le, gt, ge; };
    // The rows bracket the tolerance: a gap of 0.0005 counts as equal, one of 0.0011 does not.
    // Equal values must fail flt and fgt and pass fle and fge.
    const Case cases[] = {
        {400, 399.9995, true, false, true, false, true},
        {400, 399.998, false, false, false, true, true},
        {6.25, 6.2504, true, false, true, false, true},
        {1, 1.0011, false, true, true, false, false},
        {0.1 + 0.2, 0.3, true, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(feq(c.a, c.b), c.eq);
        EXPECT_EQ(flt(c.a, c.b), c.lt);
        EXPECT_EQ(fle(c.a, c.b), c.le);
        EXPECT_EQ(fgt(c.a, c.b), c.gt);
        EXPECT_EQ(fge(c.a, c.b), c.ge);
    }
}

TEST(Numbers, RoundingTakesHalvesToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0},
                                               {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (auto [in, want] : cases) EXPECT_EQ(round_even(in), want) << in;
    // 0.125 becomes 12.5 hundredths and goes to the even 12, while 0.135 becomes about 13.5 and
    // goes to 14.
    EXPECT_DOUBLE_EQ(round_to(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(round_to(0.135, 2), 0.14);
}

TEST(Numbers, TolerantWholePartAndWholeTest) {
    // A counter summed from ten steps of 0.1 holds 0.9999999999999999 where 1 is meant.
    double ten_tenths = 0;
    for (int i = 0; i < 10; ++i) ten_tenths += 0.1;
    ASSERT_LT(ten_tenths, 1.0);
    struct Case { double v, whole, frac; bool is_whole; };
    const Case cases[] = {
        {ten_tenths, 1, 0, true},  {1, 1, 0, true},          {1.0004, 1, 0.0004, true},
        {0.9995, 1, 0, true},      {0.998, 0, 0.998, false}, {2.5, 2, 0.5, false},
        {3.9999, 4, 0, true},      {-0.0004, 0, 0, true},    {-0.5, -1, 0.5, false},
        {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.v);
        EXPECT_EQ(ffloor(c.v), c.whole);
        EXPECT_NEAR(ffrac(c.v), c.frac, 1e-9);
        EXPECT_EQ(is_whole(c.v), c.is_whole);
    }
}

TEST(Random, SameSeedSameStreamAndRangesHold) {
    Random a(42), b(42);
    int seen[7] = {};
    for (int i = 0; i < 5000; ++i) {
        const int va = a.irandom_range(-3, 3);
        ASSERT_EQ(va, b.irandom_range(-3, 3));
        ASSERT_GE(va, -3);
        ASSERT_LE(va, 3);
        ++seen[va + 3];
        const double r = a.random_range(0.5, 1.75);
        ASSERT_EQ(r, b.random_range(0.5, 1.75));
        ASSERT_GE(r, 0.5);
        ASSERT_LT(r, 1.75);
    }
    for (int n : seen) EXPECT_GT(n, 500);  // both ends are reached, roughly evenly
    a.set_fixed(true);
    // The copy holds the stream's place at this point, so it shows what a would have given had
    // randomize not been called.
    Random c = a;
    a.randomize();  // a fixed stream goes on unchanged
    EXPECT_EQ(a.next(), c.next());
}

}  // namespace engine

// The piece slot dealer, dealing to a piece of a running game: the slots in the order of its
// list, round again from the start, and what a value that is no slot leaves.
#include <gtest/gtest.h>

#include <vector>

#include "pzl_caller.hpp"

namespace pibbleton {
namespace {

struct Deal {
    double pos_after, val, x, y;
    friend bool operator==(const Deal&, const Deal&) = default;
};
std::ostream& operator<<(std::ostream& os, const Deal& d) {
    return os << "pos " << d.pos_after << " val " << d.val << " at (" << d.x << ", " << d.y << ")";
}

TEST(PuzzleSlotDealer, DealsTheSlotsInListOrderAndRoundAgain) {
    struct Case {
        const char* name;
        std::vector<double> list;
        double pos;
        std::vector<Deal> deals;  // after each call, from the piece standing at (-1, -1)
    };
    const Case cases[] = {
        {"3 1 4 2 from 0",
         {3, 1, 4, 2},
         0,
         {{1, 3, 1080, 150},
          {2, 1, 200, 150},
          {3, 4, 1080, 450},
          {0, 2, 200, 450},
          {1, 3, 1080, 150}}},
        // 0 and 5 are no slots: the place stays, the position goes on all the same.
        {"0 and 5 from 0",
         {0, 1, 5, 2},
         0,
         {{1, 0, -1, -1}, {2, 1, 200, 150}, {3, 5, 200, 150}, {0, 2, 200, 450}}},
        {"position 3 reads entry 3 and becomes 0", {1, 2, 3, 4}, 3, {{0, 4, 1080, 450}}},
        // Slot numbers within the tolerance count.
        {"2.0004 and 2.9996", {2.0004, 2.9996, 1, 1}, 0, {{1, 2.0004, 200, 450}, {2, 2.9996, 1080, 150}}},
        // A list shorter than four: the missing entries deal nothing.
        {"a list of two", {4, 1}, 1, {{2, 1, 200, 150}, {3, 0, 200, 150}, {0, 0, 200, 150}, {1, 4, 1080, 450}}},
        {"an empty list", {}, 0, {{1, 0, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PzlRig rig;
        testing::obj_test_pzl_piece& p = *rig.piece;
        p.puzzle_list = c.list;
        p.pzl_list_pos = c.pos;
        p.pzl_x = p.pzl_y = -1;
        for (std::size_t i = 0; i < c.deals.size(); ++i) {
            pzl_stack_change(p);
            EXPECT_EQ((Deal{p.pzl_list_pos, p.pzl_list_val, p.pzl_x, p.pzl_y}), c.deals[i]) << "deal " << i;
        }
    }
}

}  // namespace
}  // namespace pibbleton

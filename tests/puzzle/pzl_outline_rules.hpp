#pragma once
// The rules every animal entry of the outline table follows, as a check that names each fault:
// its counts, the outline area, one closed line over the four forms with its seams, branches
// and free ends, chains that begin and end where they may, stars on their own form's corners,
// and scale ranges within their limits. Also the facts that hold over the whole table.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/pzl_outlines.hpp"

namespace pibbleton::testing {

// What one animal entry must have.
struct PzlRules {
    std::array<int, kPzlForms> segments{};
    std::array<int, kPzlForms> stars{};
    int branch_points = 0;     // points where three segments meet (a branch, a loop closing)
    int free_ends = 0;         // points with one segment
    bool shared_start = false; // form 0's two chains start from one point
    bool mid_star = false;     // one star lies on the middle of a segment, off every corner
};

// The faults of one entry, each a line naming the rule it breaks; empty when it follows them.
std::vector<std::string> pzl_entry_faults(const PzlEntry& entry, const PzlRules& rules);

// What holds over a set of entries taken together.
struct PzlTableFacts {
    int segments = 0, stars = 0;
    int two_chain_forms = 0;
    int seams = 0;               // points shared by two forms
    int starred_seams = 0;       // seams with a star ...
    int starred_lower = 0;       // ... in the lower-numbered of their forms
    int stars_on_corners = 0;    // exactly on a segment end of their own form
    int template_ranges = 0;     // the n-th star of a form with the template's n-th range
    int past_template = 0;       // stars past the template's count for their form
    std::map<std::pair<double, double>, int> ranges;  // how many stars have each range
};
PzlTableFacts pzl_table_facts(std::span<const PzlEntry> entries);

}  // namespace pibbleton::testing

/*
 * Checks puzzle outlines against drawing rules and gathers totals over a table of them. Both jobs
 * treat a form's segments as a graph: ends with equal whole coordinates are one point, and a point
 * used by two or more forms is a seam. pzl_entry_faults first counts how many segments end at each
 * point, then uses those free ends and branch points to judge the chains and the stars. It reports
 * each breach as text and carries on, so one call lists them all. pzl_table_facts judges nothing;
 * it only counts, with the same point map and chain splitting.
 */
#include "pzl_outline_rules.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/numbers.hpp"

namespace pibbleton::testing {
namespace {

using engine::feq;
using engine::fge;
using engine::fle;

// A point that serves as a map and set key. The defaulted comparison orders by x, then y, and two
// ends are the same point only if both coordinates are equal, so a one-pixel slip makes two
// points.
struct Pt {
    int x, y;
    friend auto operator<=>(const Pt&, const Pt&) = default;
};
std::ostream& operator<<(std::ostream& os, Pt p) { return os << "(" << p.x << ", " << p.y << ")"; }

Pt start(const PzlSegment& s) { return {s.x1, s.y1}; }
Pt end(const PzlSegment& s) { return {s.x2, s.y2}; }

// The outline area: segment ends, and stars a little further in.
constexpr int kLeft = 267, kTop = 25, kRight = 985, kBottom = 616;
// The limits are inclusive: a star at x 979 passes and one at 980 is refused. Left and top are the
// same for stars and segment ends.
constexpr int kStarRight = 979, kStarBottom = 614;
// In pixels, and inclusive: a star exactly 3 away from a corner still belongs to it.
constexpr double kNearCorner = 3;

// A form's segments cut where one segment does not begin where the one before it ended.
std::vector<std::vector<PzlSegment>> chains(const PzlForm& f) {
    std::vector<std::vector<PzlSegment>> out;
    for (const PzlSegment& s : f.segments) {
        // The test for an empty list comes first because back() needs an element. The hamster's
        // form 1 gives two chains: its third segment ends at (477, 340) and its fourth starts at
        // (748, 216). A form without segments gives none.
        if (out.empty() || end(out.back().back()) != start(s)) out.emplace_back();
        out.back().push_back(s);
    }
    return out;
}

double distance(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

// Distance from (px, py) to the segment, and where along it the nearest point lies (0 to 1).
std::pair<double, double> to_segment(double px, double py, const PzlSegment& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    // Projects the point onto the segment's line; a segment without length takes t as 0 and so
    // measures to its start. For (4, 1) and the segment (0, 0)-(10, 0), t is 40 / 100 = 0.4 and
    // the distance is 1.
    double t = len2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return {distance(px, py, s.x1 + t * dx, s.y1 + t * dy), t};
}

// The side of the line a-b on which c lies: 1, -1, or 0 when the three are in line. For (0, 0),
// (10, 0) and (0, 5) the product is 10 * 5 - 0 = 50, which gives 1.
long orient(Pt a, Pt b, Pt c) {
    const long v = long(b.x - a.x) * (c.y - a.y) - long(b.y - a.y) * (c.x - a.x);
    return (v > 0) - (v < 0);
}
bool within(Pt a, Pt b, Pt p) {  // p on the line through a, b: is it between them?
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}
// Whether two segments meet anywhere but at an end they share.
bool touch(const PzlSegment& s, const PzlSegment& t) {
    const Pt a = start(s), b = end(s), c = start(t), d = end(t);
    const bool shares = a == c || a == d || b == c || b == d;
    const long o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (shares) {
        // Sharing an end, they may only meet again by running along each other.
        if (o1 != 0 || o2 != 0) return false;
        // From the shared end, the segments overlap if one's far end lies on the other. With (0,
        // 0) shared, far ends (10, 0) and (4, 0) overlap, while (10, 0) and (-4, 0) only run
        // straight on.
        const Pt shared = (a == c || a == d) ? a : b;
        const Pt s_other = shared == a ? b : a, t_other = shared == c ? d : c;
        return (s_other != t_other) && (within(shared, s_other, t_other) || within(shared, t_other, s_other));
    }
    // Each segment has its ends on different sides of the other's line, so they cross.
    if (o1 != o2 && o3 != o4) return true;
    // What remains is an end lying on the other segment, or two segments in one line that overlap.
    // A zero only says the point is on the endless line, so within() must confirm that it is
    // between the ends.
    return (o1 == 0 && within(a, b, c)) || (o2 == 0 && within(a, b, d)) ||
           (o3 == 0 && within(c, d, a)) || (o4 == 0 && within(c, d, b));
}

bool two_decimals(double v) { return engine::is_whole(v * 100); }

// Every point where a segment of the entry ends, with the forms whose segments end there.
std::map<Pt, std::set<int>> forms_at(const PzlEntry& e) {
    // The inner set holds form numbers, not segments, so two segments of one form count once. In
    // the hamster (748, 216) maps to {0, 1}, a seam, and (759, 189) to {0}. The set is sorted,
    // which makes its first element the lowest form.
    std::map<Pt, std::set<int>> at;
    for (int f = 0; f < kPzlForms; ++f)
        for (const PzlSegment& s : e.forms[static_cast<std::size_t>(f)].segments) {
            at[start(s)].insert(f);
            at[end(s)].insert(f);
        }
    return at;
}

bool is_corner(const PzlForm& f, Pt p) {
    for (const PzlSegment& s : f.segments)
        if (start(s) == p || end(s) == p) return true;
    return false;
}

double nearest_corner(const PzlForm& f, double x, double y) {
    // A form without segments keeps this large start value, so its stars count as far from any
    // corner.
    double best = 1e9;
    for (const PzlSegment& s : f.segments)
        best = std::min({best, distance(x, y, s.x1, s.y1), distance(x, y, s.x2, s.y2)});
    return best;
}

}  // namespace

// Returns an empty list when the entry keeps the rules. The faults stand in the order of the
// checks below, and a single error may appear under several of them.
std::vector<std::string> pzl_entry_faults(const PzlEntry& e, const PzlRules& rules) {
    std::vector<std::string> faults;
    // Joins its parts into one message through a stream, so a point prints as "(665, 20)". The
    // tests search for parts of these texts, so changing the wording means changing the cases as
    // well.
    auto fault = [&](auto&&... parts) {
        std::ostringstream os;
        (os << ... << parts);
        faults.push_back(os.str());
    };

    // Counts, form by form.
    for (int f = 0; f < kPzlForms; ++f) {
        const PzlForm& form = e.forms[static_cast<std::size_t>(f)];
        if (int(form.segments.size()) != rules.segments[static_cast<std::size_t>(f)])
            fault("count: form ", f, " has ", form.segments.size(), " segments, not ",
                  rules.segments[static_cast<std::size_t>(f)]);
        if (int(form.stars.size()) != rules.stars[static_cast<std::size_t>(f)])
            fault("count: form ", f, " has ", form.stars.size(), " stars, not ",
                  rules.stars[static_cast<std::size_t>(f)]);
    }

    // The outline area, and no segment without length.
    std::vector<PzlSegment> all;
    for (int f = 0; f < kPzlForms; ++f)
        for (const PzlSegment& s : e.forms[static_cast<std::size_t>(f)].segments) {
            all.push_back(s);
            for (Pt p : {start(s), end(s)})
                if (p.x < kLeft || p.x > kRight || p.y < kTop || p.y > kBottom)
                    fault("bounds: form ", f, " has a segment end at ", p);
            if (start(s) == end(s)) fault("bounds: form ", f, " has a segment of no length at ", start(s));
        }
    for (int f = 0; f < kPzlForms; ++f)
        for (const PzlStar& s : e.forms[static_cast<std::size_t>(f)].stars)
            if (s.x < kLeft || s.x > kStarRight || s.y < kTop || s.y > kStarBottom)
                fault("bounds: form ", f, " has a star at ", Pt{s.x, s.y});

    // Shared ends: two segments at every point, three where a branch leaves or a loop closes,
    // one at a free end.
    std::map<Pt, int> degree;
    // Counts over all forms together, because a seam has one segment from each side and would look
    // like a free end within a single form.
    for (const PzlSegment& s : all) {
        ++degree[start(s)];
        ++degree[end(s)];
    }
    int threes = 0, ones = 0;
    std::set<Pt> free_ends, branch_points;
    for (const auto& [p, d] : degree) {
        if (d == 3) {
            ++threes;
            branch_points.insert(p);
        } else if (d == 1) {
            ++ones;
            free_ends.insert(p);
        } else if (d != 2) {
            fault("ends: ", d, " segments end at ", p);
        }
    }
    if (threes != rules.branch_points) fault("ends: ", threes, " points with three segments, not ", rules.branch_points);
    if (ones != rules.free_ends) fault("ends: ", ones, " free ends, not ", rules.free_ends);

    // One connected figure.
    std::map<Pt, Pt> parent;
    // Follows parents up to the point that is its own parent, shortening the path on the way. It
    // needs every point entered beforehand, since parent[] would create a missing one as (0, 0).
    auto root = [&](Pt p) {
        while (parent[p] != p) p = parent[p] = parent[parent[p]];
        return p;
    };
    for (const auto& [p, d] : degree) parent[p] = p;
    // Joins the groups of the two ends. After all segments, points with the same root can be
    // reached from each other, so one root means one figure.
    for (const PzlSegment& s : all) parent[root(start(s))] = root(end(s));
    std::set<Pt> roots;
    for (const auto& [p, d] : degree) roots.insert(root(p));
    if (roots.size() != 1) fault("connected: the figure falls into ", roots.size(), " pieces");

    // One line that never meets itself but at its corners.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (touch(all[i], all[j]))
                fault("crossing: ", start(all[i]), "-", end(all[i]), " meets ", start(all[j]), "-", end(all[j]));

    // Chains: one or two a form, each beginning and ending at a seam, but for the starts shared
    // by two chains, the second chain of a branch, and where a branch ends or closes its loop.
    const std::map<Pt, std::set<int>> at = forms_at(e);
    auto seam = [&](Pt p) {
        const auto it = at.find(p);
        return it != at.end() && it->second.size() >= 2;
    };
    for (int f = 0; f < kPzlForms; ++f) {
        const auto cs = chains(e.forms[static_cast<std::size_t>(f)]);
        if (cs.size() > 2) fault("chains: form ", f, " runs as ", cs.size(), " chains");
        // The size is tested first, as cs[1] exists only when there are two chains.
        const bool shared = cs.size() == 2 && start(cs[0].front()) == start(cs[1].front());
        if (shared && !(rules.shared_start && f == 0))
            fault("chains: form ", f, "'s chains start from one point");
        if (rules.shared_start && f == 0 && !shared) fault("chains: form 0's chains do not start from one point");
        for (std::size_t c = 0; c < cs.size(); ++c) {
            const Pt from = start(cs[c].front()), to = end(cs[c].back());
            // The branch exception covers the second chain alone: the pig's form 1 starts its
            // second chain at (857, 319), where its first passes through.
            if (!seam(from) && !shared && !(c == 1 && branch_points.count(from)))
                fault("chains: form ", f, " chain ", c + 1, " starts at ", from, ", no seam");
            if (!seam(to) && !free_ends.count(to) && !branch_points.count(to))
                fault("chains: form ", f, " chain ", c + 1, " ends at ", to, ", no seam");
        }
    }

    // Stars: within 3 pixels of a corner of their own form (the one on the middle of a segment
    // aside), at most one on a seam, one on every free end.
    int off = 0;
    for (int f = 0; f < kPzlForms; ++f) {
        const PzlForm& form = e.forms[static_cast<std::size_t>(f)];
        for (const PzlStar& s : form.stars) {
            if (fle(nearest_corner(form, s.x, s.y), kNearCorner)) continue;
            ++off;
            bool on_middle = false;
            for (const PzlSegment& seg : form.segments) {
                // The middle means within a pixel of the segment and between 0.4 and 0.6 of its
                // length.
                const auto [d, t] = to_segment(s.x, s.y, seg);
                if (fle(d, 1) && t > 0.4 && t < 0.6) on_middle = true;
            }
            if (!(rules.mid_star && on_middle))
                fault("stars: form ", f, "'s star at ", Pt{s.x, s.y}, " is off its form's corners");
        }
    }
    if (rules.mid_star && off != 1) fault("stars: ", off, " stars off their corners, not the one");
    for (const auto& [p, forms] : at) {
        if (forms.size() < 2) continue;
        // Stars of all forms are counted, since the forms that meet at a seam could each put one
        // there.
        int n = 0;
        for (int f = 0; f < kPzlForms; ++f)
            for (const PzlStar& s : e.forms[static_cast<std::size_t>(f)].stars) n += Pt{s.x, s.y} == p;
        if (n > 1) fault("stars: the seam ", p, " carries ", n, " stars");
    }
    for (Pt p : free_ends) {
        // A free end has a single segment, so exactly one form is listed for it. The star must be
        // exactly on the point; the allowance of 3 pixels does not apply.
        const int f = *at.at(p).begin();
        bool starred = false;
        for (const PzlStar& s : e.forms[static_cast<std::size_t>(f)].stars) starred |= Pt{s.x, s.y} == p;
        if (!starred) fault("stars: the free end ", p, " has no star");
    }

    // Scale ranges.
    for (int f = 0; f < kPzlForms; ++f)
        for (const PzlStar& s : e.forms[static_cast<std::size_t>(f)].stars) {
            // A negative width, as 0.8 - 0.9 gives, fails the lower limit of 0.01, so a reversed
            // range needs no test of its own.
            const double w = s.scale_hi - s.scale_lo;
            if (!fge(s.scale_lo, 0.52) || !fle(s.scale_lo, 0.96) || !fge(s.scale_hi, 0.63) ||
                !fle(s.scale_hi, 1) || !fge(w, 0.01) || !fle(w, 0.27) || !two_decimals(s.scale_lo) ||
                !two_decimals(s.scale_hi))
                fault("ranges: form ", f, "'s star at ", Pt{s.x, s.y}, " has the range ", s.scale_lo,
                      " to ", s.scale_hi);
        }
    return faults;
}

PzlTableFacts pzl_table_facts(std::span<const PzlEntry> entries) {
    PzlTableFacts t;
    const PzlEntry& tmpl = pzl_outline(PzlOutline::defolt_forma);
    for (const PzlEntry& e : entries) {
        const std::map<Pt, std::set<int>> at = forms_at(e);
        for (const auto& [p, forms] : at) {
            if (forms.size() < 2) continue;
            ++t.seams;
            for (int f : forms)
                for (const PzlStar& s : e.forms[static_cast<std::size_t>(f)].stars)
                    if (Pt{s.x, s.y} == p) {
                        // This counts stars, which equals the starred seams as long as a seam
                        // carries at most one. The hamster adds six seams, six stars on them and
                        // six to starred_lower, each star belonging to the lower-numbered of its
                        // two forms.
                        ++t.starred_seams;
                        t.starred_lower += f == *forms.begin();
                    }
        }
        for (int f = 0; f < kPzlForms; ++f) {
            const PzlForm& form = e.forms[static_cast<std::size_t>(f)];
            const auto& model = tmpl.forms[static_cast<std::size_t>(f)].stars;
            t.segments += int(form.segments.size());
            t.stars += int(form.stars.size());
            t.two_chain_forms += chains(form).size() == 2;
            for (std::size_t n = 0; n < form.stars.size(); ++n) {
                const PzlStar& s = form.stars[n];
                // Exact places only, unlike the allowance in pzl_entry_faults.
                t.stars_on_corners += is_corner(form, {s.x, s.y});
                ++t.ranges[{s.scale_lo, s.scale_hi}];
                // Stars are paired with the template's by position in the same form, so reordering
                // a form's stars can change these counts. A star beyond the template's last has no
                // partner and is counted apart.
                if (n >= model.size()) {
                    ++t.past_template;
                } else if (s.scale_lo == model[n].scale_lo && s.scale_hi == model[n].scale_hi) {
                    ++t.template_ranges;
                }
            }
        }
    }
    return t;
}

}  // namespace pibbleton::testing

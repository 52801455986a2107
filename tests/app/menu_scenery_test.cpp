// The main menu's scenery: the field and badge, the drifting stars and spirals, the butterflies
// of the bursts and the breathing title.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "app/menu_depths.hpp"
#include "app/obj_00_butterfly.hpp"
#include "app/obj_00_drift.hpp"
#include "app/obj_00_mngr_fon.hpp"
#include "app/obj_00_title.hpp"
#include "engine/numbers.hpp"
#include "test_game.hpp"

namespace pibbleton {
namespace {

// The lists the scenery picks from, as the menu's look asks for them.
const std::initializer_list<double> kOpeningScales = {0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6};
// Newcomers at the left edge can also be 1.8, which the opening scatter never uses.
const std::initializer_list<double> kEntryScales = {0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8};
// y grows downwards, so -0.2 is the only entry that rises.
const std::initializer_list<double> kVerticalSpeeds = {-0.2, 0, 0.2, 0.4, 0.6, 0.8, 1};
const std::initializer_list<double> kOpacities = {0.2, 0.3, 0.4, 0.5, 0.6};
// Each scale stands here once, for membership checks. The draw itself has 0.5 twice, as the test
// of the random order shows.
const std::initializer_list<double> kButterflyScales = {0.45, 0.5,  0.55, 0.6, 0.65,
                                                        0.7,  0.75, 0.8,  0.9, 1};

// Compares with the engine's own tolerance, so a value need not match an entry to the last bit.
bool listed(double v, std::initializer_list<double> list) {
    for (double e : list)
        if (engine::feq(v, e)) return true;
    return false;
}
bool whole(double v) {
    return engine::feq(v, engine::round_even(v));
}

// Leaves the menu freshly created and not yet updated: the title's case for 0 frames and the
// opening scatter are checked in this state.
void enter_menu(testing::TestGame& t) {
    t.start();
    t.game().room_goto("room_menu");
    t.step();
}

// A room with nothing in it, for one decoration at a time.
struct EmptyRoom {
    // Without the standard rooms, the one added below is where start() leads. It has to be added
    // first.
    testing::TestGame t{{.standard_rooms = false}};
    EmptyRoom() {
        t.game().add_room({"room_scenery", {}, {}});
        t.start();
    }
    template <class T>
    T* alive(engine::InstanceId id) {
        // Gives null once the instance is destroyed, so tests ask here before they touch a pointer
        // they kept. The cast is unchecked: T must fit the object the id was taken from.
        return static_cast<T*>(t.game().find(id));
    }
};

// A star or a spiral, as a burst would make one.
MenuDrift* make_drift(Game& g, DriftKindId kind, double x, double y) {
    // Creation sets a look of its own; callers overwrite the fields their case is about.
    if (kind == drift_stars) return g.create<obj_00_stars>(x, y);
    return g.create<obj_00_spiral>(x, y);
}

// Every star or spiral of one kind, checked against the look it was given.
template <class T>
void expect_scattered(testing::TestGame& t, int count, int last_frame) {
    EXPECT_EQ(t.game().count<T>(), count);
    t.game().each<T>([&](const T& d) {
        EXPECT_GE(d.x, 0);
        EXPECT_LE(d.x, 1200);
        EXPECT_GE(d.y, 0);
        EXPECT_LE(d.y, 720);
        EXPECT_TRUE(whole(d.x) && whole(d.y)) << d.x << ", " << d.y;
        EXPECT_TRUE(whole(d.image_index));
        EXPECT_GE(d.image_index, 0);
        EXPECT_LE(d.image_index, last_frame);
        EXPECT_EQ(d.image_speed, 0);
        EXPECT_EQ(d.image_xscale, d.image_yscale);
        EXPECT_TRUE(listed(d.image_xscale, kOpeningScales)) << d.image_xscale;
        // The opening scatter moves at 4 times the scale, twice the rate of newcomers. A star of
        // scale 1.6 therefore starts at 6.4, above the 4 up to which the others pick up speed.
        EXPECT_NEAR(d.hspeed(), 4 * d.image_xscale, 1e-9);
        EXPECT_TRUE(listed(d.vspeed(), kVerticalSpeeds)) << d.vspeed();
        EXPECT_TRUE(listed(d.image_alpha, kOpacities)) << d.image_alpha;
        EXPECT_TRUE(listed(d.z_napr, {0, 1, 2})) << d.z_napr;
        EXPECT_EQ(d.depth, depth_menu_decoration);
    });
}

TEST(MenuScenery, OpensWith20StarsThen10SpiralsScatteredOverTheField) {
    testing::TestGame t;
    enter_menu(t);
    auto& g = t.game();
    ASSERT_EQ(g.room_name(), "room_menu");
    ASSERT_FALSE(g.instances().empty());
    EXPECT_EQ(g.instances().front()->object_name(), "global_settings");
    EXPECT_EQ(g.count<obj_00_mngr_fon>(), 1);
    EXPECT_EQ(g.count<obj_00_title>(), 1);
    expect_scattered<obj_00_stars>(t, 20, 3);
    expect_scattered<obj_00_spiral>(t, 10, 4);

    // The stars are made first, then the spirals.
    std::string kinds;
    // Turns the instance list into a string, one letter for each decoration, so that order and
    // number are checked in one comparison.
    for (const auto* i : g.instances())
        if (i->object_name() == "00_stars" || i->object_name() == "00_spiral")
            kinds += i->object_name() == "00_stars" ? 's' : 'p';
    EXPECT_EQ(kinds, std::string(20, 's') + std::string(10, 'p'));

    // In the next frame each one moves right by its speed, which has grown by 0.001 if it was
    // below 4.
    struct Seen {
        engine::InstanceId id;
        double x, y, hspeed;
    };
    std::vector<Seen> before;
    // Copies the values, since the next step changes the instances themselves.
    g.each<obj_00_stars>([&](const obj_00_stars& s) {
        before.push_back({s.id(), s.x, s.y, s.hspeed()});
    });
    t.step();
    for (const Seen& b : before) {
        const auto* s = static_cast<const obj_00_stars*>(g.find(b.id));
        ASSERT_NE(s, nullptr);
        const double expected = engine::flt(b.hspeed, 4) ? b.hspeed + 0.001 : b.hspeed;
        EXPECT_NEAR(s->hspeed(), expected, 1e-9);
        // The speed grows before the move: a star at 1.6 goes to 1.601 and moves by 1.601 in the
        // same frame.
        EXPECT_NEAR(s->x, b.x + expected, 1e-9);
        EXPECT_NEAR(s->y, b.y + s->vspeed(), 1e-9);
    }
    EXPECT_TRUE(g.assets().missing().empty());
}

TEST(MenuScenery, RandomDrawsComeInTheListedOrder) {
    // The opening scatter: position, the star's own size habit, frame, scale, vertical speed,
    // opacity; all the stars, then all the spirals.
    testing::TestGame t({.standard_rooms = false});
    // With only this manager in the room, no other object's draws come between those checked
    // below.
    t.game().add_room({"room_scenery", {{"00_mngr_fon", 0, 0}}, {}});
    // A copy of the generator, taken before start(), so it yields the same numbers the scenery is
    // about to use.
    engine::Random replay = t.game().random();
    t.start();
    // Makes the draws in the order the scenery has to make them. A draw that is missing, added or
    // swapped shifts those after it, so one wrong step fails many checks.
    auto check = [&](const MenuDrift& d, int last_frame) {
        EXPECT_EQ(d.x, replay.irandom_range(0, 1200));
        EXPECT_EQ(d.y, replay.irandom_range(0, 720));
        // A repeated entry weights the choice: 2.0 fills three of the five places. In the scale
        // list below, 0.8 fills two of eight.
        EXPECT_EQ(d.z_napr, replay.choose({0.0, 2.0, 2.0, 2.0, 1.0}));
        EXPECT_EQ(d.image_index, replay.irandom_range(0, last_frame));
        EXPECT_EQ(d.image_xscale, replay.choose({0.4, 0.6, 0.8, 0.8, 1.0, 1.2, 1.4, 1.6}));
        EXPECT_EQ(d.vspeed(), replay.choose({-0.2, 0.0, 0.2, 0.4, 0.6, 0.8, 1.0}));
        EXPECT_EQ(d.image_alpha, replay.choose({0.2, 0.3, 0.4, 0.5, 0.6}));
    };
    // All stars before any spiral, because both kinds use up the same stream of numbers.
    t.game().each<obj_00_stars>([&](const obj_00_stars& s) { check(s, 3); });
    t.game().each<obj_00_spiral>([&](const obj_00_spiral& s) { check(s, 4); });

    // A butterfly: sprite, heading, scale, starting frame.
    replay = t.game().random();
    const auto* b = t.game().create<obj_00_butterfly>(640, 360);
    // The order {8, 7} matters, since the drawn number picks a place in the list.
    EXPECT_EQ(b->sprite_index, t.game().assets().sprite_by_number(replay.choose({8, 7})));
    EXPECT_EQ(b->image_angle, replay.irandom_range(0, 360));
    EXPECT_EQ(b->image_xscale,
              replay.choose({0.45, 0.5, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.9, 1.0}));
    EXPECT_EQ(b->image_index, replay.irandom_range(0, 3));
    // The next numbers agree only if both generators have advanced equally far.
    EXPECT_EQ(t.game().random().next(), replay.next());  // and nothing else was drawn
}

TEST(MenuScenery, NewStarsAndSpiralsEnterAtTheLeftEdgeAbout1In16Frames) {
    testing::TestGame t;
    enter_menu(t);
    auto& g = t.game();
    std::set<engine::InstanceId> known;
    // Everything from the opening counts as known, so look() judges newcomers only.
    for (const auto* i : g.instances()) known.insert(i->id());
    int entered[2] = {0, 0};
    std::set<double> scales, vspeeds, opacities, frames[2];
    constexpr int kFrames = 1600;
    for (int f = 0; f < kFrames; ++f) {
        // At 80 of a kind entry stops, which would spoil the rate measured here.
        ASSERT_LT(g.count<obj_00_stars>(), 80);
        ASSERT_LT(g.count<obj_00_spiral>(), 80);
        t.step();
        int this_frame[2] = {0, 0};
        auto look = [&](const MenuDrift& d, int kind, int last_frame) {
            // insert reports whether the id is new, so each newcomer is examined once, in the
            // frame it enters.
            if (!known.insert(d.id()).second) return;
            ++entered[kind];
            ++this_frame[kind];
            scales.insert(d.image_xscale);
            vspeeds.insert(d.vspeed());
            opacities.insert(d.image_alpha);
            frames[kind].insert(d.image_index);
            // Made in this frame's update at x -80 and moved once by its speeds.
            EXPECT_TRUE(listed(d.image_xscale, kEntryScales)) << d.image_xscale;
            EXPECT_EQ(d.image_yscale, d.image_xscale);
            // Still exactly twice the scale: the gain of 0.001 per frame has not been applied in
            // the frame of entry.
            EXPECT_NEAR(d.hspeed(), 2 * d.image_xscale, 1e-9);
            EXPECT_NEAR(d.x, -80 + d.hspeed(), 1e-9);
            EXPECT_TRUE(listed(d.vspeed(), kVerticalSpeeds)) << d.vspeed();
            // Takes back the one move made since creation, which gives the whole number that was
            // drawn for y.
            const double entry_y = d.y - d.vspeed();
            EXPECT_TRUE(whole(entry_y) && engine::fge(entry_y, 0) && engine::fle(entry_y, 720))
                << entry_y;
            EXPECT_TRUE(listed(d.image_alpha, kOpacities)) << d.image_alpha;
            EXPECT_TRUE(whole(d.image_index) && d.image_index >= 0 && d.image_index <= last_frame);
            EXPECT_EQ(d.image_speed, 0);
        };
        g.each<obj_00_stars>([&](const obj_00_stars& s) { look(s, 0, 3); });
        g.each<obj_00_spiral>([&](const obj_00_spiral& s) { look(s, 1, 4); });
        EXPECT_LE(this_frame[0], 1);
        EXPECT_LE(this_frame[1], 1);
    }
    // 1600 frames at 1 in 16: 100 expected of each kind, with a spread of about 10.
    for (int n : entered) {
        // These limits lie three spreads on either side of the expected 100.
        EXPECT_GE(n, 70);
        EXPECT_LE(n, 130);
    }
    // Every entry of every list turns up among some 200 newcomers.
    EXPECT_EQ(scales.size(), kEntryScales.size());
    EXPECT_EQ(vspeeds.size(), kVerticalSpeeds.size());
    EXPECT_EQ(opacities.size(), kOpacities.size());
    EXPECT_EQ(frames[0].size(), 4u);
    EXPECT_EQ(frames[1].size(), 5u);
}

TEST(MenuScenery, NoNewStarEntersWhile80StarsExist) {
    testing::TestGame t;
    enter_menu(t);
    auto& g = t.game();
    // Stop the opening stars near the left and add still ones, as a burst would, up to 80; none
    // of them picks up enough speed to leave in the 1400 frames of the test.
    g.each<obj_00_stars>([](obj_00_stars& s) {
        // From a standstill the gain of 0.001 per frame adds up to about 981 pixels in 1400
        // frames, so a star starting at 200 gets to about 1181, short of the edge at 1500.
        s.x = 200;
        s.set_hspeed(0);
        s.set_vspeed(0);
    });
    while (g.count<obj_00_stars>() < 80) {
        auto* s = g.create<obj_00_stars>(200, 360);
        s->set_hspeed(0);
    }
    std::set<engine::InstanceId> stars;
    g.each<obj_00_stars>([&](const obj_00_stars& s) { stars.insert(s.id()); });
    // Counts the stars that have entered since the last look, and stops them where they are.
    auto new_stars = [&] {
        int n = 0;
        g.each<obj_00_stars>([&](obj_00_stars& s) {
            if (!stars.insert(s.id()).second) return;
            ++n;
            s.set_hspeed(0);
        });
        return n;
    };
    // spiral_ids below counts every spiral ever seen, including those already here, so this number
    // is taken off at the end.
    int spirals_before = g.count<obj_00_spiral>();
    int spiral_ids = 0;
    std::set<engine::InstanceId> spirals;
    for (int f = 0; f < 600; ++f) {
        t.step();
        ASSERT_EQ(new_stars(), 0) << "frame " << f;
        // A steady 80 shows that none left either; a departure would have opened a place.
        ASSERT_EQ(g.count<obj_00_stars>(), 80);
        g.each<obj_00_spiral>(
            [&](const obj_00_spiral& s) { spiral_ids += spirals.insert(s.id()).second; });
    }
    // The spirals are counted on their own: they go on entering.
    EXPECT_GT(spiral_ids - spirals_before, 10);

    // One fewer than 80: exactly one enters, then the count is full again.
    g.destroy(g.first<obj_00_stars>());
    int entered = 0;
    for (int f = 0; f < 800; ++f) {
        t.step();
        entered += new_stars();
        // 79 until the newcomer arrives and 80 from that frame on.
        EXPECT_EQ(g.count<obj_00_stars>(), entered == 0 ? 79 : 80);
    }
    EXPECT_EQ(entered, 1);
}

// One way of changing size: the scale it starts from and the scale at which it has to stop. With
// napr_keep both are the same.
struct HabitCase {
    DriftKindId kind;
    double habit;
    double start_scale;
    double end_scale;
};

TEST(MenuScenery, AShrinkingOneStopsAt001AGrowingOneAt5AndBothLiveOnUntilTheyDriftOut) {
    std::vector<HabitCase> cases;
    for (double s : kEntryScales) cases.push_back({drift_stars, napr_shrink, s, 0.01});
    for (double s : {0.4, 1.8, 4.9}) cases.push_back({drift_stars, napr_grow, s, 5});
    cases.push_back({drift_spiral, napr_shrink, 1.0, 0.01});
    cases.push_back({drift_spiral, napr_grow, 1.6, 5});
    cases.push_back({drift_stars, napr_keep, 1.2, 1.2});
    cases.push_back({drift_spiral, napr_keep, 0.4, 0.4});
    for (const HabitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << kDriftKinds[c.kind].name << " habit " << c.habit
                                          << " from " << c.start_scale);
        EmptyRoom r;
        MenuDrift* d = make_drift(r.t.game(), c.kind, 0, 360);
        // Overwrites the habit and scale given at creation, so the case does not depend on chance.
        d->z_napr = c.habit;
        d->image_xscale = d->image_yscale = c.start_scale;
        const engine::InstanceId id = d->id();
        // Held at the left while its size settles: the time it takes, and 100 frames more.
        const int settle = static_cast<int>(std::abs(c.end_scale - c.start_scale) / 0.001) + 100;
        double lo = c.start_scale, hi = c.start_scale;
        for (int f = 0; f < settle; ++f) {
            // Put back before each step. Its speed keeps growing meanwhile and would otherwise
            // carry it past x 1500 before the size has settled.
            d->x = 0;
            r.t.step();
            // The id still leads to the same object, so d may be read in the lines that follow.
            ASSERT_EQ(r.alive<MenuDrift>(id), d);
            EXPECT_EQ(d->image_xscale, d->image_yscale);
            // The extremes catch an overshoot that was corrected later, which the final value
            // alone would hide.
            lo = std::min(lo, d->image_xscale);
            hi = std::max(hi, d->image_xscale);
        }
        EXPECT_NEAR(d->image_xscale, c.end_scale, 0.002);
        EXPECT_GE(lo, std::min(c.start_scale, c.end_scale) - 0.002);
        EXPECT_LE(hi, std::max(c.start_scale, c.end_scale) + 0.002);

        // Let go, it drifts right at its own size until it is gone past x 1500.
        const double settled = d->image_xscale;
        double last_x = d->x, x_before = d->x;
        int frames = 0;
        // The look-up comes before d is read, because the last step may have destroyed it. last_x
        // and x_before end up as the positions at the start of the last two frames.
        while (r.alive<MenuDrift>(id) && frames < 3000) {
            EXPECT_EQ(d->image_xscale, settled);
            x_before = last_x;
            last_x = d->x;
            r.t.step();
            ++frames;
        }
        EXPECT_EQ(r.alive<MenuDrift>(id), nullptr);
        // It went in the first frame that began with it at x 1500 or more.
        EXPECT_TRUE(engine::fge(last_x, 1500)) << last_x;
        EXPECT_TRUE(engine::flt(x_before, 1500)) << x_before;
    }
}

// turn is in degrees per frame. hspeed_after_10 shows the limit: 1 gains ten times 0.001 and gives
// 1.01, while 3.995 reaches 4 after five frames and stays there.
struct TurnCase {
    DriftKindId kind;
    double turn;
    double hspeed;
    double hspeed_after_10;
};

TEST(MenuScenery, EveryFrameAStarOrSpiralTurnsClockwiseAndPicksUpSpeedUpTo4) {
    const TurnCase cases[] =
        {
            {drift_stars, 2.5, 1, 1.01},    {drift_spiral, 1, 1, 1.01},
            {drift_stars, 2.5, 3.995, 4.0}, {drift_spiral, 1, 4, 4},
            {drift_stars, 2.5, 6.4, 6.4},  // faster than 4 (a burst's throw) it keeps its speed
        };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << kDriftKinds[c.kind].name << " at " << c.hspeed);
        EmptyRoom r;
        MenuDrift* d = make_drift(r.t.game(), c.kind, 600, 360);
        // Keeps the size fixed, so that only the turn and the movement are at work.
        d->z_napr = napr_keep;
        d->set_hspeed(c.hspeed);
        d->set_vspeed(0.5);
        double x = d->x;
        for (int f = 1; f <= 10; ++f) {
            r.t.step();
            // Clockwise is negative, and the angle is not wrapped: a star stands at -25 after ten
            // frames.
            EXPECT_NEAR(d->image_angle, -c.turn * f, 1e-9);
            // Adds the speed after its gain, as the move uses it. Starting at 1, the ten moves are
            // 1.001 to 1.010, together 10.055.
            x += d->hspeed();
        }
        // Allows one extra step of 0.001, in case rounding leaves the speed a hair under 4.
        EXPECT_NEAR(d->hspeed(), c.hspeed_after_10, 0.0011);
        EXPECT_NEAR(d->x, x, 1e-9);
        EXPECT_NEAR(d->y, 365, 1e-9);
    }
}

TEST(MenuScenery, AStarThrownToTheLeftKeepsFlyingLeftUntilItIsPastX200) {
    EmptyRoom r;
    auto* s = r.t.game().create<obj_00_stars>(600, 360);
    // The pull to the right is only 0.001 a frame. Covering the 800 pixels to -200 takes about 280
    // frames, by which time the speed is still near -2.7, so the star never turns round.
    s->set_hspeed(-3);
    const engine::InstanceId id = s->id();
    std::vector<double> xs{s->x};
    double hspeed = s->hspeed();
    while (r.alive<obj_00_stars>(id) && xs.size() < 1000) {
        r.t.step();
        // Leaves before s is read again, since the object no longer exists.
        if (!r.alive<obj_00_stars>(id)) break;
        EXPECT_NEAR(s->hspeed(), hspeed + 0.001, 1e-9);
        hspeed = s->hspeed();
        EXPECT_LT(s->x, xs.back());
        xs.push_back(s->x);
    }
    ASSERT_EQ(r.alive<obj_00_stars>(id), nullptr);
    ASSERT_GE(xs.size(), 2u);
    // It went in the first frame that found it past -200.
    EXPECT_TRUE(engine::flt(xs.back(), -200)) << xs.back();
    EXPECT_TRUE(engine::fge(xs[xs.size() - 2], -200)) << xs[xs.size() - 2];
    EXPECT_LT(hspeed, 0);
}

// A starting position and whether the object is still there one frame later.
struct BoundsCase {
    double x, y;
    bool stays;
};

TEST(MenuScenery, StarsSpiralsAndButterfliesAreDestroyedJustOutsideTheirBounds) {
    // The edges are not alike: -200 and 920 still belong to the area, but x 1500 itself is already
    // outside. For butterflies all four edges belong to it.
    const BoundsCase drift[] = {
        {-200, 360, true}, {-200.01, 360, false}, {1499.99, 360, true}, {1500, 360, false},
        {600, -200, true}, {600, -200.01, false}, {600, 920, true},     {600, 920.01, false},
    };
    const BoundsCase butterfly[] = {
        {-100, 360, true}, {-100.01, 360, false}, {1380, 360, true}, {1380.01, 360, false},
        {640, -100, true}, {640, -100.01, false}, {640, 820, true},  {640, 820.01, false},
    };
    for (const BoundsCase& c : drift) {
        for (DriftKindId kind : {drift_stars, drift_spiral}) {
            SCOPED_TRACE(::testing::Message()
                         << kDriftKinds[kind].name << " at " << c.x << ", " << c.y);
            EmptyRoom r;
            MenuDrift* d = make_drift(r.t.game(), kind, c.x, c.y);
            const engine::InstanceId id = d->id();
            // One step is enough, as the position is tested before the move. The one at 1499.99
            // therefore lives through this frame wherever the move takes it.
            r.t.step();
            EXPECT_EQ(r.alive<MenuDrift>(id) != nullptr, c.stays);
        }
    }
    for (const BoundsCase& c : butterfly) {
        SCOPED_TRACE(::testing::Message() << "butterfly at " << c.x << ", " << c.y);
        EmptyRoom r;
        auto* b = r.t.game().create<obj_00_butterfly>(c.x, c.y);
        // Creation gave it a speed along a random heading; without it the position stays as the
        // case states.
        b->set_speed(0);
        const engine::InstanceId id = b->id();
        r.t.step();
        EXPECT_EQ(r.alive<obj_00_butterfly>(id) != nullptr, c.stays);
    }
}

TEST(MenuScenery, AButterflyBeatsItsWings0To7AndBackIn14Frames) {
    EmptyRoom r;
    auto* b = r.t.game().create<obj_00_butterfly>(640, 360);
    b->set_speed(0);
    b->image_index = 0;
    std::vector<double> frames;
    for (int f = 0; f < 28; ++f) {
        r.t.step();
        frames.push_back(b->image_index);
    }
    // The end frames 7 and 0 are not repeated at the turns, so a beat is seven steps up and seven
    // down.
    const std::vector<double> beat = {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0,
                                      1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(frames, beat);

    // From any starting frame it counts up first, keeps within 0..7 and is back after 14.
    for (int i = 0; i < 20; ++i) {
        auto* n = r.t.game().create<obj_00_butterfly>(640, 360);
        n->set_speed(0);
        // Between 0 and 3. From 3 the beat goes up to 7, down to 0 and back to 3: 4 + 7 + 3 = 14
        // steps.
        const double start = n->image_index;
        EXPECT_EQ(n->butterfly_animindex_dir, 1);
        r.t.step();
        EXPECT_EQ(n->image_index, start + 1);
        // Starts at 1 because one of the 14 steps has been taken above.
        for (int f = 1; f < 14; ++f) {
            r.t.step();
            EXPECT_GE(n->image_index, 0);
            EXPECT_LE(n->image_index, 7);
        }
        EXPECT_EQ(n->image_index, start);
    }
}

TEST(MenuScenery, AButterflyFliesStraightAlongItsHeadingAt6TimesItsScale) {
    EmptyRoom r;
    auto& g = r.t.game();
    std::set<int> sprites;
    std::set<double> starts, scales;
    for (int i = 0; i < 60; ++i) {
        auto* b = g.create<obj_00_butterfly>(640, 360);
        sprites.insert(b->sprite_index);
        starts.insert(b->image_index);
        scales.insert(b->image_xscale);
        EXPECT_TRUE(b->sprite_index == g.assets().sprite_by_number(7) ||
                    b->sprite_index == g.assets().sprite_by_number(8));
        EXPECT_TRUE(listed(b->image_xscale, kButterflyScales)) << b->image_xscale;
        EXPECT_EQ(b->image_yscale, b->image_xscale);
        EXPECT_TRUE(whole(b->image_angle) && b->image_angle >= 0 && b->image_angle <= 360);
        EXPECT_TRUE(whole(b->image_index) && b->image_index >= 0 && b->image_index <= 3);
        EXPECT_EQ(b->image_speed, 0);
        EXPECT_EQ(b->depth, depth_menu_decoration);
        // A butterfly of scale 0.5 covers 3 pixels a frame.
        EXPECT_NEAR(b->speed(), 6 * b->image_xscale, 1e-9);
        EXPECT_NEAR(b->hspeed(), b->speed() * engine::dcos(b->image_angle), 1e-9);
        // The minus sign is there because y grows downwards while angles turn counter-clockwise: a
        // heading of 90 flies up.
        EXPECT_NEAR(b->vspeed(), -b->speed() * engine::dsin(b->image_angle), 1e-9);
    }
    EXPECT_EQ(sprites.size(), 2u);
    EXPECT_EQ(starts.size(), 4u);
    // Six of the ten scales are enough here; with 60 draws, asking for all ten could fail by
    // chance.
    EXPECT_GE(scales.size(), 6u);

    // It keeps its line: ten frames later it is ten steps along, at the same speed.
    struct Seen {
        engine::InstanceId id;
        double x, y, hspeed, vspeed;
    };
    std::vector<Seen> seen;
    g.each<obj_00_butterfly>([&](const obj_00_butterfly& b) {
        seen.push_back({b.id(), b.x, b.y, b.hspeed(), b.vspeed()});
    });
    // The fastest covers 6 * 10 = 60 pixels from the middle, far from any edge, so all of them
    // must still be there.
    r.t.step(10);
    for (const Seen& s : seen) {
        const auto* b = r.alive<obj_00_butterfly>(s.id);
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->x, s.x + 10 * s.hspeed, 1e-9);
        EXPECT_NEAR(b->y, s.y + 10 * s.vspeed, 1e-9);
    }
}

TEST(MenuScenery, AButterflyIsDrawnAtItsFrameScaleAndHeadingUntintedAndOpaque) {
    EmptyRoom r;
    auto* b = r.t.game().create<obj_00_butterfly>(640, 360);
    // Standing still, it is drawn at exactly 640, 360.
    b->set_speed(0);
    b->image_alpha = 0.3;  // neither of these shows: a butterfly is always drawn plain
    b->image_blend = engine::rgb(255, 0, 0);
    r.t.step();
    std::vector<engine::DrawCall> mine;
    // Picks out the butterfly's own draws by its sprite, leaving out anything else the frame drew.
    for (const auto& c : r.t.renderer().calls())
        if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == b->sprite_index)
            mine.push_back(c);
    ASSERT_EQ(mine.size(), 1u);
    // The draw comes after the update within a step, so it shows the frame the butterfly has now.
    EXPECT_EQ(mine[0].frame, b->image_index);
    EXPECT_EQ(mine[0].x, 640);
    EXPECT_EQ(mine[0].y, 360);
    EXPECT_EQ(mine[0].xscale, b->image_xscale);
    EXPECT_EQ(mine[0].yscale, b->image_xscale);
    EXPECT_EQ(mine[0].angle, b->image_angle);
    EXPECT_EQ(mine[0].color, engine::kWhite);
    EXPECT_EQ(mine[0].alpha, 1);
}

// The scale rises by 0.0008 for each count up to 30 and falls at the same rate to 60: count 29
// gives 1 + 29 * 0.0008 = 1.0232, and count 31 gives the same. The 61st update sets the counter to
// 0, so 91 frames match 30 and 122 end the second cycle.
struct BreathCase {
    int frames;  // updates since the menu opened
    double counter;
    double scale;
};

TEST(MenuScenery, TheTitleSwellsTo1024AndBackInA61FrameCycle) {
    const BreathCase cases[] = {{0, 0, 1},       {1, 1, 1.0008},   {29, 29, 1.0232},
                                {30, 30, 1.024}, {31, 31, 1.0232}, {59, 59, 1.0008},
                                {60, 60, 1},     {61, 0, 1},       {62, 1, 1.0008},
                                {91, 30, 1.024}, {122, 0, 1}};
    testing::TestGame t;
    enter_menu(t);
    auto& g = t.game();
    const auto* title = g.first<obj_00_title>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 640);
    EXPECT_EQ(title->y, 110);
    EXPECT_EQ(title->depth, depth_menu_title);
    EXPECT_EQ(title->sprite_index, g.assets().sprite("spr_00_game_name"));
    int done = 0;
    for (const BreathCase& c : cases) {
        SCOPED_TRACE(c.frames);
        // The cases run on one title, so each steps only the frames missing since the last; the
        // list has to be in ascending order.
        t.step(c.frames - done);
        done = c.frames;
        EXPECT_EQ(title->game_name_anim_time, c.counter);
        EXPECT_NEAR(title->image_xscale, c.scale, 1e-9);
        // At the end of each cycle the scale is set back to exactly 1: no error piles up.
        if (c.frames > 0 && c.counter == 0) {
            EXPECT_EQ(title->image_xscale, 1.0);
        }
        EXPECT_EQ(title->image_yscale, title->image_xscale);
        if (c.frames == 0) continue;  // the frame that enters the room draws nothing
        int drawn = 0;
        for (const auto& call : t.renderer().calls())
            if (call.kind == engine::DrawCall::Kind::sprite && call.sprite == title->sprite_index &&
                call.x == 640 && call.y == 110) {
                // Counted, so that a title drawn twice fails as well as one not drawn.
                ++drawn;
                EXPECT_EQ(call.xscale, title->image_xscale);
            }
        EXPECT_EQ(drawn, 1);
    }
}

TEST(MenuScenery, TheFieldAndBadgeAreDrawnFirstThenTheDecorationsThenTheTitle) {
    testing::TestGame t;
    enter_menu(t);
    // The frame that enters the room draws nothing, so a few more are needed before there are
    // calls to look at.
    t.step(3);
    auto& g = t.game();
    auto& assets = g.assets();
    const auto stars = assets.sprite("spr_00_stars");
    const auto spiral = assets.sprite("spr_00_spiral");
    const auto badge = assets.sprite("spr_00_free");
    const auto title = assets.sprite("spr_00_game_name");
    // Overlay calls are left out so that positions in this list are the drawing order of the room
    // itself.
    std::vector<engine::DrawCall> calls;
    for (const auto& c : t.renderer().calls())
        if (!c.overlay) calls.push_back(c);
    // Guards the fixed indexes 0 and 1 used below.
    ASSERT_GE(calls.size(), 2u);

    EXPECT_EQ(calls[0].kind, engine::DrawCall::Kind::rect);
    EXPECT_EQ(calls[0].x, 0);
    EXPECT_EQ(calls[0].y, 0);
    EXPECT_EQ(calls[0].x2, 1280);
    EXPECT_EQ(calls[0].y2, 720);
    EXPECT_FALSE(calls[0].outline);
    EXPECT_EQ(calls[0].alpha, 1);
    EXPECT_EQ(calls[0].color, obj_00_mngr_fon::kFieldColor);

    EXPECT_EQ(calls[1].kind, engine::DrawCall::Kind::sprite);
    EXPECT_EQ(calls[1].sprite, badge);
    EXPECT_EQ(calls[1].frame, 0);
    EXPECT_EQ(calls[1].angle, 1);
    EXPECT_EQ(calls[1].xscale, 1);
    EXPECT_EQ(calls[1].color, engine::kWhite);
    EXPECT_EQ(calls[1].alpha, 1);
    // Near the title, beside its right end, and within the room.
    EXPECT_GT(calls[1].x, 640);
    EXPECT_LT(calls[1].x + 80, 1280);
    EXPECT_LT(calls[1].y, 220);

    // Every star and spiral is drawn after the field and before the title, at its own look.
    std::size_t title_at = 0;
    int decorations = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        if (c.kind == engine::DrawCall::Kind::sprite && c.sprite == title) title_at = i;
        if (c.kind != engine::DrawCall::Kind::sprite || (c.sprite != stars && c.sprite != spiral))
            continue;
        ++decorations;
        EXPECT_GT(i, 1u);
        // Once the title has been met title_at is above 0, so a star or spiral that comes later in
        // the list fails here.
        EXPECT_EQ(title_at, 0u) << "a decoration drawn over the title";
    }
    EXPECT_GT(title_at, 1u);
    // One draw for each instance: none is skipped and none is drawn twice.
    EXPECT_EQ(decorations, g.count<obj_00_stars>() + g.count<obj_00_spiral>());
    g.each<obj_00_stars>([&](const obj_00_stars& s) {
        int matches = 0;
        // A star is recognised by its exact position, which the draw has to use unrounded; the
        // rest of its look is then compared.
        for (const auto& c : calls)
            if (c.sprite == stars && c.x == s.x && c.y == s.y) {
                ++matches;
                EXPECT_EQ(c.frame, s.image_index);
                EXPECT_EQ(c.xscale, s.image_xscale);
                EXPECT_EQ(c.angle, s.image_angle);
                EXPECT_EQ(c.alpha, s.image_alpha);
            }
        EXPECT_EQ(matches, 1);
    });
    EXPECT_TRUE(assets.missing().empty());
}

}  // namespace
}  // namespace pibbleton

// The bear's flap signal and its swarm: the signal's frames, the supply round the bear, the
// bees' flight from a flap, a swat and the fall, the bees going with their bear's station, and
// the swarm's bound over a long run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "passenger_rig.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_bee.hpp"

namespace pibbleton {
namespace {

double flap_on(testing::Stop& s) { return s.ev()(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_on); }
double flap_id(testing::Stop& s) { return s.ev()(EventRow::bear_flap_signal, BearFlapSignalCell::bear_flap_id); }

std::vector<obj_03_bee*> bees(testing::Stop& s) {
    std::vector<obj_03_bee*> v;
    s.game().each<obj_03_bee>([&](obj_03_bee& b) { v.push_back(&b); });
    return v;
}

bool whole(double v) { return std::fabs(v - std::round(v)) < 1e-9; }

// The signal goes up in the flap's 37th frame (counter 4.625) and stays up, written again while
// the counter rounds to 5, until the flap ends in its 313th frame; a boarding tap lowers it at
// once, and only a counter still in the window raises it again. Frame 0 takes up the trick tap.
TEST(BearFlap, TheSignalFromThePeakToTheEnd) {
    struct Case {
        const char* name;
        long board_at;  // the frame a boarding tap is taken up in; -1 none
        bool wagon_empty;
        std::vector<std::pair<long, long>> on;  // the frames (from, to) with the signal up
        long ends;                              // the first frame out of the flap
        double ends_in;
    };
    const Case cases[] = {
        {"flapped through", -1, false, {{36, 311}}, 312, pose_stay},
        {"boarding tap after the window, no empty wagon", 100, false, {{36, 99}}, 312, pose_stay},
        {"boarding tap in the window, no empty wagon", 38, false, {{36, 37}, {39, 311}}, 312, pose_stay},
        {"boarding tap before the peak, no empty wagon", 20, false, {{36, 311}}, 312, pose_stay},
        {"boarding into an empty wagon", 100, true, {{36, 99}}, 100, pose_board},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        if (!c.wagon_empty) s.set_seats(seats_full, seats_full);
        auto* b = s.animal<obj_03_bear>(600);
        s.offer(*b, touch_trick);
        std::vector<bool> on;
        long ends = -1;
        for (long f = 0; f < 400 && ends < 0; ++f) {
            if (f == c.board_at) s.offer(*b, touch_board);
            ASSERT_TRUE(s.t.step());
            on.push_back(flap_on(s) == 1);
            if (flap_on(s) == 1) ASSERT_EQ(flap_id(s), static_cast<double>(b->id()));
            else ASSERT_EQ(flap_id(s), 0);
            if (b->pose != pose_trick) ends = f;
        }
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(b->pose, c.ends_in);
        std::vector<bool> want(on.size(), false);
        for (auto [from, to] : c.on)
            for (long f = from; f <= to && f < static_cast<long>(want.size()); ++f) want[static_cast<std::size_t>(f)] = true;
        for (std::size_t f = 0; f < on.size(); ++f) EXPECT_EQ(on[f], want[f]) << "frame " << f;
    }
}

// While the bear waits (standing, walking or flapping) at x -40 or more and at most ten bees are
// in the room, falling ones included, 5, 7 or 10 come in from just left of the screen.
TEST(BearBees, TheSupplyTopsTheSwarmUp) {
    struct Case {
        const char* name;
        int flying, falling;  // bees already there
        double pose, x;
        bool supplies;
    };
    const Case cases[] = {
        {"no bees", 0, 0, pose_stay, 600, true},
        {"ten bees", 10, 0, pose_walk, 600, true},
        {"eleven bees", 11, 0, pose_stay, 600, false},
        {"eleven with six falling", 5, 6, pose_stay, 600, false},
        {"flapping", 3, 0, pose_trick, 600, true},
        {"at x -40", 0, 0, pose_stay, -40, true},
        {"at x -41", 0, 0, pose_stay, -41, false},
        {"riding", 0, 0, pose_ride, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        std::set<engine::InstanceId> there;
        for (int i = 0; i < c.flying + c.falling; ++i) {
            auto* bee = s.game().create<obj_03_bee>(700, 300);
            bee->bee_life = i < c.flying ? 1 : 0;
            there.insert(bee->id());
        }
        auto* b = s.animal<obj_03_bear>(c.x);
        b->pose = c.pose;
        if (c.pose == pose_ride) b->id_wagon = 1;
        const int before = s.game().count<obj_03_bee>();
        ASSERT_TRUE(s.t.step());
        const int made = s.game().count<obj_03_bee>() - before;
        if (!c.supplies) {
            EXPECT_EQ(made, 0);
            continue;
        }
        EXPECT_TRUE(made == 5 || made == 7 || made == 10) << made;
        int fresh = 0;
        for (obj_03_bee* bee : bees(s)) {
            if (there.count(bee->id())) continue;
            ++fresh;
            EXPECT_TRUE(whole(bee->x) && bee->x >= -40 && bee->x <= -20) << bee->x;
            EXPECT_TRUE(whole(bee->y) && bee->y >= 50 && bee->y <= 530) << bee->y;
        }
        EXPECT_EQ(fresh, made);
    }
    // From none, the swarm is topped up in consecutive frames until more than ten fly.
    testing::Stop s;
    s.animal<obj_03_bear>(600);
    int frames = 0;
    while (s.game().count<obj_03_bee>() <= 10 && frames < 5) {
        s.t.step();
        ++frames;
    }
    EXPECT_LE(frames, 3);
    EXPECT_GT(s.game().count<obj_03_bee>(), 10);
    EXPECT_LE(s.game().count<obj_03_bee>(), 20);
}

// A new bee, whoever makes it: flying, wings beating, in one of the two swarm layers, heading
// a whole direction at 1, 2 or 3 px a frame and facing where it flies.
TEST(BearBees, ANewBeesStartState) {
    testing::Stop s;
    std::set<double> depths, speeds, spins;
    for (int i = 0; i < 300; ++i) {
        auto* bee = s.game().create<obj_03_bee>(600, 300);
        EXPECT_EQ(bee->bee_life, 1);
        EXPECT_EQ(bee->image_speed, 4);
        EXPECT_EQ(bee->bee_depth, bee->depth);
        EXPECT_EQ(bee->fly_speed, 1.5);
        EXPECT_EQ(bee->bee_run, 0);
        EXPECT_TRUE(whole(bee->direction()));
        EXPECT_EQ(bee->image_xscale, engine::fgt(bee->hspeed(), 0) ? -1 : 1);
        depths.insert(bee->depth);
        speeds.insert(bee->speed());
        spins.insert(bee->bee_dead_rotate);
        s.game().destroy(bee);
    }
    EXPECT_EQ(depths, (std::set<double>{360, 380}));
    EXPECT_EQ(speeds, (std::set<double>{1, 2, 3}));
    EXPECT_EQ(spins, (std::set<double>{-1, 1}));
}

// The frame after the signal goes up, every bee whose nearest bear flaps flies off upward
// (direction 20 .. 160 at 3 .. 5) for 30, 40, 60, 80 or 100 frames, already one counted down;
// the bees of another bear stay. A bee whose run is over while the signal is still up flies
// off again; once the flap is over no bee starts a new run.
TEST(BearBees, TheBeesFleeTheFlap) {
    testing::Stop s;
    s.set_seats(seats_full, seats_full);
    auto* flapper = s.animal<obj_03_bear>(600);
    s.animal<obj_03_bear>(2700);  // another bear's swarm, over 1500 px off
    std::vector<engine::InstanceId> near, far;
    for (int i = 0; i < 15; ++i) {
        near.push_back(s.game().create<obj_03_bee>(550 + 7 * i, 300)->id());
        far.push_back(s.game().create<obj_03_bee>(2650 + 7 * i, 300)->id());
    }
    s.offer(*flapper, touch_trick);
    for (int f = 0; f <= 36; ++f) s.t.step();
    ASSERT_EQ(flap_on(s), 1);
    for (engine::InstanceId id : near) EXPECT_EQ(static_cast<obj_03_bee*>(s.game().find(id))->bee_run, 0);
    s.t.step();
    const std::set<double> runs{29, 39, 59, 79, 99};
    for (engine::InstanceId id : near) {
        const auto* bee = static_cast<const obj_03_bee*>(s.game().find(id));
        EXPECT_TRUE(runs.count(bee->bee_run)) << bee->bee_run;
        EXPECT_TRUE(whole(bee->direction()) && bee->direction() >= 20 && bee->direction() <= 160) << bee->direction();
        EXPECT_TRUE(bee->speed() == 3 || bee->speed() == 4 || bee->speed() == 5) << bee->speed();
    }
    for (engine::InstanceId id : far) EXPECT_EQ(static_cast<obj_03_bee*>(s.game().find(id))->bee_run, 0);
    // On to the flap's end: runs that end under the signal start again.
    std::vector<double> last(near.size(), 0);
    int restarts = 0;
    for (int f = 38; f <= 312; ++f) {
        s.t.step();
        for (std::size_t k = 0; k < near.size(); ++k) {
            if (!testing::lives(s.game(), near[k])) continue;
            const double run = static_cast<obj_03_bee*>(s.game().find(near[k]))->bee_run;
            restarts += last[k] == 0 && run > 0;
            last[k] = run;
        }
    }
    EXPECT_GT(restarts, 0);
    ASSERT_EQ(flap_on(s), 0);
    ASSERT_EQ(flapper->pose, pose_stay);
    for (int f = 0; f < 200; ++f) {
        s.t.step();
        for (std::size_t k = 0; k < near.size(); ++k) {
            if (!testing::lives(s.game(), near[k])) continue;
            const double run = static_cast<obj_03_bee*>(s.game().find(near[k]))->bee_run;
            EXPECT_FALSE(last[k] == 0 && run > 0) << "a new run after the flap";
            last[k] = run;
        }
    }
}

// A press within 25 px swats the bee: it kicks up 5 .. 8 px, keeps its drift, stops beating its
// wings, comes to the front and grows once to 1.25; the hit sound is asked for. It falls at
// 0.25 px a frame more up to 8, spinning 5 degrees a frame, and goes below y 800. A falling bee
// swatted again gets a new kick and a new hit sound; a bee of the back layer grows 0.8, 1, 1.25.
TEST(BearBees, ASwattedBeeFallsSpinning) {
    struct Case {
        const char* name;
        double scale;
        std::vector<double> after;  // its scale after each swat
    };
    const Case cases[] = {
        {"front swarm", 1, {1.25, 1.25}},
        {"back layer", 0.8, {1.0, 1.25, 1.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        s.t.without_sound_director();  // the swat's request stays for the test to read
        auto* bee = s.game().create<obj_03_bee>(600, 300);
        const engine::InstanceId id = bee->id();
        bee->image_xscale = bee->image_xscale * c.scale;
        bee->image_yscale = c.scale;
        for (std::size_t n = 0; n < c.after.size(); ++n) {
            SCOPED_TRACE(::testing::Message() << "swat " << n + 1);
            s.snd().set(SoundRow::snd_bee_hit, OneShotCell::snd_request, 0);
            s.tap(bee->x + 20, bee->y - 25);  // the offer
            ASSERT_EQ(s.arbiter().touch_id, bee->id());
            ASSERT_EQ(s.arbiter().touch_event, touch_swat);
            const double drift = bee->hspeed();
            s.t.step();  // taken up
            EXPECT_FALSE(s.arbiter().held());
            EXPECT_EQ(bee->bee_life, 0);
            EXPECT_EQ(s.snd()(SoundRow::snd_bee_hit, OneShotCell::snd_request), 1);
            const double kick = bee->vspeed() - 0.25;  // the first fall step is in the same frame
            EXPECT_TRUE(whole(kick) && kick >= -8 && kick <= -5) << kick;
            EXPECT_NEAR(bee->hspeed(), drift, 1e-9);
            EXPECT_EQ(bee->depth, obj_03_bee::kFalling);
            EXPECT_EQ(bee->image_speed, 0);
            EXPECT_NEAR(std::fabs(bee->image_xscale), c.after[n], 1e-9);
            EXPECT_NEAR(bee->image_yscale, c.after[n], 1e-9);
        }
        // The fall.
        const double spin = bee->bee_dead_rotate == -1 ? 5 : -5;
        double vspeed = bee->vspeed(), angle = bee->image_angle;
        int frames = 0;
        while (testing::lives(s.game(), id) && frames < 400) {
            s.t.step();
            ++frames;
            if (!testing::lives(s.game(), id)) break;
            EXPECT_NEAR(bee->vspeed(), std::min(vspeed + 0.25, 8.0), 1e-9);
            EXPECT_NEAR(bee->image_angle - angle, spin, 1e-9);
            vspeed = bee->vspeed();
            angle = bee->image_angle;
        }
        EXPECT_FALSE(testing::lives(s.game(), id));
        EXPECT_LT(frames, 200);
    }
}

// A falling bee (depth 150) is swatted before a flying one under the same press.
TEST(BearBees, AFallingBeeIsSwattedFirst) {
    testing::Stop s;
    auto* flying = s.game().create<obj_03_bee>(600, 300);
    auto* falling = s.game().create<obj_03_bee>(605, 305);
    flying->depth = 360;
    falling->bee_life = 0;
    falling->depth = obj_03_bee::kFalling;
    s.tap(602, 302);
    EXPECT_EQ(s.arbiter().touch_id, falling->id());
}

// A bee that offered its swat and was removed before it took the tap up holds the arbiter no
// longer: the next press on the bear under it boards the bear.
TEST(BearBees, ARemovedBeeDoesNotHoldTheArbiter) {
    testing::Stop s;
    auto* b = s.animal<obj_03_bear>(600);
    auto* bee = s.game().create<obj_03_bee>(600, 470);
    bee->depth = 360;  // in front of the bear (370)
    s.tap(600, 470);
    ASSERT_EQ(s.arbiter().touch_id, bee->id());
    s.game().destroy(bee);
    s.t.step();
    s.t.step();
    for (int i = 0; i < 20 && b->pose != pose_board; ++i) {
        b->x = 600;
        b->pose = pose_stay;
        s.tap(600, 470);
        s.t.step();
    }
    EXPECT_EQ(b->pose, pose_board);
}

// The train leaves the station: the bear is carried off with its platform and goes with it,
// and its swarm leaves the screen after them. None is left once the station has gone.
TEST(BearBees, TheBeesLeaveWithTheirBearsStation) {
    testing::Stop s;
    const engine::InstanceId bear = s.animal<obj_03_bear>(600)->id();
    for (int i = 0; i < 25; ++i) s.game().create<obj_03_bee>(500 + 8 * i, 250 + 4 * i);
    for (int f = 0; f < 100; ++f) s.t.step();
    EXPECT_GT(s.game().count<obj_03_bee>(), 10);
    s.ev().set(EventRow::train, TrainCell::scroll_speed, 16);  // 8 px a frame on the ground
    int frames = 0;
    const engine::InstanceId station = s.station->id();
    while (testing::lives(s.game(), station) && frames < 1000) {
        s.t.step();
        ++frames;
    }
    ASSERT_FALSE(testing::lives(s.game(), station));
    EXPECT_FALSE(testing::lives(s.game(), bear));
    for (int f = 0; f < 1000 && s.game().count<obj_03_bee>() > 0; ++f) s.t.step();
    EXPECT_EQ(s.game().count<obj_03_bee>(), 0);
}

// A long wait at the station with random presses swatting bees and making the bear flap:
// the swarm never grows past the ten a top-up can add to ten, and it is never gone for long.
TEST(BearBees, TheSwarmStaysBoundedOverALongRun) {
    testing::Stop s;
    s.set_seats(seats_full, seats_full);
    s.animal<obj_03_bear>(600)->random_true = 1;
    auto& rng = s.game().random();
    int most = 0, empty_run = 0, longest_empty = 0, flaps = 0;
    for (int f = 0; f < 30000; ++f) {
        if (f % 7 == 0) s.t.press(rng.irandom_range(0, 1280), rng.irandom_range(0, 720));
        if (f % 7 == 1) s.t.release();
        s.t.step();
        flaps += flap_on(s) == 1;
        const int n = s.game().count<obj_03_bee>();
        most = std::max(most, n);
        empty_run = n == 0 ? empty_run + 1 : 0;
        longest_empty = std::max(longest_empty, empty_run);
    }
    EXPECT_LE(most, 20);
    EXPECT_LE(longest_empty, 1);
    EXPECT_GT(flaps, 0);
}

// One frame of a bee's steering, rule by rule: the first that applies decides. The bear stands
// at 600 (the station at 200), the signal is down.
TEST(BearBees, OneFrameOfSteering) {
    struct Case {
        const char* name;
        double x, y, run;
        double run_after;
        double dir_from, dir_to;  // the new direction's range; from > to: unchanged
        double speed_from, speed_to;
    };
    const Case cases[] = {
        {"at the bottom: back up, every frame", 600, 535, 0, 0, 20, 160, 1, 4},
        {"at the bottom a fleeing bee does not count down", 600, 535, 50, 50, 20, 160, 1, 4},
        {"far right of the station: back to the left", 1600, 300, 0, 0, 100, 260, 1, 4},
        {"fleeing near its bear: counts down, flies on", 900, 300, 50, 49, 1, 0, 0, 0},
        {"fleeing 400 px off: does not count down", 1000, 300, 50, 50, -1, 400, 0, 7},
        {"at the top a fleeing bee does not count down", 600, 5, 50, 50, -1, 400, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Stop s;
        s.animal<obj_03_bear>(600);
        for (int i = 0; i < 20; ++i) s.game().create<obj_03_bee>(300, 300);  // no supply
        auto* bee = s.game().create<obj_03_bee>(c.x, c.y);
        bee->bee_run = c.run;
        const double dir = bee->direction(), speed = bee->speed();
        s.t.step();
        EXPECT_EQ(bee->bee_run, c.run_after);
        if (c.dir_from > c.dir_to) {
            EXPECT_EQ(bee->direction(), dir);
            EXPECT_EQ(bee->speed(), speed);
            continue;
        }
        EXPECT_TRUE(bee->direction() >= c.dir_from && bee->direction() <= c.dir_to) << bee->direction();
        EXPECT_TRUE(bee->speed() >= c.speed_from && bee->speed() < c.speed_to) << bee->speed();
    }
}

// A bee whose nearest bear leaves behind the train follows it into the back layer, once.
TEST(BearBees, ALeavingBearTakesItsBeesIntoTheBackLayer) {
    testing::Stop s;
    auto* b = s.animal<obj_03_bear>(600);
    b->pose = pose_leave_walk;
    b->depth = depth_leaving;
    auto* bee = s.game().create<obj_03_bee>(620, 300);
    bee->image_xscale = 1;
    s.t.step();
    EXPECT_EQ(bee->depth, obj_03_bee::kBackLayer);
    EXPECT_EQ(bee->bee_depth, obj_03_bee::kBackLayer);
    EXPECT_NEAR(bee->image_yscale, 0.8, 1e-9);
    s.t.step();
    EXPECT_NEAR(std::fabs(bee->image_xscale), 0.8, 1e-9);
    EXPECT_NEAR(bee->image_yscale, 0.8, 1e-9);
}

// With no bear within 1500 px a straying bee heads for x 0, at its homing speed.
TEST(BearBees, WithNoBearNearStrayingBeesHeadForTheLeftEdge) {
    testing::Stop s;
    s.animal<obj_03_bear>(2700);
    double sum = 0;
    std::vector<engine::InstanceId> ids;
    for (int i = 0; i < 20; ++i) ids.push_back(s.game().create<obj_03_bee>(1000, 415)->id());
    for (int f = 0; f < 400; ++f) s.t.step();
    int alive = 0;
    for (engine::InstanceId id : ids) {
        if (!testing::lives(s.game(), id)) continue;
        ++alive;
        sum += s.game().find(id)->x;
    }
    ASSERT_GT(alive, 10);
    EXPECT_LT(sum / alive, 700);
}

}  // namespace
}  // namespace pibbleton

// Every sprite species' strips cover every counter its life and its tricks reach: through a
// whole life on the platform, in the wagon and leaving, each body drawn shows the frame its
// counter stands for, never one wrapped round a strip that is too short.
#include <gtest/gtest.h>

#include <string>

#include "passenger_rig.hpp"
#include "passengers/obj_03_bear.hpp"
#include "passengers/obj_03_elephant.hpp"
#include "passengers/obj_03_fox.hpp"
#include "passengers/obj_03_hedgehog.hpp"
#include "passengers/obj_03_monkey.hpp"
#include "passengers/obj_03_owl.hpp"
#include "passengers/obj_03_parrot.hpp"
#include "passengers/obj_03_parrot_feathers.hpp"
#include "passengers/obj_03_pig.hpp"
#include "passengers/obj_03_rabbit.hpp"
#include "passengers/twin_passenger.hpp"

namespace pibbleton {
namespace {

struct Life {
    testing::Stop s;
    SpritePassenger* p = nullptr;
    std::string prefix;
    int bodies = 0;  // bodies drawn and checked

    template <class T>
    void make() {
        p = s.animal<T>(600);
        prefix = "spr_03_" + std::string(p->species().prefix) + "_";
    }
    // One frame, then every body of the species drawn in it against the counter.
    void step() {
        ASSERT_TRUE(s.t.step());
        const SpeciesLook& look = p->species().look;
        const bool fixed = p->pose == pose_ride && look.ride_frame >= 0;
        const int want = static_cast<int>(fixed ? look.ride_frame : engine::ffloor(p->animindex));
        engine::SpriteId body = engine::kNoSprite;
        for (const engine::DrawCall& c : s.t.renderer().calls()) {
            // The body and its eyes are drawn at the passenger's place; its props elsewhere.
            if (c.kind != engine::DrawCall::Kind::sprite || c.x != p->x || c.y != p->y) continue;
            const std::string& name = s.game().assets().sprite_info(c.sprite).name;
            if (name.rfind(prefix, 0) != 0 || name.find("_eye") != std::string::npos) continue;
            if (c.sprite == body) continue;  // closed eyes drawn from the body's own strip, over it
            body = c.sprite;
            ++bodies;
            ASSERT_EQ(c.frame, want) << name << " in pose " << p->pose << " at counter " << p->animindex;
        }
    }
    void run(int frames) {
        for (int i = 0; i < frames && !::testing::Test::HasFatalFailure(); ++i) step();
    }
    void until_pose(double pose, int most) {
        for (int i = 0; i < most && p->pose != pose && !::testing::Test::HasFatalFailure(); ++i) step();
        ASSERT_EQ(p->pose, pose);
    }
    void whole_life() {
        run(150);  // standing
        p->pose = pose_walk;
        run(700);  // walking both ways, turning at both ends
        p->pose = pose_stay;
        if (p->species().life.trick_chance > 0) {
            s.offer(*p, touch_trick);
            step();
            const double trick = p->species().life.trick_pose;
            ASSERT_EQ(p->pose, trick);
            for (int i = 0; i < 1000 && p->pose == trick && !::testing::Test::HasFatalFailure(); ++i) step();
            ASSERT_NE(p->pose, trick);  // over: standing, or in the twins' second idle loop
        }
        s.offer(*p, touch_board);
        until_pose(pose_ride, 200);
        run(20);
        s.offer(*p, touch_get_off);
        step();
        until_pose(pose_stay, 200);
        s.offer(*p, touch_board);
        until_pose(pose_ride, 200);
        s.ev().set(EventRow::big_station, BigStationCell::train_at_big_station, 1);
        until_pose(pose_leave_walk, 2000);
        run(100);
    }
};

TEST(PassengerStrips, EverySpeciesStripsCoverItsCounters) {
    {
        SCOPED_TRACE("hedgehog");
        Life l;
        l.make<obj_03_hedgehog>();
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
    {
        SCOPED_TRACE("elephant");
        Life l;
        l.make<obj_03_elephant>();
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
    {
        SCOPED_TRACE("fox");
        Life l;
        l.make<obj_03_fox>();
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
    {
        SCOPED_TRACE("bear");
        Life l;
        l.make<obj_03_bear>();
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
    {
        SCOPED_TRACE("monkey");
        Life l;
        l.make<obj_03_monkey>();
        l.p->pose = pose_idle_extra;  // a whole scratch first; the soap bubbles come in the life
        l.until_pose(pose_stay, 100);
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
    for (bool cat : {false, true}) {
        SCOPED_TRACE(cat ? "cat" : "dog");
        Life l;
        if (cat) l.make<obj_03_cat>();
        else l.make<obj_03_dog>();
        l.p->pose = pose_idle_extra;
        l.run(300);  // the second idle loop, wrapping at its end
        l.p->pose = pose_stay;
        l.whole_life();  // the trick ends in the second idle loop; the life goes on from there
        EXPECT_GT(l.bodies, 1000);
    }
}

// The species whose trick starts from a press on the head rather than by chance: their tricks
// run through to standing again, then their whole life.
TEST(PassengerStrips, TheHeadTricksStripsCoverTheirCounters) {
    {
        SCOPED_TRACE("owl");
        Life l;
        l.make<obj_03_owl>();
        l.s.offer(*l.p, touch_trick);
        l.until_pose(obj_03_owl::pose_walk_2, 40);
        l.until_pose(obj_03_owl::pose_stretch_end, 5000);
        l.until_pose(pose_stay, 100);
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
    {
        SCOPED_TRACE("pig");
        Life l;
        l.make<obj_03_pig>();
        l.s.offer(*l.p, touch_trick);
        l.step();
        ASSERT_EQ(l.p->pose, pose_trick);
        l.until_pose(pose_stay, 300);
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
    {
        SCOPED_TRACE("rabbit");
        Life l;
        l.make<obj_03_rabbit>();
        for (int i = 0; i < 100 && l.p->pose != pose_trick && !::testing::Test::HasFatalFailure(); ++i) {
            l.s.offer(*l.p, touch_trick);  // throws until a meal comes
            l.step();
        }
        ASSERT_EQ(l.p->pose, pose_trick);
        l.until_pose(pose_stay, 400);
        l.p->random_true = 1;  // hops in place now and then
        l.run(3000);
        l.p->random_true = 0;
        l.p->pose = pose_stay;
        l.p->y = 555;
        l.p->set_vspeed(0);
        l.whole_life();
        EXPECT_GT(l.bodies, 1000);
    }
}

// The parrot flies where the others jump: its idling with hop-flights, flying off, round the
// station and back, the feather burst, into the seat and down, and leaving at the big station.
TEST(PassengerStrips, TheParrotsFlightsStripsCoverTheirCounters) {
    using P = obj_03_parrot;
    Life l;
    l.make<P>();
    l.p->y = 552;
    l.p->random_true = 1;  // stands, with its standing animation, walks and hop-flies
    l.run(4000);
    l.p->random_true = 0;
    auto land = [&] {
        l.p->pose = pose_stay;
        l.p->y = 552;
        l.p->set_vspeed(0);
        l.p->animindex = 0;
    };
    land();
    // Boarding taps until one flies off, then round the station: once left alone, once burst
    // into feathers by a press on it.
    for (bool burst : {false, true}) {
        for (int i = 0; i < 20 && l.p->pose != P::pose_take_off && !::testing::Test::HasFatalFailure(); ++i) {
            l.s.offer(*l.p, touch_board);
            l.step();
            if (l.p->pose == pose_board) land();
            l.s.set_seats(11, 11);
        }
        l.until_pose(P::pose_fly, 40);
        if (burst) {
            l.run(30);
            l.s.offer(*l.p, touch_trick);
            l.step();
            ASSERT_GE(l.s.game().count<obj_03_parrot_feathers>(), 15);
        }
        l.until_pose(P::pose_fly_back, 500);
        l.until_pose(pose_stay, 3000);
        land();
    }
    for (int i = 0; i < 20 && l.p->pose != pose_board && !::testing::Test::HasFatalFailure(); ++i) {
        l.s.offer(*l.p, touch_board);
        l.step();
        if (l.p->pose == P::pose_take_off) land();
    }
    l.until_pose(pose_ride, 200);
    l.run(400);  // riding, blinking
    l.s.offer(*l.p, touch_get_off);
    l.step();
    l.until_pose(pose_stay, 200);
    for (int i = 0; i < 20 && l.p->pose != pose_board && !::testing::Test::HasFatalFailure(); ++i) {
        l.s.offer(*l.p, touch_board);
        l.step();
        if (l.p->pose == P::pose_take_off) land();
    }
    l.until_pose(pose_ride, 200);
    l.s.ev().set(EventRow::big_station, BigStationCell::train_at_big_station, 1);
    l.until_pose(P::pose_leave_walk, 2000);
    l.run(100);
    EXPECT_GT(l.bodies, 5000);
}

}  // namespace
}  // namespace pibbleton
